#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tvk {

class IWireFormatter;

// Knows the MessagePack formatters of some types.
class IFormatterResolver {
public:
    // Nothing for a type that it does not know.
    virtual const IWireFormatter* GetFormatter(std::type_index type) const = 0;

protected:
    ~IFormatterResolver() = default;
};

// The formatters of the SDK's records.
class GeneratedResolver final : public IFormatterResolver {
public:
    static const GeneratedResolver& Instance();
    const IWireFormatter* GetFormatter(std::type_index type) const override;
};

// The formatter of an event batch.
class GeneratedResolverExtend final : public IFormatterResolver {
public:
    static const GeneratedResolverExtend& Instance();
    const IWireFormatter* GetFormatter(std::type_index type) const override;
};

// Records to and from MessagePack, each as an array of its fields. Texts and numbers need no
// resolver. A type that no resolver knows, and bytes that do not fit, throw std::runtime_error.
class MessagePack final {
public:
    // The first resolver that knows a type formats it.
    static void SetDefaultResolvers(std::vector<const IFormatterResolver*> resolvers);

    template <class T>
    static std::string Serialize(const T& value) {
        return Write(typeid(T), &value);
    }

    // Nothing for nil.
    template <class T>
    static std::optional<T> Deserialize(std::string_view bytes) {
        T value;
        if (!Read(typeid(T), bytes, &value)) {
            return std::nullopt;
        }
        return value;
    }

private:
    static std::string Write(std::type_index type, const void* value);
    static bool Read(std::type_index type, std::string_view bytes, void* value);
};

} // namespace tvk
