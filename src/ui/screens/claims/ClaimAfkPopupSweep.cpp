/*
 * Sweeps the arrow over the multiplier bar and works out which segment it points at.
 * StartArrowLoop prepares the segments and sets off a back-and-forth tween, whose steps go through
 * FollowArrow to the labels and the highlight. LockMultiplierAtCurrentSegment reads the segment,
 * stops the tween and leaves the arrow where it is, so that the number on show is the one that is
 * paid.
 */
#include "ui/screens/claims/ClaimAfkPopup.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

void ClaimAfkPopup::BuildSegmentsFromMash() {
    const auto hasFrame = [](const AfkMultiplierSegment& segment) { return bool(segment.Frame); };
    // Segments that were set up beforehand are kept if they match the bar's children in number and
    // all have a frame. Otherwise they are rebuilt: with six children and the five default
    // multipliers, the sixth gets DefaultMultiplier, 2.
    if (std::ssize(segments) != mash->ChildCount() || !std::ranges::all_of(segments, hasFrame)) {
        segments.assign(mash->ChildCount(), {});
        for (int index = 0; index < mash->ChildCount(); ++index) {
            segments[index].Frame = mash->Child(index);
            if (index < std::ssize(multipliers)) {
                segments[index].Multiplier = std::max(multipliers[index], 1);
            }
        }
    }
    for (AfkMultiplierSegment& segment : segments) {
        if (!segment.FrameImage) {
            segment.FrameImage = segment.Frame->Get<engine::Image>();
        }
    }
}

// Every sweep begins at the left end.
void ClaimAfkPopup::StartArrowLoop() {
    StopArrowLoop();
    BuildSegmentsFromMash();
    // Half the bar less the padding: a width of 600 with a padding of 8 sweeps from -292 to 292. A
    // bar too narrow for its padding gives 0, and the arrow stays in the middle.
    const float reach = std::max(0.0f, mash->GetTransform().Size().x / 2.0f - arrowEdgePadding);
    arrow->GetTransform().SetX(-reach);
    arrowTween = engine::TweenX(*arrow, reach, arrowMoveDuration)
                     .Eased(arrowMoveEase)
                     .Yoyo()
                     .InRealTime()
                     .OnStep({this, [this] { FollowArrow(false); }});
    FollowArrow(true);
}

void ClaimAfkPopup::StopArrowLoop() {
    arrowTween.Kill();
    if (arrow) {
        engine::KillTweens(*arrow);
    }
    for (const AfkMultiplierSegment& segment : segments) {
        if (segment.FrameImage) {
            engine::KillTweens(*segment.FrameImage);
        }
    }
}

void ClaimAfkPopup::LockMultiplierAtCurrentSegment() {
    lockedMultiplier = GetMultiplierAt(GetCurrentSegmentIndex());
    StopArrowLoop();
    // Immediate, because stopping may have killed a fade halfway; this gives every segment its
    // final alpha.
    FollowArrow(true);
}

void ClaimAfkPopup::FollowArrow(bool immediate) {
    const int index = GetCurrentSegmentIndex();
    RefreshClaimAdsLabel(GetMultiplierAt(index));
    RefreshSegmentHighlight(index, immediate);
}

int ClaimAfkPopup::GetCurrentSegmentIndex() const {
    // Far more than rounding can open up between two segments that touch.
    constexpr float Tolerance = 0.01f;
    // Arrow and segments are compared in world space, so they need not share a parent.
    const float x = arrow->GetTransform().WorldPosition().x;
    for (int index = 0; index < std::ssize(segments); ++index) {
        const engine::Rect bounds = segments[index].Frame->GetTransform().WorldBounds();
        // Both edges count, so the lower index wins on a shared border: at x = 100, a segment from
        // 0 to 100 is chosen over one from 100 to 200.
        if (bounds.min.x - Tolerance <= x && x <= bounds.max.x + Tolerance) {
            return index;
        }
    }
    // Index 2 of five segments. With no segments it is 0, which GetMultiplierAt finds out of range
    // and answers with the default.
    return static_cast<int>(segments.size() / 2);
}

int ClaimAfkPopup::GetMultiplierAt(int segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= std::ssize(segments)) {
        return AfkMultiplierSegment::DefaultMultiplier;
    }
    return std::max(segments[segmentIndex].Multiplier, 1);
}

void ClaimAfkPopup::RefreshSegmentHighlight(int activeIndex, bool immediate) {
    // Steps within one segment end here; otherwise each would kill the fade under way and start it
    // anew.
    if (!immediate && activeIndex == lastActiveSegmentIndex) {
        return;
    }
    lastActiveSegmentIndex = activeIndex;
    for (int index = 0; index < std::ssize(segments); ++index) {
        engine::Image* image = segments[index].FrameImage.Get();
        if (!image) {
            continue;
        }
        const float alpha = index == activeIndex ? 1.0f : inactiveSegmentAlpha;
        // The earlier fade has to go first, or it would go on writing its own alpha over the new
        // one.
        engine::KillTweens(*image);
        if (immediate || segmentFadeDuration <= 0.0f) {
            image->SetAlpha(alpha);
        } else {
            engine::TweenAlpha(*image, alpha, segmentFadeDuration).InRealTime();
        }
    }
}
