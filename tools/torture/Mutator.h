#pragma once

#include "engine/values/Json.h"
#include "torture/Chance.h"

#include <string>

namespace torture {

// Damages good input a little, so that a reader gets far into it before it meets the damage.
class Mutator {
public:
    explicit Mutator(Chance& chance) : _chance(chance) {}

    // JSON mostly stays well-formed, since little else gets past its parser.
    std::string Damage(const std::string& bytes);
    engine::Json DamageValues(engine::Json document);

private:
    void DamageBytes(std::string& bytes);
    engine::Json DamageValue(const engine::Json& value);
    engine::Json DamageList(engine::Json::Array items);
    engine::Json DamageRecord(engine::Json::Object members);
    engine::Json AwkwardNumber();
    std::size_t DamageCount();

    Chance& _chance;
};

} // namespace torture
