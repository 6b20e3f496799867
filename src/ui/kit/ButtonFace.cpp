#include "ui/kit/ButtonFace.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"

namespace kit {
namespace {

constexpr engine::Color LipShade{0.84f, 0.72f, 0.82f, 1.0f};
constexpr float GreyContentAlpha = 0.88f;
// A share of the lip's height.
constexpr float PressedDepth = 0.8f;
constexpr float RiseSeconds = 0.1f;

} // namespace

ButtonFace::ButtonFace(engine::Sprite sprite, engine::Sprite disabledSprite, float lipHeight)
    : Image(std::move(sprite)), _disabledSprite(std::move(disabledSprite)), _lipHeight(lipHeight) {
    SetHitTarget(true);
}

void ButtonFace::Draw(engine::DrawList& list, float opacity) {
    const engine::Sprite& sprite = _isGrey ? _disabledSprite : GetSprite();
    const engine::Rect whole = DrawnRect();
    const engine::Rect lip{whole.min, {whole.max.x, whole.max.y - _lipHeight}};
    const engine::Vec2 rise{0.0f, _lipHeight - _depth};

    const engine::Paint paint = MakePaint(opacity);
    engine::Paint shaded = paint;
    shaded.color = paint.color * LipShade;
    // Only the lip's lower half can show; drawing no more saves overdraw.
    list.PushClip(GetTransform().LocalToWorld(), {lip.min, {lip.max.x, lip.Centre().y + rise.y}});
    DrawSprite(list, sprite, lip, shaded);
    list.Pop();
    DrawSprite(list, sprite, {lip.min + rise, lip.max + rise}, paint);
}

void ButtonFace::OnDisabled() {
    Sink(0.0f);
}

void ButtonFace::OnBeforeCanvases() {
    // Grey also while a group above keeps it out of reach, as a popup that is still settling does.
    if (_isGrey == control->CanBePressed()) {
        _isGrey = !_isGrey;
        content->SetAlpha(_isGrey ? GreyContentAlpha : 1.0f);
    }
    // Down at once, so that even the shortest tap is seen, and up gently.
    if (control->IsPressed()) {
        Sink(_lipHeight * PressedDepth);
    } else if (_depth > 0.0f) {
        const float step = _lipHeight * engine::Time::RealDelta() / RiseSeconds;
        Sink(engine::MoveTowards(_depth, 0.0f, step));
    }
}

void ButtonFace::Sink(float depth) {
    if (content) {
        engine::Transform& transform = content->GetTransform();
        transform.SetY(transform.Position().y + _depth - depth);
    }
    _depth = depth;
}

} // namespace kit
