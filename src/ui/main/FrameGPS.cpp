/*
 * Keeps an income label in step with the passive income. Enabling shows the current value,
 * registers the text with the localization and starts listening for view changes. A change starts
 * a count from the value on display, and every step is formatted through the same localized
 * pattern.
 */
#include "ui/main/FrameGPS.h"

#include "data/DataManager.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/NumberShortFormatter.h"

using engine::Decimal;

namespace {

constexpr auto& PerSecondKey = LocalizationKeys::Common::FormatPerSecond;
constexpr int Decimals = 2;

} // namespace

void FrameGPS::OnEnabled() {
    Show(DataManager::GetPassGps());
    // The callback formats coinCurrent when it runs, so it gives the income shown last, not the
    // one from the time of registering.
    GameLocalization::SetTextDynamic(textCount, PerSecondKey,
                                     {this, [this] { return TextArguments{FormattedIncome()}; }});
    EventDispatcher::Instance().AddListener(EventName::OnChangeView,
                                            {this, &FrameGPS::OnChangeView});
}

void FrameGPS::OnDisabled() {
    _count.Kill();
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeView,
                                               {this, &FrameGPS::OnChangeView});
}

void FrameGPS::OnChangeView(EventName, const EventData&) {
    // Even when there is nothing to count: an older count would end on its stale target.
    _count.Kill();
    const Decimal target = DataManager::GetPassGps();
    // View changes that leave the income as it is end here, without a new count.
    if (target == coinCurrent) {
        return;
    }
    const auto step = [this](double value) {
        // Rounded to the decimals that the label shows. Show stores that rounded value, so the
        // next line puts the exact one back for a count that starts midway.
        Show(Decimal::SaturatingFrom(value).Round(Decimals));
        coinTweenValue = value;
    };
    _count = engine::TweenValue(*this, coinTweenValue, target.ToDouble(), speed, step)
                 .Eased(engine::Ease::Linear)
                 .InRealTime()
                 .Then({this, [this, target] { Show(target); }});
}

void FrameGPS::Show(Decimal income) {
    coinCurrent = income;
    coinTweenValue = income.ToDouble();
    textCount->SetText(GameLocalization::Get(PerSecondKey, FormattedIncome()));
}

std::string FrameGPS::FormattedIncome() const {
    return NumberShortFormatter::Format(coinCurrent, Decimals);
}
