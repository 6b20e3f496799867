#pragma once

#include "sdk/wire/EventItem.h"

namespace tvk {

class ISerializableObject;
class RequestInfo;
struct LoginInfo;

// Writes one kind of input into a request as its body.
template <class T>
class IRequestResolver {
public:
    virtual ~IRequestResolver() = default;
    virtual void Resolve(RequestInfo& requestInfo, const T& input) const = 0;
};

// Writes every kind of body that a client sends.
class ITVKRequestResolver : public IRequestResolver<EventBatch>,
                            public IRequestResolver<LoginInfo>,
                            public IRequestResolver<ISerializableObject> {
public:
    using IRequestResolver<EventBatch>::Resolve;
    using IRequestResolver<LoginInfo>::Resolve;
    using IRequestResolver<ISerializableObject>::Resolve;
};

// Batches and logins as MessagePack, the rest as JSON.
class TVKRequestResolver final : public ITVKRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const EventBatch& input) const override;
    void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override;
    void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override;
};

namespace Resolvers {

// Everything as JSON.
class TVKRequestResolver final : public ITVKRequestResolver {
public:
    void Resolve(RequestInfo& requestInfo, const EventBatch& input) const override;
    void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override;
    void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override;
};

} // namespace Resolvers
} // namespace tvk
