/*
 * Keeps a coin label in step with the saved balance. On enabling it shows the balance at once and
 * starts listening; each change after that starts a count from the number on display to the new
 * balance.
 */
#include "ui/main/FrameCoin.h"

#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/tools/NumberShortFormatter.h"

#include <cmath>

using engine::BigInteger;

void FrameCoin::OnEnabled() {
    // Changes made while the label was disabled were not heard, so the balance is read afresh.
    Show(StaticVariables::Coin());
    EventDispatcher::Instance().AddListener(EventName::OnChangeCoin,
                                            {this, &FrameCoin::OnChangeCoin});
}

void FrameCoin::OnDisabled() {
    _count.Kill();
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeCoin,
                                               {this, &FrameCoin::OnChangeCoin});
}

void FrameCoin::OnChangeCoin(EventName, const EventData&) {
    // Even when there is nothing to count: an older count would end on its stale target.
    _count.Kill();
    const BigInteger target = StaticVariables::Coin();
    if (target == coinCurrent) {
        return;
    }
    const auto step = [this](double value) {
        Show(BigInteger::FromDouble(std::nearbyint(value)));
        // Show has just stored the rounded amount; the exact value replaces it, so a count that is
        // cut short continues without a jump.
        coinTweenValue = value;
    };
    // The count runs in doubles, which lose digits above 2^53, so the end shows the exact target.
    _count = engine::TweenValue(*this, coinTweenValue, target.ToDouble(), speed, step)
                 .Eased(engine::Ease::Linear)
                 .InRealTime()
                 .Then({this, [this, target] { Show(target); }});
}

void FrameCoin::Show(const BigInteger& amount) {
    coinCurrent = amount;
    coinTweenValue = amount.ToDouble();
    textCount->SetText(NumberShortFormatter::Format(amount, 1));
}
