#pragma once

#include "engine/values/JsonMapping.h"
#include "sdk/wire/MailBoxItem.h"
#include "sdk/wire/MessagePack.h"

namespace tvk {

// Reads the body of a reply. It throws for a body that does not fit.
template <class T>
class IResponseFormatter {
public:
    virtual ~IResponseFormatter() = default;
    virtual std::optional<T> Deserialize(std::string_view bytes) const = 0;
};

// An empty body, or null, is no record.
template <class T>
class JsonFormatter final : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::string_view bytes) const override {
        return bytes.empty() ? std::nullopt : engine::FromJson<std::optional<T>>(bytes);
    }
};

// An empty body, or nil, is no record.
template <class T>
class MessagePackFormatter final : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::string_view bytes) const override {
        return bytes.empty() ? std::nullopt : MessagePack::Deserialize<T>(bytes);
    }
};

// Broken UTF-8 reads as replacement characters.
class StringFormatter final : public IResponseFormatter<std::string> {
public:
    std::optional<std::string> Deserialize(std::string_view bytes) const override;
};

// An empty body is an empty mailbox.
class MailBoxItemFormatter final : public IResponseFormatter<std::vector<MailBoxItem>> {
public:
    std::optional<std::vector<MailBoxItem>> Deserialize(std::string_view bytes) const override;
};

} // namespace tvk
