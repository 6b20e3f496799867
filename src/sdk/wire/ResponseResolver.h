#pragma once

#include "sdk/wire/LoginInfo.h"
#include "sdk/wire/ResponseFormatters.h"

#include <typeinfo>

namespace tvk {

// Supplies the formatters of those replies whose encoding depends on the kind of client.
class ITVKResponseResolver {
public:
    virtual ~ITVKResponseResolver() = default;
    virtual const IResponseFormatter<LoginResponse>& GetLoginResponseFormatter() const = 0;
    virtual const IResponseFormatter<std::vector<MailBoxItem>>&
    GetMailBoxResponseFormatter() const = 0;
};

// Mail is JSON for every kind of client, so only the login reply's formatter varies.
template <class LoginFormatter>
class ResponseResolverWith final : public ITVKResponseResolver {
public:
    const LoginFormatter& GetLoginResponseFormatter() const override { return _login; }
    const MailBoxItemFormatter& GetMailBoxResponseFormatter() const override { return _mailBox; }

private:
    LoginFormatter _login;
    MailBoxItemFormatter _mailBox;
};

using TVKResponseResolver = ResponseResolverWith<MessagePackFormatter<LoginResponse>>;
using JsonResonseResolver = ResponseResolverWith<JsonFormatter<LoginResponse>>;

// A client's table from the type of a reply to its formatter. What it does not list is JSON.
class ResponseResolver final {
public:
    explicit ResponseResolver(const ITVKResponseResolver& resolver) : _resolver(resolver) {}

    template <class T>
    const IResponseFormatter<T>& GetFormatter() const {
        if constexpr (std::same_as<T, LoginResponse>) {
            return _resolver.GetLoginResponseFormatter();
        } else if constexpr (std::same_as<T, std::vector<MailBoxItem>>) {
            return _resolver.GetMailBoxResponseFormatter();
        } else if constexpr (std::same_as<T, std::string>) {
            static const StringFormatter formatter;
            return formatter;
        } else {
            static const JsonFormatter<T> formatter;
            return formatter;
        }
    }

private:
    const ITVKResponseResolver& _resolver;
};

// Decodes replies without ever throwing.
class TVKSerializer final {
public:
    // A body that does not fit is logged, and gives nothing.
    template <class T>
    static std::optional<T> Deserialize(std::string_view bytes, const ResponseResolver& resolver) {
        try {
            return resolver.GetFormatter<T>().Deserialize(bytes);
        } catch (const std::exception& failure) {
            LogFailure(typeid(T), failure);
            return std::nullopt;
        }
    }

private:
    static void LogFailure(const std::type_info& type, const std::exception& failure);
};

} // namespace tvk
