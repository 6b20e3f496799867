#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/EnumNames.h"
#include "engine/values/FormatError.h"
#include "engine/values/JsonMapping.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZORTool::Tools {

// Typed values in the preference store. A value can be read back as soon as it is set;
// `isSaveImmediately` also puts the whole store on the disk before the call returns.
class ZORPrefs final {
public:
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr engine::DateTime DEFAULT_DATE_TIME = engine::DateTime::Min();

    ZORPrefs() = delete;

    // Only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value, bool isSaveImmediately);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value, bool isSaveImmediately);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately);
    static std::string GetString(std::string_view key,
                                 std::string_view defaultValue = DEFAULT_STRING);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately);

    // Written with a point; read with a point or a comma. Any other text gives the default.
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately);

    // Throws engine::FormatError for a stored text that is not an instant.
    static engine::DateTime GetDateTime(std::string_view key,
                                        engine::DateTime defaultValue = DEFAULT_DATE_TIME);
    static void SetDateTime(std::string_view key, engine::DateTime value, bool isSaveImmediately);

    // Throws engine::FormatError for a stored text that is neither a name nor a number.
    template <engine::NamedEnum T>
    static T GetEnumValue(std::string_view key, T defaultValue) {
        const std::string text = GetString(key);
        const std::optional<T> value = text.empty() ? defaultValue : engine::TryParseEnum<T>(text);
        if (!value) {
            ThrowUnreadable(key, text);
        }
        return *value;
    }
    template <engine::NamedEnum T>
    static void SetEnumValue(std::string_view key, T value, bool isSaveImmediately) {
        SetString(key, engine::EnumName(value), isSaveImmediately);
    }

    // Throws engine::JsonError for a stored text that is not the JSON of a T.
    template <class T>
    static std::optional<T> GetObjectValue(std::string_view key,
                                           std::optional<T> defaultValue = std::nullopt) {
        const std::string text = GetString(key);
        return text.empty() ? std::move(defaultValue) : engine::FromJson<T>(text);
    }
    // No object is stored as the empty text.
    template <class T>
    static void SetObjectValue(std::string_view key, const T* value, bool isSaveImmediately) {
        SetString(key, value ? engine::ToJson(*value) : std::string(), isSaveImmediately);
    }

    static bool HasKey(std::string_view key);
    // These three always flush.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

private:
    [[noreturn]] static void ThrowUnreadable(std::string_view key, std::string_view text);
};

} // namespace ZORTool::Tools
