#pragma once

#include "data/sheets/SheetLine.h"
#include "data/tables/ChatCommentLanguage.h"
#include "data/tables/TableRecords.h"

// The sheets that have one record to a row.

struct ClothesColumnIndexes {
    int Level = 0;
    int Price = 1;
    int Stat = 2;
    int RankDependency = 4;
    int UpgradeTime = SheetLine::NoColumn;
};

// Builds the closet's levels. A rank dependency holds for the rows below it, until the next.
class ClothesParseState final {
public:
    using Table = ClothesData;

    explicit ClothesParseState(const SheetRows& rows);

    void ProcessRow(const SheetLine& line);
    ClothesData Finalize();

private:
    static ClothesColumnIndexes GetClothesColumnIndexes(const SheetRows& rows);
    bool IsClothesHeaderRow(const SheetLine& line) const;

    ClothesData _data;
    ClothesColumnIndexes _columns;
    int _lastRankDependency = 0;
};

// Builds the rank ladder, from columns in a fixed order.
class RankFollowerParseState final {
public:
    using Table = RankFollowerData;

    explicit RankFollowerParseState(const SheetRows& /*rows*/) {}

    void ProcessRow(const SheetLine& line);
    RankFollowerData Finalize() { return std::move(_data); }

private:
    enum Column { No, Rank, Follower, RankBoostRate, Reward };

    static bool IsRankFollowerHeaderRow(const SheetLine& line);

    RankFollowerData _data;
};

// Builds the viewers' names, from the first column.
class ChatNamesParseState final {
public:
    using Table = ChatNamesData;

    explicit ChatNamesParseState(const SheetRows& /*rows*/) {}

    void ProcessRow(const SheetLine& line);
    ChatNamesData Finalize() { return std::move(_data); }

private:
    ChatNamesData _data;
};

struct ChatCommentColumnIndexes {
    int CommentText = 0;
    int Emoji = 1;
    int Index = 2;
    int LocalizedText = SheetLine::NoColumn;
};

// Builds the comments of one language. Its texts are in the first other column after Index.
class ChatCommentsParseState final {
public:
    using Table = ChatCommentsData;

    ChatCommentsParseState(const SheetRows& rows, ChatCommentLanguage language);

    void ProcessRow(const SheetLine& line);
    ChatCommentsData Finalize() { return std::move(_data); }

private:
    static ChatCommentColumnIndexes GetChatCommentColumnIndexes(const SheetRows& rows);
    bool IsChatCommentHeaderRow(const SheetLine& line) const;

    ChatCommentsData _data;
    ChatCommentColumnIndexes _columns;
    bool _usesSourceText;
};
