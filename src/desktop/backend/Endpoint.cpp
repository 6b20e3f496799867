#include "desktop/backend/Endpoint.h"

#include "desktop/Settings.h"
#include "engine/values/Text.h"

#include <fmt/format.h>
#include <msgpack.hpp>

namespace desktop {
namespace {

using Node = engine::Json;

constexpr const char* MessagePackType = "application/x-msgpack";
constexpr std::size_t MaxElements = 10000;

// The protocol's MessagePack has no maps: its records are arrays.
Node FromMessagePack(const msgpack::object& value) {
    switch (value.type) {
    case msgpack::type::NIL:
        return {};
    case msgpack::type::BOOLEAN:
        return value.as<bool>();
    case msgpack::type::STR:
        return value.as<std::string>();
    case msgpack::type::ARRAY: {
        Node::Array items;
        for (const msgpack::object& item : value.via.array) {
            items.push_back(FromMessagePack(item));
        }
        return items;
    }
    default:
        return value.as<std::int64_t>();
    }
}

void Pack(msgpack::packer<msgpack::sbuffer>& packer, const Node& value) {
    if (value.IsNull()) {
        packer.pack_nil();
    } else if (value.IsBool()) {
        packer.pack(value.AsBool());
    } else if (value.IsNumber()) {
        packer.pack(value.AsInt64());
    } else if (value.IsString()) {
        packer.pack(value.AsString());
    } else {
        packer.pack_array(static_cast<std::uint32_t>(value.Size()));
        for (const Node& item : value.Items()) {
            Pack(packer, item);
        }
    }
}

} // namespace

std::string BackendRequest::Query(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

bool BackendRequest::IsMessagePack() const {
    return headers.Find("Content-Type") == MessagePackType;
}

Node BackendRequest::Document() const {
    if (!IsMessagePack()) {
        return Node::Parse(body);
    }
    const std::size_t size = body.size();
    const msgpack::unpack_limit limit(MaxElements, 0, size, 0, 0, Node::MaxDepth);
    try {
        return FromMessagePack(*msgpack::unpack(body.data(), size, nullptr, nullptr, limit));
    } catch (const msgpack::type_error&) {
        throw std::runtime_error("The body holds a MessagePack type that the protocol lacks");
    }
}

BackendReply BackendReply::Text(std::string text) {
    return {.body = std::move(text)};
}

BackendReply BackendReply::Json(const Node& document) {
    return {.contentType = "application/json", .body = document.ToString()};
}

BackendReply BackendReply::MessagePack(const Node& document) {
    msgpack::sbuffer buffer;
    msgpack::packer packer(buffer);
    Pack(packer, document);
    return {.contentType = MessagePackType, .body = {buffer.data(), buffer.size()}};
}

BackendReply BackendReply::Error(int status, std::string_view message) {
    BackendReply reply = Json(Node::Object{{"StatusCode", status}, {"Message", message}});
    reply.status = status;
    return reply;
}

Node TunedReply(std::string_view name, Node usual) {
    if (const auto setting = Settings::Json(fmt::format("backend.replies.{}", name))) {
        const Node tuned = Node::Parse(*setting);
        for (const auto& [member, value] : tuned.Members()) {
            usual.Set(member, value);
        }
    }
    return usual;
}

BackendReply Acknowledge(const BackendRequest&) {
    return BackendReply::Text("1");
}

BackendReply Confirmation(bool isGranted) {
    return BackendReply::Text(isGranted ? "1" : "0");
}

BackendReply MergeMembers(Node& target, const BackendRequest& request) {
    const Node changes = request.Document();
    for (const auto& [name, value] : changes.Members()) {
        target.Set(name, value);
    }
    return Acknowledge(request);
}

BackendReply SelectMembers(const Node& source, const std::string& names) {
    Node selected = names.empty() ? source : Node::Object();
    for (const std::string& name : engine::Split(names, ',', engine::EmptyParts::Drop)) {
        if (source.Contains(name)) {
            selected.Set(name, source[name]);
        }
    }
    return BackendReply::Json(selected);
}

} // namespace desktop
