#pragma once

namespace engine {
class Object;
}

// Templates that between them use every widget of the kit, with text in every language.
void BuildGalleryPage(engine::Object& root);
void BuildGalleryDialog(engine::Object& root);
void BuildGallerySheet(engine::Object& root);
