/*
 * Turns an atlas description into sprites. The constructor reads the page names and then a checked
 * entry for each sprite; Find later joins an entry with its page's texture, reading the page if no
 * one holds it. Pages refer to their textures weakly, while the sprite's definition holds its
 * texture, so sprites decide how long a page lives.
 */
#include "engine/assets/Atlas.h"

#include "engine/assets/AssetFile.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

float NumberAt(const Json& list, std::size_t index) {
    return list[index].AsFloat();
}

// The list is x, y, width, height: [10, 20, 30, 40] gives the corners (10, 20) and (40, 60). The
// parts of a sprite hold two corners instead.
Rect ReadRect(const Json& node) {
    const Vec2 corner{NumberAt(node, 0), NumberAt(node, 1)};
    return {corner, corner + Vec2{NumberAt(node, 2), NumberAt(node, 3)}};
}

Sprite::Definition ReadDefinition(const std::string& address, const Json& node) {
    Sprite::Definition definition;
    definition.address = address;
    ReadJson(node["size"], definition.size);
    ReadJson(node["pivot"], definition.pivot);
    // Without a trim the sprite fills its whole size.
    definition.trim = node.Contains("trim") ? ReadRect(node["trim"]) : Rect{{}, definition.size};
    if (node.Contains("parts")) {
        // By their corners, so that parts that meet have the very same numbers for their edge.
        for (const Json& part : node["parts"].Items()) {
            definition.parts.push_back(
                {{NumberAt(part, 0), NumberAt(part, 1)}, {NumberAt(part, 2), NumberAt(part, 3)}});
        }
        if (definition.parts.size() > SpritePatches::Capacity) {
            throw AssetError(fmt::format("the sprite '{}' has more than {} parts", address,
                                         SpritePatches::Capacity));
        }
    }
    if (node.Contains("border")) {
        const Json& edges = node["border"];
        definition.border = {NumberAt(edges, 0), NumberAt(edges, 1), NumberAt(edges, 2),
                             NumberAt(edges, 3)};
    }
    return definition;
}

} // namespace

Atlas::Atlas(const Json& description, PageReader readPage) : _readPage(std::move(readPage)) {
    for (const Json& name : description["pages"].Items()) {
        _pages.push_back({name.AsString(), {}});
    }
    for (const auto& [address, node] : description["sprites"].Members()) {
        // A negative page becomes a huge number in the cast, so the one comparison below catches
        // it too.
        const auto page = static_cast<std::size_t>(node["page"].AsInt());
        if (page >= _pages.size()) {
            throw AssetError(fmt::format("the sprite '{}' is on no page", address));
        }
        _entries[address] = {page, ReadRect(node["rect"]), ReadDefinition(address, node)};
    }
}

Sprite Atlas::Find(std::string_view address) const {
    const auto found = _entries.find(address);
    if (found == _entries.end()) {
        return {};
    }
    const Entry& entry = found->second;
    const Page& page = _pages[entry.page];
    std::shared_ptr<Texture> texture = page.texture.lock();
    if (!texture) {
        // If this throws, the page stays unread and the next Find tries again.
        texture = _readPage(page.name);
        page.texture = texture;
        // A page of one picture is one of several looks of a backdrop, and may never be shown.
        const auto isOnPage = [&](const auto& other) { return other.second.page == entry.page; };
        if (std::ranges::count_if(_entries, isOnPage) > 1) {
            texture->DecodeAhead();
        }
    }

    const Vec2 topLeft = entry.pixels.min / texture->Size();
    const Vec2 bottomRight = entry.pixels.max / texture->Size();
    // Works on a copy, because the stored definition has neither uv nor texture; both depend on
    // the page being loaded.
    Sprite::Definition definition = entry.definition;
    // Pixels count from the top and uv from the bottom, so y is flipped and the corners swap their
    // y. On a page of 100 by 200, pixels (10, 20) to (40, 60) become uv (0.1, 0.7) to (0.4, 0.9).
    definition.uv = {{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}};
    definition.texture = std::move(texture);
    return Sprite(std::move(definition));
}

} // namespace engine
