/*
 * Runs the quest service against small quest files that the tests write themselves, and at the end
 * against the game's own sheet. The fixture puts a list in place as JSON, starts the scene and
 * steps until the service can be found ready. The tests then change the save through
 * StaticVariables, send events or call the service's Notify methods, and look at what can be
 * claimed. Claims change the saved slots and records, so the order of the calls within a test
 * matters. The last two tests write no file and go through the whole sheet.
 */
#include "story/quests/QuestManager.h"
#include "core/StreamTest.h"
#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "data/tables/DataBuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/values/JsonMapping.h"
#include "foundation/FoundationSetup.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/quests/QuestLayouts.h"
#include "story/quests/QuestProductionTargetParser.h"
#include "story/quests/TaskPopup.h"
#include "story/quests/TaskUI.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using engine::BigInteger;
using testing::ElementsAre;
using enum QuestConditionType;

namespace {

// The arguments stand in the order the tests need most, not in that of the entry: the precondition
// goes second there and the reward last. An "after" of 0 means that no other quest has to be
// claimed first.
QuestConfigEntry Quest(int id, QuestConditionType type, std::string param1, int after = 0,
                       std::string reward = "0", std::string param2 = "0") {
    return {id, after, static_cast<int>(type), param1, param2, reward};
}

// A target of 0 followers is met from the start, so such a quest can be claimed as soon as it has
// a slot.
QuestConfigEntry Done(int id, int after = 0) {
    return Quest(id, ReachFollower, "0", after);
}

int LevelCount(HouseType house, TypeItemRoom item) {
    // The room files are numbered from 1 and the enum from 0, so house value 1 reads Room2.json.
    const auto room = engine::Assets::Require<RoomData>(
        fmt::format("Assets/_Ko19/Data/Room{}.json", static_cast<int>(house) + 1));
    return std::ssize(room->Items.at(static_cast<int>(item)).Levels);
}

class Quests : public StreamTest {
protected:
    void StartService() {
        Start();
        // Idle income would add coins with each step and spoil the exact sums that the tests
        // expect.
        Game().StopIdleIncome();
        AddQuestService(Scene());
        // The service becomes ready some frames after it is added. ASSERT_TRUE returns without a
        // value, so this helper and its callers have to be void.
        ASSERT_TRUE(StepUntil([] { return QuestManager::FindReady() != nullptr; }));
    }

    void StartWith(std::vector<QuestConfigEntry> quests) {
        // The file has to be in place before the service starts and loads it.
        WriteAsset(DataBuildPaths::QuestNormalAssetPath, engine::ToJson(QuestConfigList{quests}));
        StartService();
    }

    // This and Record dereference without a check: the service must have been added, and the id
    // must have a saved state.
    static QuestManager& Service() { return *QuestManager::Instance(); }
    static UserQuestState& Record(int id) { return *StaticVariables::FindQuestState(id); }
    // Only the event is sent. The gift itself is not handed out, so no coins or effects come into
    // the counts.
    static void ClaimGift(GiftType gift) {
        EventDispatcher::Instance().Dispatch(EventName::OnGiftClaimed, gift);
    }
};

} // namespace

TEST_F(Quests, SlotsFillInFileOrderPastBadIdsAndUnmetPreconditions) {
    // Id 0 and the second 1 are dropped, and 2 waits for 3, so the three slots go to 1, 3 and 4.
    StartWith({Done(0), Done(1), Done(1), Done(2, 3), Done(3), Done(4), Done(5)});
    EXPECT_THAT(StaticVariables::TaskProgress(), ElementsAre(1, 3, 4));
    // Quest 2 has its target met but holds no slot while 3 is unclaimed, so the claim is refused.
    EXPECT_FALSE(Service().TryClaim(2));

    EXPECT_TRUE(Service().TryClaim(3));
    EXPECT_FALSE(Service().TryClaim(3));
    // 2 is now free to come and gets the place before 5, because it stands earlier in the file.
    EXPECT_THAT(StaticVariables::TaskProgress(), ElementsAre(1, 4, 2));
    EXPECT_TRUE(Service().TryClaim(1));
    EXPECT_TRUE(Service().TryClaim(5));
    // Claiming 1 let 5 in, or its claim would have failed. Nothing is left in the file after that,
    // and 0 marks the empty slot.
    EXPECT_THAT(StaticVariables::TaskProgress(), ElementsAre(2, 4, 0));
}

TEST_F(Quests, CoinsCountEachWayAndARewardCountsForTheOtherQuests) {
    StartWith({Quest(1, IncreaseCoin, "100", 0, "30"), Quest(2, IncreaseCoin, "500"),
               Quest(3, ConsumeCoin, "40")});
    // A coin reward is multiplied by the income noted in the quest's record: 30 * 2.5 = 75.
    Record(1).gpsSnapshot = "2.5";
    StaticVariables::AddCoin(60);
    StaticVariables::AddCoin(-10);
    // A change event with an unchanged balance must count neither as a gain nor as spending.
    EventDispatcher::Instance().Dispatch(EventName::OnChangeCoin, StaticVariables::Coin());
    EXPECT_FALSE(Service().HasClaimableQuest());
    EXPECT_EQ(Record(3).progress, "10");

    StaticVariables::AddCoin(50);
    // 60 + 50 makes 110, but progress stops at the target. The 10 spent in between are not taken
    // off, as quest 2 shows below.
    EXPECT_EQ(Record(1).progress, "100");
    const BigInteger before = StaticVariables::Coin();
    ASSERT_TRUE(Service().TryClaim(1));
    EXPECT_EQ(StaticVariables::Coin() - before, 75);
    // With quest 1 gone, quest 2 is in the first slot. It counted the reward as well: 60 + 50 + 75
    // = 185.
    EXPECT_EQ(QuestManager::TryGetProgressRatio(Service().GetNormalActiveSlots()[0])->label,
              "185/500");
}

TEST_F(Quests, AmountsBeyondTheDecimalRangeSaturate) {
    StartWith({Quest(1, IncreaseCoin, "1e40", 0, "1e40"), Quest(2, ReachFollower, "1e20")});
    Record(1).gpsSnapshot = "1000";
    // Five coins must not be enough, which shows that the huge target has not wrapped round to
    // something small.
    StaticVariables::AddCoin(5);
    EXPECT_FALSE(Service().HasClaimableQuest());
    // 10^35 is less than the target of 1e40 and still reaches it, because both are cut to the same
    // greatest value. The reward of 1e40 * 1000 must get through the claim in the same way.
    StaticVariables::AddCoin(BigInteger::Pow(10, 35));
    StaticVariables::SetFollower(BigInteger::Pow(10, 35));
    EXPECT_TRUE(Service().TryClaim(1));
    EXPECT_TRUE(Service().TryClaim(2));
}

TEST_F(Quests, AGiftCompletesOnlyTheQuestsThatAskForIt) {
    StartWith({Quest(1, ClaimGiftMoney, ""), Quest(2, ClaimGiftMoney, "2"),
               Quest(3, ClaimDonateOrGift, "")});
    // An income gift is no money pack, so even quest 1, which names no particular gift, stays
    // open.
    ClaimGift(GiftType::X10Income);
    EXPECT_FALSE(Service().HasClaimableQuest());
    ClaimGift(GiftType::SmallMoneyPack);
    // An empty param1 takes the small pack, while "2" goes on waiting for the big one.
    EXPECT_TRUE(Service().IsQuestClaimable(1));
    EXPECT_FALSE(Service().IsQuestClaimable(2));
    ClaimGift(GiftType::BigMoneyPack);
    Service().NotifyDonateClaimed();
    EXPECT_TRUE(Service().IsQuestClaimable(2));
    // Quest 3 has by now seen three gifts and a donation, and none of them completes it.
    EXPECT_FALSE(Service().IsQuestClaimable(3));
}

TEST_F(Quests, BoostersHypeAndDonationsAreHeard) {
    StartWith({Quest(1, ActivateX2Boost, ""), Quest(2, ActivateAutoClick, ""),
               Quest(3, HypeCount, "0"), Quest(4, ClaimDonate, "2")});
    Game().SetAdsBoostActive(true);
    // This claim also frees the slot that quest 4 needs, as only three quests are active at a
    // time.
    EXPECT_TRUE(Service().TryClaim(1));
    Service().NotifyDonateClaimed();
    // One donation of two is not enough. Quest 3 is not done either: unlike a follower target, a
    // hype count of 0 still asks for one hype.
    EXPECT_FALSE(Service().HasClaimableQuest());
    Service().NotifyDonateClaimed();
    Game().SetAutoClickActive(true);
    TheIdol().SetIdolState(IdolState::Hype);
    for (const int id : {2, 3, 4}) {
        EXPECT_TRUE(Service().TryClaim(id)) << id;
    }
}

TEST_F(Quests, LevelsAreThoseThatThePlayerSeesAndAHouseLeftBehindIsFinished) {
    StartWith({Quest(1, UpgradeRoomItem, "1_0_0", 0, "0", "3"),
               Quest(2, UpgradeRoomItem, "1_0_1", 0, "0", "60"),
               Quest(3, UnlockHouse, "1", 0, "2.4")});
    // The no-break space keeps the number on the same line as the word before it.
    EXPECT_EQ(Service().GetTaskUiData(1, engine::Color::Hex(0xFF8D28)).content,
              "Upgrade <color=#FF8D28>Sofa</color> to level\u00A0<color=#FF8D28>3</color>");
    // Saved levels count from 0 and shown ones from 1: a saved 1 is level 2 to the player, and
    // only a saved 2 is the level 3 that the quest asks for.
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 1);
    EXPECT_FALSE(Service().HasClaimableQuest());
    StaticVariables::SetItemRoomLevel(TypeItemRoom::Item1, 2);
    EXPECT_TRUE(Service().TryClaim(1));

    // House 1 is now behind the player, so quest 2 counts as done although its item never came
    // near level 60. The "1" of quest 3 is a house index from 0 and so means House2.
    StaticVariables::SetHouseTypeCurrent(HouseType::House2);
    Service().NotifyHouseChanged();
    EXPECT_TRUE(Service().TryClaim(2));
    EXPECT_TRUE(Service().TryClaim(3));
    // The reward of 2.4 ends up as a whole number of tickets.
    EXPECT_EQ(StaticVariables::Ticket(), 3);
}

TEST_F(Quests, ABrokenFileLeavesTheServiceOff) {
    WriteAsset(DataBuildPaths::QuestNormalAssetPath, "{\"items\": [");
    // StartService cannot be used here, since it waits for a readiness that never comes.
    Start();
    AddQuestService(Scene());
    StepSeconds(1);
    EXPECT_FALSE(Service().IsReady());
    EXPECT_GT(TakeErrors("[QuestConfigLoader] Parse failed"), 0);
    EXPECT_TRUE(HasLogged("[QuestManager] Config not ready."));
}

TEST_F(Quests, AClaimedRowIsReplacedInItsPlaceAndTheOthersStay) {
    StartWith({Done(1), Done(2), Done(3), Done(4)});
    // The popup must be registered before GetPopup asks for it by its id.
    ZORTool::UI::BasePopupSO::SetResourceDataList(
        {{PopupId::TaskPopup, BuildTaskPopup, PopupRole::Overlay}});
    auto& list = *AddPopupManager(Scene()).GetPopup<TaskPopup>(PopupId::TaskPopup);
    const auto shownIds = [&] {
        return std::vector{list._taskUI[0]->TaskIndex, list._taskUI[1]->TaskIndex,
                           list._taskUI[2]->TaskIndex};
    };
    list.Show(false);
    // Held through all that follows, since a row is refilled with the next quest and not replaced
    // by another object.
    const engine::Object& row = list._taskUI[1]->Owner();
    const engine::Vec2 home = row.GetTransform().Position();

    // The second press comes while quest 4, which could be claimed, is sliding in.
    list.OnClickClaim(1);
    StepSeconds(0.4);
    // The new quest slides in from the left, and the press that follows must not claim it on the
    // way.
    EXPECT_LT(row.GetTransform().Position().x, home.x);
    list.OnClickClaim(1);
    StepSeconds(0.4);
    EXPECT_THAT(shownIds(), ElementsAre(1, 4, 3));

    // Quest 4 is claimed now that it has arrived. No quest is left to follow it, and the claimed
    // row leaves to the right.
    list.OnClickClaim(1);
    StepSeconds(0.15);
    EXPECT_GT(row.GetTransform().Position().x, home.x);
    // Closing in the middle of the slide must not leave the row displaced or faded when the list
    // opens again. The emptied row shows id 0.
    list.Hide(false);
    list.Show(false);
    EXPECT_THAT(shownIds(), ElementsAre(1, 0, 3));
    EXPECT_EQ(row.GetTransform().Position(), home);
    EXPECT_EQ(row.Get<engine::CanvasGroup>()->Alpha(), 1.0f);
}

// The game's own sheet.

TEST_F(Quests, TheSheetIsFourChainsOfWhichOnlyOneAsksForOffers) {
    StartService();
    std::map<int, int> chainOf;
    std::set<int> preconditions;
    std::set<int> chainsWithOffers;
    std::set<int> types;
    for (const QuestConfigEntry& quest : QuestConfigLoader::GetNormalAll()) {
        const bool isFirst = quest.preconditionId == 0;
        // An id that turns up twice would mean a chain that forks. First quests all have
        // precondition 0 and would collide, so each goes in under its own negative id: quest 5
        // becomes -5.
        ASSERT_TRUE(preconditions.insert(isFirst ? -quest.id : quest.preconditionId).second)
            << quest.id;
        // The lookup throws if a quest stands above its precondition, so the sheet has to list
        // each chain in order.
        chainOf[quest.id] = isFirst ? quest.id : chainOf.at(quest.preconditionId);
        types.insert(quest.conditionType);

        const bool isGift = quest.Type() == ClaimGiftMoney || quest.Type() == ClaimGiftBuff;
        if (isGift) {
            EXPECT_THAT(quest.param1, testing::AnyOf("1", "2", "6")) << quest.id;
        }
        // The money gift "1" is not counted as an offer and may appear in each chain.
        const bool isFreeGift = quest.Type() == ClaimGiftMoney && quest.param1 == "1";
        if ((isGift && !isFreeGift) || quest.Type() == ActivateX2Boost ||
            quest.Type() == ActivateAutoClick) {
            chainsWithOffers.insert(chainOf[quest.id]);
        }
    }
    // Negative entries are the first quests, one for each chain.
    EXPECT_EQ(std::ranges::count_if(preconditions, [](int id) { return id < 0; }), 4);
    EXPECT_EQ(chainsWithOffers.size(), 1u);
    // The set is sorted, so the types are listed in rising order. Type 11 does not occur in the
    // sheet.
    EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15));
}

TEST_F(Quests, TheSheetsTargetsAreAllWithinTheTables) {
    StartService();
    // The last house and the highest closet level open as much as a player can ever have. A closet
    // target still locked then could never be completed.
    StaticVariables::SetHouseTypeCurrent(HouseType::House6);
    StaticVariables::SetClosetLevel(ClosetService::MaxLevel());
    for (const QuestConfigEntry& quest : QuestConfigLoader::GetNormalAll()) {
        if (quest.Type() != UnlockRoomItem && quest.Type() != UpgradeRoomItem) {
            continue;
        }
        const QuestProductionTarget target = QuestProductionTargetParser::TryParse(quest.param1);
        // A param2 of 0 stands for a quest without a level and is checked as level 1.
        const int level = std::max(std::stoi(quest.param2), 1);
        ASSERT_TRUE(target.IsValid) << quest.id;
        if (target.Kind == QuestProductionKind::Skill) {
            EXPECT_LE(level,
                      std::ssize(DataManager::GetSkillItemData(target.ClosetOrSkillId).Levels))
                << quest.id;
        } else if (target.Kind == QuestProductionKind::Closet) {
            EXPECT_TRUE(QuestProductionTargetParser::IsUnlocked(target)) << quest.id;
            EXPECT_LE(level, ClosetService::MaxLevel()) << quest.id;
        } else {
            EXPECT_LE(level, LevelCount(target.House, target.Item)) << quest.id;
        }
    }
}
