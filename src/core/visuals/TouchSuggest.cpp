#include "core/visuals/TouchSuggest.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "story/tutorial/HintHands.h"

#include <utility>

void TouchSuggest::PlaySuggestEffect() {
    EndSuggest();
    _mayShow = true;
    _suggestTask = StartTask(Suggest());
}

// Every tap ends the suggestion, which has mostly ended already.
void TouchSuggest::EndSuggest() {
    if (!std::exchange(_mayShow, false)) {
        return;
    }
    _suggestTask.Stop();
    if (_ringPS) {
        _ringPS->StopAndClear();
    }
    ShowHand(nullptr);
}

engine::Task TouchSuggest::Suggest() {
    // Another hint's hand that is on screen goes first.
    const auto mayShow = [this] {
        return !_hand || HintHands::MayShow(*_hand, HintHands::Role::Hint);
    };
    while (true) {
        if (!mayShow()) {
            ShowHand(nullptr);
            co_await engine::Until(mayShow);
        }
        ShowHand(_hand1.Get());
        co_await engine::Seconds(_timeBetweenState);
        ShowHand(_hand2.Get());
        if (_ringPS) {
            _ringPS->Play();
        }
        co_await engine::Seconds(_timeBetweenState);
    }
}

void TouchSuggest::ShowHand(const engine::Object* shown) {
    if (_hand) {
        _hand->SetActive(shown != nullptr);
    }
    for (engine::Object* hand : {_hand1.Get(), _hand2.Get()}) {
        if (hand) {
            hand->SetActive(hand == shown);
        }
    }
}
