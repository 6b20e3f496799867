#pragma once

namespace engine {
class Object;
}

// The templates of the popups that hand out donations, away income and the first tickets.
void BuildClaimDonatePopup(engine::Object& root);
void BuildClaimAfkPopup(engine::Object& root);
void BuildFreeGiftPopup(engine::Object& root);
