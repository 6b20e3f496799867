/*
 * Loads a sprite from the address that atlas and name form together, such as "ui/3".
 */
#include "foundation/scene/SpriteFromAtlas.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

void SpriteFromAtlas::Show(const std::string& name) {
    if (auto* image = Owner().Get<engine::Image>()) {
        image->SetSprite(engine::Sprite::Load(_atlas + '/' + name));
    }
}
