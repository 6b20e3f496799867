#pragma once

#include "engine/values/EnumNames.h"

// The idol's skills, which stay with her from house to house.
enum class TypeSkill { Talk, Dance, Joke, Sing, Hype, None = 1000 };
ENGINE_ENUM_NAMES(TypeSkill, Talk, Dance, Joke, Sing, Hype, None);

inline constexpr std::array AllSkills{TypeSkill::Talk, TypeSkill::Dance, TypeSkill::Joke,
                                      TypeSkill::Sing, TypeSkill::Hype};
