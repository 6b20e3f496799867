/*
 * Turns the description of a room into objects under one root and files them in the controller
 * that is added there. The controller later finds an item's picture by type and stage, and a
 * shadow by its number, so the order of both lists matters.
 */
#include "core/visuals/RoomPrefab.h"

#include "core/visuals/RoomVisualController.h"
#include "core/visuals/StreamEffects.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

using engine::Object;
using engine::SpriteRenderer;

namespace {

SpriteRenderer& AddPicture(Object& room, std::string name, const engine::Sprite& sprite,
                           engine::Vec2 position, int sortingOrder) {
    Object& object = room.AddChild(std::move(name));
    object.GetTransform().SetPosition(position);
    return object.Add<SpriteRenderer>(sprite, sortingOrder);
}

} // namespace

void RoomPrefab::Build(Object& root) const {
    auto& room = root.Add<RoomVisualController>();
    room.smallUpgradeEffect = BuildSmallUpgradeEffect;
    room.revealItemEffect = BuildRevealItemEffect;
    room.bigUpgradeEffect = BuildBigUpgradeEffect;

    // One material is shared by the item pictures; the shadows do not get it.
    const auto colorRamp = engine::Material::Create("shaders/ColorRamp.glsl");
    for (const Item& item : items) {
        const auto index = static_cast<std::size_t>(item.Type);
        // The type serves as an index, so one beyond the table is skipped while the rest of the
        // room is still built.
        if (index >= room.itemVisuals.size()) {
            engine::Log::Warning("A room has an item of the unknown type {}.", index);
            continue;
        }
        RoomVisualController::Objects& objects = room.itemVisuals[index];
        for (const engine::Sprite& sprite : item.stages) {
            if (!sprite) {
                // The empty slot keeps later stages at their own index: in a list of picture,
                // none, picture, the last stays stage 2.
                objects.emplace_back();
                continue;
            }
            const std::string name =
                fmt::format("{} stage {}", engine::EnumName(item.Type), objects.size());
            auto& picture = AddPicture(root, name, sprite, item.position, item.sortingOrder);
            picture.SetMaterial(colorRamp);
            objects.emplace_back(picture.Owner());
        }
    }

    for (const Shadow& shadow : shadows) {
        room._itemShadowVisuals.emplace_back(
            AddPicture(root, "Shadow", shadow.sprite, shadow.position, shadow.sortingOrder)
                .Owner());
    }
}
