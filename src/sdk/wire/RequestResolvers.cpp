/*
 * Fills a request's body from an event batch, a login or another serializable object. Two classes
 * share one name: the first packs batches and logins as MessagePack, while the one in Resolvers
 * writes text for every input.
 */
#include "sdk/wire/RequestResolvers.h"

#include "sdk/requests/RequestInfo.h"
#include "sdk/wire/ISerializableObject.h"
#include "sdk/wire/LoginInfo.h"
#include "sdk/wire/MessagePack.h"

namespace tvk {

void TVKRequestResolver::Resolve(RequestInfo& requestInfo, const EventBatch& input) const {
    requestInfo.SetBodyRaw(MessagePack::Serialize(input));
    // The raw bytes need their content type set with them, whereas the text bodies set none here.
    requestInfo.SetMessagePackContentType();
}

void TVKRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& input) const {
    requestInfo.SetBodyRaw(MessagePack::Serialize(input));
    requestInfo.SetMessagePackContentType();
}

void TVKRequestResolver::Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const {
    requestInfo.SetBodyText(input.ToJson());
}

namespace Resolvers {

void TVKRequestResolver::Resolve(RequestInfo& requestInfo, const EventBatch& input) const {
    // Starting from an array keeps an empty batch a valid JSON document, with no elements.
    engine::Json events = engine::Json::Array();
    for (const EventItem& item : input) {
        events.Append(item.ToJson());
    }
    requestInfo.SetBodyText(events.ToString());
}

void TVKRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& input) const {
    requestInfo.SetBodyText(engine::ToJson(input));
}

void TVKRequestResolver::Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const {
    requestInfo.SetBodyText(input.ToJson());
}

} // namespace Resolvers
} // namespace tvk
