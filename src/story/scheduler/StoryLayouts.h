#pragma once

namespace engine {
class Object;
}

// The templates of the two presenters.
void BuildStoryLitePopup(engine::Object& root);
void BuildStoryPopup(engine::Object& root);
