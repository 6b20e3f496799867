#pragma once

namespace engine {
class Object;
}

// The templates of the room shop, the skill shop and the offer of the next house.
void BuildHousePopup(engine::Object& root);
void BuildSkillPopup(engine::Object& root);
void BuildBuyNewHousePopup(engine::Object& root);

// The templates of the two shops' rows.
void BuildItemHouse(engine::Object& root);
void BuildItemSkill(engine::Object& root);
