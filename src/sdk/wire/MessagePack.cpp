#include "sdk/wire/MessagePack.h"

#include "sdk/wire/EventItem.h"
#include "sdk/wire/LoginInfo.h"
#include "sdk/wire/MailBoxItem.h"

#include <fmt/format.h>
#include <map>
#include <msgpack.hpp>
#include <span>

namespace tvk {

using Packer = msgpack::packer<msgpack::sbuffer>;

// Writes and reads values of the one type that its resolver has it for.
class IWireFormatter {
public:
    virtual void Write(Packer& packer, const void* value) const = 0;
    virtual void Read(const msgpack::object& node, void* value) const = 0;

protected:
    ~IWireFormatter() = default;
};

namespace {

constexpr std::size_t MaxDepth = 32;
// Room is made for as many elements as a header claims, before any of them is read.
constexpr std::size_t MaxElements = 10000;

std::vector<const IFormatterResolver*> defaultResolvers;

const IWireFormatter& FormatterOf(std::type_index type) {
    for (const IFormatterResolver* resolver : defaultResolvers) {
        if (const IWireFormatter* formatter = resolver->GetFormatter(type)) {
            return *formatter;
        }
    }
    throw std::runtime_error(fmt::format("No MessagePack formatter for {}", type.name()));
}

std::span<const msgpack::object> ElementsOf(const msgpack::object& node) {
    if (node.type != msgpack::type::ARRAY) {
        throw msgpack::type_error();
    }
    return {node.via.array.ptr, node.via.array.size};
}

template <class T>
void WriteValue(Packer& packer, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        packer.pack(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T> || std::same_as<T, std::string>) {
        packer.pack(value);
    } else {
        FormatterOf(typeid(T)).Write(packer, &value);
    }
}

template <class T>
void WriteValue(Packer& packer, const std::optional<T>& value) {
    if (value) {
        WriteValue(packer, *value);
    } else {
        packer.pack_nil();
    }
}

// Nil leaves a text, list or record empty. It does not do for a number.
template <class T>
void ReadValue(const msgpack::object& node, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(node.as<int>());
    } else if constexpr (std::is_integral_v<T>) {
        value = node.as<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.is_nil() ? "" : node.as<std::string>();
    } else if (!node.is_nil()) {
        FormatterOf(typeid(T)).Read(node, &value);
    }
}

template <class T>
void ReadValue(const msgpack::object& node, std::optional<T>& value) {
    value.reset();
    if (!node.is_nil()) {
        ReadValue(node, value.emplace());
    }
}

void ForEachElement(auto& record, auto&& visit) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(record)>, MailBoxItem>) {
        // A mail has fewer elements here than it has fields in JSON.
        std::apply([&](auto&... fields) { (visit(fields), ...); },
                   std::tie(record.id, record.title, record.body, record.type, record.reward,
                            record.link, record.createdAt));
    } else {
        engine::ForEachField(record, [&](std::string_view, auto& field) { visit(field); });
    }
}

// Elements beyond the record's last field are skipped; fields without one keep their defaults.
template <class T>
class RecordFormatter final : public IWireFormatter {
public:
    void Write(Packer& packer, const void* value) const override {
        const T& record = *static_cast<const T*>(value);
        std::uint32_t count = 0;
        ForEachElement(record, [&](const auto&) { ++count; });
        packer.pack_array(count);
        ForEachElement(record, [&](const auto& field) { WriteValue(packer, field); });
    }

    void Read(const msgpack::object& node, void* value) const override {
        T& record = *static_cast<T*>(value);
        if constexpr (std::same_as<T, EventItem>) {
            record.parameters.reset();
        }
        std::span elements = ElementsOf(node);
        ForEachElement(record, [&](auto& field) {
            if (!elements.empty()) {
                ReadValue(elements.front(), field);
                elements = elements.subspan(1);
            }
        });
    }
};

template <class T>
class ListFormatter final : public IWireFormatter {
public:
    void Write(Packer& packer, const void* value) const override {
        const auto& list = *static_cast<const std::vector<T>*>(value);
        packer.pack_array(static_cast<std::uint32_t>(list.size()));
        for (const T& item : list) {
            WriteValue(packer, item);
        }
    }

    void Read(const msgpack::object& node, void* value) const override {
        auto& list = *static_cast<std::vector<T>*>(value);
        for (const msgpack::object& element : ElementsOf(node)) {
            ReadValue(element, list.emplace_back());
        }
    }
};

using ParameterFormatter = RecordFormatter<Parameter>;
using EventItemFormatter = RecordFormatter<EventItem>;
using LoginInfoFormatter = RecordFormatter<LoginInfo>;
using LoginResponseFormatter = RecordFormatter<LoginResponse>;

template <class Formatter>
constexpr Formatter Shared{};

} // namespace

const GeneratedResolver& GeneratedResolver::Instance() {
    static const GeneratedResolver resolver;
    return resolver;
}

const IWireFormatter* GeneratedResolver::GetFormatter(std::type_index type) const {
    static const std::map<std::type_index, const IWireFormatter*> table = {
        {typeid(std::vector<Parameter>), &Shared<ListFormatter<Parameter>>},
        {typeid(EventItem), &Shared<EventItemFormatter>},
        {typeid(LoginInfo), &Shared<LoginInfoFormatter>},
        {typeid(LoginResponse), &Shared<LoginResponseFormatter>},
        {typeid(Parameter), &Shared<ParameterFormatter>},
        {typeid(MailBoxItem), &Shared<RecordFormatter<MailBoxItem>>},
        {typeid(std::vector<MailBoxItem>), &Shared<ListFormatter<MailBoxItem>>},
    };
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

const GeneratedResolverExtend& GeneratedResolverExtend::Instance() {
    static const GeneratedResolverExtend resolver;
    return resolver;
}

const IWireFormatter* GeneratedResolverExtend::GetFormatter(std::type_index type) const {
    return type == typeid(EventBatch) ? &Shared<ListFormatter<EventItem>> : nullptr;
}

void MessagePack::SetDefaultResolvers(std::vector<const IFormatterResolver*> resolvers) {
    defaultResolvers = std::move(resolvers);
}

std::string MessagePack::Write(std::type_index type, const void* value) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    FormatterOf(type).Write(packer, value);
    return {buffer.data(), buffer.size()};
}

bool MessagePack::Read(std::type_index type, std::string_view bytes, void* value) {
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit(MaxElements, MaxElements, size, size, size, MaxDepth);
    const msgpack::object_handle root =
        msgpack::unpack(bytes.data(), size, nullptr, nullptr, limit);
    if (root->is_nil()) {
        return false;
    }
    try {
        FormatterOf(type).Read(*root, value);
    } catch (const msgpack::type_error&) {
        throw std::runtime_error("A MessagePack element is of the wrong type");
    }
    return true;
}

} // namespace tvk
