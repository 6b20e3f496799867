/*
 * Moves the tutorial's hole onto a target and decides when the hole and the hand show. PlaceHole
 * picks settings for the current step, and SetHolePosition parks the hole off screen, waits, then
 * marks the binding ready. A soft tutorial then follows its target from OnLateFrame, and the
 * Rebind methods swap that target without a wait. All of them share the four follow fields, which
 * are written as a set.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "story/tutorial/HintHands.h"
#include "story/tutorial/TutorialPopup.h"
#include "story/tutorial/TutorialTargets.h"

using engine::Object;
using engine::Ref;
using engine::Task;
using engine::Vec2;
using enum TypeUpgradeTutorial;

namespace {

constexpr Vec2 OffScreen{0.0f, -2000.0f};
// How much larger than its target a matching hole is.
constexpr Vec2 HoleSurplus{24.0f, 24.0f};
// A target this small on either axis counts as not laid out yet.
constexpr float SmallestMeasure = 1.0f;
// Long enough for a shop's list to come to rest.
constexpr float ShopSettleSeconds = 0.5f;

bool IsInsideCloset(TypeUpgradeTutorial step) {
    return step == FirstBuyCloset || step == FirstPreviewCloset || step == FirstEquipCloset;
}

// The house steps are left out, so their hole keeps the size it already has.
bool MatchesShopTarget(TypeUpgradeTutorial step) {
    return IsInsideCloset(step) || step == FirstBuySkill;
}

} // namespace

Task TutorialPopup::PlaceHole(const Ref<Object>& target) {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    if (MatchesShopTarget(step)) {
        return SetHolePosition(target, ShopSettleSeconds, true, sizeHole2);
    }
    if (IsQuestInPopupTutorialType(step)) {
        return SetHolePosition(target, 0.0f, true, step == QuestIntroItem ? sizeHole2 : sizeHole1);
    }
    const float delay = IsHomeButtonTutorialType(step) ? 0.0f : ShopSettleSeconds;
    return SetHolePosition(target, delay, false, std::nullopt);
}

// Takes the target by value because the coroutine resumes after the caller's reference may be
// gone.
Task TutorialPopup::SetHolePosition(Ref<Object> targetTransform, float timeDelay,
                                    bool matchTargetSize, std::optional<Vec2> fallbackSize) {
    _holeFollowTarget = targetTransform;
    _matchTargetSize = matchTargetSize;
    _fallbackHoleSize = fallbackSize;
    // Until this is true again CanPointAtTarget fails, so OnLateFrame cannot pull the hole back
    // during the wait.
    _holeFollowReady = false;
    hole->GetTransform().SetWorldPosition(OffScreen);
    co_await engine::Seconds(timeDelay);

    // The target may have died, the tutorial ended or another binding taken over during the wait.
    // If Rebind moved on from A to B, the call for A ends here and leaves B alone.
    if (!targetTransform || CurrentTypeUpgradeTutorial == None ||
        _holeFollowTarget.Get() != targetTransform.Get()) {
        co_return;
    }
    // Ready even if something covers the target just now, or its hand would never come back.
    engine::Layout::Rebuild(*targetTransform);
    _holeFollowReady = true;
    FollowTarget();
    // A soft tutorial's hole is switched together with its hand, in RefreshSoftHandVisibility.
    if (!_isSoftTutorial) {
        hole->SetActive(true);
    }
    RefreshSoftHandVisibility();
}

void TutorialPopup::OnLateFrame() {
    if (IsSoftTutorialActive() && IsPresented()) {
        FollowTarget();
        RefreshSoftHandVisibility();
    }
}

// Serves both kinds of tutorial, despite its name: a soft one needs a target it can point at, any
// other shows the hand at each step but QuestIntroItem.
void TutorialPopup::RefreshSoftHandVisibility() {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    const bool isOn = step != None && IsPresented() && !SuppressTutorialShow();
    const bool isVisible = isOn &&
                           (_isSoftTutorial ? CanPointAtTarget() : step != QuestIntroItem) &&
                           HintHands::MayShow(*hand, HintHands::Role::Lesson);
    hand->SetActive(isVisible);
    if (_isSoftTutorial && IsPresented()) {
        hole->SetActive(isVisible);
    }
}

// Preview and equip accept even a null target, which hides the hand. For FirstBuyCloset an
// unsuitable target changes nothing, and the earlier binding stays.
void TutorialPopup::RebindSoftClosetHole(Ref<Object> target) {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    const bool takesAnyTarget = step == FirstPreviewCloset || step == FirstEquipCloset;
    if (takesAnyTarget ||
        (step == FirstBuyCloset && target && TutorialTargets::IsValidFor(step, *target))) {
        Rebind(target);
    }
}

void TutorialPopup::RebindSoftSkillHole(Ref<Object> target) {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    if (step == FirstBuySkill && target && TutorialTargets::IsValidFor(step, *target)) {
        Rebind(target);
    }
}

void TutorialPopup::RebindSoftHouseHole(Ref<Object> target) {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    if ((step == FirstBuyItem || step == FirstBuyUpgrade) && target &&
        TutorialTargets::IsValidFor(step, *target)) {
        Rebind(target);
    }
}

void TutorialPopup::Rebind(const Ref<Object>& target) {
    if (!IsSoftTutorialActive()) {
        return;
    }
    _holeFollowTarget = target;
    // Without a target the binding is not ready, so the refresh below hides hand and hole.
    _holeFollowReady = static_cast<bool>(target);
    _matchTargetSize = MatchesShopTarget(CurrentTypeUpgradeTutorial);
    _fallbackHoleSize = _matchTargetSize ? std::optional(sizeHole2) : std::nullopt;
    FollowTarget();
    RefreshSoftHandVisibility();
}

// Also ends a SetHolePosition that is still waiting, since its target no longer matches.
void TutorialPopup::Unbind() {
    _holeFollowTarget = nullptr;
    _holeFollowReady = false;
    _matchTargetSize = false;
    _fallbackHoleSize.reset();
}

bool TutorialPopup::CanPointAtTarget() const {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    const Object* target = _holeFollowTarget.Get();
    if (!_holeFollowReady || !target || !target->IsActiveInTree()) {
        return false;
    }
    // Asked afresh each time, as a bound row can be reused or scrolled away.
    return (!_isSoftTutorial || TutorialTargets::IsSoftHandContextAllowed(step)) &&
           TutorialTargets::IsValidFor(step, *target) && TutorialTargets::IsVisible(*target);
}

void TutorialPopup::FollowTarget() {
    if (CurrentTypeUpgradeTutorial == None || SuppressTutorialShow() || !CanPointAtTarget()) {
        return;
    }
    hole->GetTransform().SetWorldPosition(_holeFollowTarget->GetTransform().WorldBounds().Centre());
    if (_matchTargetSize) {
        hole->GetTransform().SetSize(MatchingHoleSize());
    }
}

// Needs a live target, which FollowTarget has checked. A target of 200 by 80 gives a hole of 224
// by 104; the fallback is used as it is, with no surplus.
Vec2 TutorialPopup::MatchingHoleSize() const {
    const engine::Transform& target = _holeFollowTarget->GetTransform();
    Vec2 size = target.Size();
    // The closet scales its parts.
    if (IsInsideCloset(CurrentTypeUpgradeTutorial)) {
        // Measured in the hole's own space, so scaling counts: a part 100 wide drawn at 1.5
        // measures 150 for an unscaled hole.
        size = hole->GetTransform().LocalToWorld().Inverse().MapBounds(target.WorldBounds()).Size();
    }
    if (size.x <= SmallestMeasure || size.y <= SmallestMeasure) {
        return _fallbackHoleSize.value_or(sizeHole2);
    }
    return size + HoleSurplus;
}

// Keeps the binding, so a soft tutorial can show both again on its next late frame unless Unbind
// is called.
void TutorialPopup::HideHoleAndHand() {
    hole->SetActive(false);
    hole->GetTransform().SetWorldPosition(OffScreen);
    hand->SetActive(false);
}
