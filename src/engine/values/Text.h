#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text that follow Unicode and no particular language.
namespace engine {

enum class Case { Exact, Ignore };
enum class EmptyParts { Keep, Drop };

// The results are views into the argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

// One character for one: "ß" stays as it is.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Equals(std::string_view left, std::string_view right, Case letterCase);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWith(std::string_view text, std::string_view start, Case letterCase = Case::Exact);
bool Contains(std::string_view text, std::string_view part, Case letterCase = Case::Exact);
// The byte offset of the first occurrence, or std::string_view::npos.
std::size_t IndexOf(std::string_view text, std::string_view part, Case letterCase = Case::Exact);

std::vector<std::string> Split(std::string_view text, char separator,
                               EmptyParts emptyParts = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts emptyParts = EmptyParts::Keep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Reads the character at `offset` and moves past it. Broken UTF-8 reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::size_t Utf16Length(std::string_view text);
// The longest start of `text` within that many UTF-16 units; it never splits a character.
std::string_view Utf16Prefix(std::string_view text, std::size_t maxUnits);

// What a reader sees as single characters: a letter with its accents, a flag, a joined emoji.
std::vector<std::string> Graphemes(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsControl(char32_t codePoint);

// Drops the byte order mark that some editors and services put first.
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace engine
