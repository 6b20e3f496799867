#pragma once

#include "engine/values/EnumNames.h"

// The idol's skills, which stay with her from house to house.
ENGINE_ENUM(TypeSkill, Talk, Dance, Joke, Sing, Hype, None = 1000);

inline constexpr std::array AllSkills{TypeSkill::Talk, TypeSkill::Dance, TypeSkill::Joke,
                                      TypeSkill::Sing, TypeSkill::Hype};
