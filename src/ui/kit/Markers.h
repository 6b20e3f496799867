#pragma once

#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class Image;
}

// Things that move by themselves, in real time, to catch the eye.
namespace kit {

// A pulsing red dot, on the parent's top right corner unless placed.
engine::Image& RedDot(Parent parent, std::string name = "RedDot", const Place& place = {});

// A hand that keeps tapping. The object returned is the spot that it points at: move or turn that.
// Its picture is the child "Image". Code that animates a hand by itself uses a Picture of
// "kit/hand" and "kit/hand-press".
engine::Object& Hand(Parent parent, std::string name = "Hand", const Place& place = {});

// Slowly turning rays and a glow, to go behind a reward.
engine::Object& Shine(Parent parent, std::string name, const Place& place,
                      engine::Color tint = color::Gold);

// Each takes over one property of the object for as long as it is active.
void Pulse(Parent object, float growth = 0.06f, float periodSeconds = 1.2f);
void Bob(Parent object, engine::Vec2 reach = {0.0f, 12.0f}, float periodSeconds = 2.0f);
void Spin(Parent object, float periodSeconds = 16.0f);

} // namespace kit
