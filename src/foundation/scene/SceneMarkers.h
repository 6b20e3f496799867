#pragma once

#include "engine/scene/Component.h"

// Components without behaviour, which only mark an object for its scene's author.
class Sharing final : public engine::Component {};
class TestCompression final : public engine::Component {};
