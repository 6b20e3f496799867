#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// Finds the key of a fixed interface text by its English wording.
class EnglishTextIndex final {
public:
    // Reads the English column. Of two keys with one wording, the first wins.
    EnglishTextIndex();

    // Blanks around the text and the kind of line break make no difference; letter case only breaks
    // ties. Null when there is no such text.
    const std::string* FindKey(std::string_view text) const;

private:
    void Add(std::string_view english, std::string_view key);

    std::unordered_map<std::string, std::string> _exactEnglishToKey;
    std::unordered_map<std::string, std::string> _caseInsensitiveEnglishToKey;
};
