/*
 * Adds up what a press would buy and finds the stretch of levels that a bar covers. With returns a
 * longer copy of an offer, so the run builders can try one more level and drop it if the coins
 * fall short. Room levels count from -1 for an item not owned, while a skill level is the number
 * bought.
 */
#include "ui/screens/shops/ShopOffer.h"

#include "data/DataManager.h"
#include "data/resources/RoomStages.h"

using engine::BigInteger;

namespace {

ShopOffer Extend(ShopOffer offer, const auto& next) {
    const std::optional<BigInteger> price =
        DataManager::GetDiscountedPrice(std::string_view(next.Price));
    // One unreadable price leaves the whole run without a price, and levels added later can't
    // bring it back.
    offer.price = offer.price && price ? std::optional(*offer.price + *price) : std::nullopt;
    offer.listPrice += next.TryGetPrice().value_or(0);
    // Rates are replaced and not summed, since the last level's rates stand for the run; prices
    // and times do add up.
    offer.tapRate = next.TapRate;
    offer.passRate = next.PassRate;
    offer.upgradeTime += next.UpgradeTime;
    ++offer.levelCount;
    return offer;
}

} // namespace

ShopOffer ShopOffer::With(const RoomLevelData& next) const {
    return Extend(*this, next);
}

ShopOffer ShopOffer::With(const SkillLevelData& next) const {
    return Extend(*this, next);
}

ShopOffer ShopOffer::RoomRun(const RoomItemData& item, int level, const BigInteger& coins) {
    const int lastLevel = static_cast<int>(item.Levels.size()) - 1;
    if (level >= lastLevel) {
        return {};
    }
    // The first level is taken without looking at the coins, so there is a price to show even when
    // it is too dear.
    ShopOffer run = ShopOffer().With(item.Levels[level + 1]);
    if (level < 0) {
        // An unreadable price stays none, so the item remains not for sale.
        if (run.price) {
            run.price = run.listPrice;
        }
        return run;
    }
    // The run stops at the stage's end or the table's last level, whichever comes first.
    const int target = std::min(LevelSpan::OfRoomStage(item, level).last, lastLevel);
    for (int next = level + 2; next <= target; ++next) {
        const ShopOffer longer = run.With(item.Levels[next]);
        if (!longer.IsCoveredBy(coins)) {
            break;
        }
        run = longer;
    }
    return run;
}

// May return an empty offer, when the first level is too dear or its house is missing;
// CurrentOffer then shows the next level. The loop ends once a timed level has been added.
ShopOffer ShopOffer::SkillRun(const SkillItemData& skill, int level, const BigInteger& coins) {
    ShopOffer run;
    for (int next = level; next < std::ssize(skill.Levels) && run.upgradeTime <= 0.0f; ++next) {
        const SkillLevelData& record = skill.Levels[next];
        const ShopOffer longer = run.With(record);
        if (!DataManager::MeetsSkillLevelHouseCondition(&record) || !longer.IsCoveredBy(coins)) {
            break;
        }
        run = longer;
    }
    return run;
}

LevelSpan LevelSpan::OfRoomStage(const RoomItemData& item, int level) {
    if (level < RoomStages::SecondStageLevel) {
        return {0, RoomStages::SecondStageLevel};
    }
    if (level < RoomStages::ThirdStageLevel) {
        return {RoomStages::SecondStageLevel, RoomStages::ThirdStageLevel};
    }
    return {RoomStages::ThirdStageLevel, static_cast<int>(item.Levels.size()) - 1};
}

// With timed records at indexes 2 and 5 and a level of 4, the first sets the start to 3 and the
// second the end to 5. Without a timed record the span is the whole table.
LevelSpan LevelSpan::BetweenTimers(const SkillItemData& skill, int level) {
    LevelSpan span{0, static_cast<int>(skill.Levels.size())};
    for (int index = 0; index < std::ssize(skill.Levels); ++index) {
        if (skill.Levels[index].UpgradeTime <= 0.0f) {
            continue;
        }
        if (index >= level) {
            span.last = index;
            break;
        }
        span.first = index + 1;
    }
    // Two timed records in a row would give an empty span: at 2 and 3 with level 3, both ends are
    // 3. The end becomes 4, so the length is never 0.
    span.last = std::max(span.last, span.first + 1);
    return span;
}
