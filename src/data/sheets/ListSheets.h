#pragma once

#include "data/sheets/SheetLine.h"
#include "data/tables/ChatCommentLanguage.h"
#include "data/tables/TableRecords.h"

// The sheets that have one record to a row.

// Builds the closet's levels. A rank dependency holds for the rows below it, until the next.
class ClothesSheet final {
public:
    using Table = ClothesData;

    explicit ClothesSheet(const SheetRows& rows);

    void ProcessRow(const SheetLine& line);
    ClothesData Finalize();

private:
    struct ColumnIndexes {
        int Level = 0;
        int Price = 1;
        int Stat = 2;
        int RankDependency = 4;
        int UpgradeTime = SheetLine::NoColumn;
    };

    bool IsHeaderRow(const SheetLine& line) const;

    ClothesData _data;
    ColumnIndexes _columns;
    int _lastRankDependency = 0;
};

// Builds the rank ladder, from columns in a fixed order.
class RankFollowerSheet final {
public:
    using Table = RankFollowerData;

    explicit RankFollowerSheet(const SheetRows& /*rows*/) {}

    void ProcessRow(const SheetLine& line);
    RankFollowerData Finalize() { return std::move(_data); }

private:
    enum Column { No, Rank, Follower, RankBoostRate, Reward };

    static bool IsHeaderRow(const SheetLine& line);

    RankFollowerData _data;
};

// Builds the viewers' names, from the first column.
class ChatNamesSheet final {
public:
    using Table = ChatNamesData;

    explicit ChatNamesSheet(const SheetRows& /*rows*/) {}

    void ProcessRow(const SheetLine& line);
    ChatNamesData Finalize() { return std::move(_data); }

private:
    ChatNamesData _data;
};

// Builds the comments of one language. Its texts are in the first other column after Index.
class ChatCommentsSheet final {
public:
    using Table = ChatCommentsData;

    ChatCommentsSheet(const SheetRows& rows, ChatCommentLanguage language);

    void ProcessRow(const SheetLine& line);
    ChatCommentsData Finalize() { return std::move(_data); }

private:
    struct ColumnIndexes {
        int CommentText = 0;
        int Emoji = 1;
        int Index = 2;
        int LocalizedText = SheetLine::NoColumn;
    };

    bool IsHeaderRow(const SheetLine& line) const;

    ChatCommentsData _data;
    ColumnIndexes _columns;
    bool _usesSourceText;
};
