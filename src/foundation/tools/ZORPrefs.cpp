#include "foundation/tools/ZORPrefs.h"

#include "engine/prefs/Prefs.h"
#include "engine/values/NumberText.h"

#include <fmt/format.h>

using engine::DateTime;
using engine::Prefs;

namespace ZORTool::Tools {

namespace {

void SaveIf(bool isSaveImmediately) {
    if (isSaveImmediately) {
        ZORPrefs::Save();
    }
}

} // namespace

bool ZORPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ZORPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, value ? 1 : 0, isSaveImmediately);
}

int ZORPrefs::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}

void ZORPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    Prefs::SetInt(key, value);
    SaveIf(isSaveImmediately);
}

float ZORPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::GetFloat(key, defaultValue);
}

void ZORPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    Prefs::SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

std::string ZORPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

void ZORPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    Prefs::SetString(key, value);
    SaveIf(isSaveImmediately);
}

double ZORPrefs::GetDouble(std::string_view key, double defaultValue) {
    return engine::TryParseDouble(engine::Replace(GetString(key), ",", ".")).value_or(defaultValue);
}

void ZORPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    SetString(key, fmt::format("{:.17G}", value), isSaveImmediately);
}

DateTime ZORPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key);
    const std::optional<DateTime> value =
        text.empty() ? defaultValue : DateTime::TryParseBinaryText(text);
    if (!value) {
        ThrowUnreadable(key, text);
    }
    return *value;
}

void ZORPrefs::SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    SetString(key, value.ToBinaryText(), isSaveImmediately);
}

bool ZORPrefs::HasKey(std::string_view key) {
    return Prefs::Has(key);
}

void ZORPrefs::DeleteKey(std::string_view key) {
    Prefs::Delete(key);
    Save();
}

void ZORPrefs::DeleteAll() {
    Prefs::DeleteAll();
    Save();
}

void ZORPrefs::Save() {
    Prefs::Flush();
}

void ZORPrefs::ThrowUnreadable(std::string_view key, std::string_view text) {
    throw engine::FormatError(fmt::format("The preference '{}' holds '{}'.", key, text));
}

} // namespace ZORTool::Tools
