/*
 * Buys products from a simulated store and checks that each purchase ends once, pays out once and
 * is reported. OpenStore stands for a new launch: it replaces the store and the manager, while
 * saved data and unfinished orders remain. Buy collects the endings of one purchase, and the tests
 * compare them with the tickets, the store's confirmations and the journal. An order that was not
 * confirmed comes back at the next OpenStore, and most of the failure tests rest on that.
 */
#include "data/save/StaticVariables.h"
#include "desktop/store/DesktopStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Device.h"
#include "engine/ui/Pointers.h"
#include "foundation/events/EventDispatcher.h"
#include "services/ServicesTest.h"
#include "services/store/IAPManager.h"
#include "services/store/OldPriceLabel.h"
#include "services/store/TvkIapTracking.h"
#include "support/FullDisk.h"
#include "support/Gestures.h"

using desktop::Journal;
using desktop::Settings;
using engine::Decimal;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps each pause and resume in order, so a test can see that the store's dialog stops the game
// and lets it go again.
class PauseWatcher final : public engine::Component {
public:
    std::vector<bool> heard;

private:
    void OnPause(bool isPaused) override { heard.push_back(isPaused); }
};

class StoreTest : public ServicesTest {
protected:
    // Without the dialog a purchase goes through unattended; the one test that needs it turns it
    // back on.
    StoreTest() { Settings::Set("store.dialog", "false"); }

    // As a new launch would: the store and the service know only what was kept.
    void OpenStore() {
        if (store) {
            store->Owner().Destroy();
            StepFrames();
        }
        // The new store must be in place before the manager is created, or the manager would work
        // with the old one.
        platform::Service<platform::Store>::Install<desktop::DesktopStore>();
        store = NewObject().Add<IAPManager>();
        // Gives the store time to connect and to hand over the orders left from before.
        StepSeconds(2);
    }

    // Both endings go into one list, a success as "success" and a failure as its reason, so a
    // purchase that ended twice would show two entries.
    void Begin(std::string_view productId) {
        const auto succeed = [this] { results.emplace_back("success"); };
        const auto fail = [this](const std::string& reason) { results.push_back(reason); };
        // This entry takes any product id.
        store->BuyClosetOutfit(productId, engine::Callback<>::Unowned(succeed),
                               IAPManager::FailCallback::Unowned(fail));
    }

    // How the purchase ended, each time that it did.
    Texts Buy(std::string_view productId) {
        Begin(productId);
        StepSeconds(2);
        // The list is emptied on the way out, so each call returns its own endings.
        return std::exchange(results, {});
    }

    void Press(std::string_view name) {
        // A dialog that was just asked for needs a frame before its buttons can be found.
        StepFrames();
        for (const engine::Pressable& pressable : engine::Pointers::Pressables()) {
            if (pressable.object->Name() == name) {
                gestures::Tap(pressable.screenPoint);
                StepSeconds(2);
                return;
            }
        }
        FAIL() << name << " cannot be pressed";
    }

    engine::Ref<IAPManager> store;
    Texts results;
};

TEST_F(StoreTest, SellsAPackThroughTheDialogAndReportsIt) {
    Settings::Set("store.dialog", "true");
    LogIn();
    OpenStore();
    const auto& watcher = NewObject().Add<PauseWatcher>();

    Begin("pack_2");
    Press("StoreCancel");
    Begin("pack_2");
    // The first purchase is still waiting in its dialog, so this one is turned away at once and
    // the button below belongs to pack_2.
    Begin("pack_1");
    Press("StoreBuy");

    EXPECT_THAT(results, ElementsAre("UserCancelled", "purchase_in_flight", "success"));
    EXPECT_EQ(StaticVariables::Ticket(), 15);
    EXPECT_THAT(watcher.heard, ElementsAre(true, false, true, false));
    // The four reports belong to the two purchases that reached the dialog; the one turned away
    // adds none.
    EXPECT_THAT(Values(BackendEvents("iap_progress"), "status"),
                testing::UnorderedElementsAre("-1", "4", "-1", "8"));
    EXPECT_THAT(Values(Journal::Events("appsflyer", "af_purchase"), "af_revenue"),
                ElementsAre("1.99"));
    EXPECT_EQ(Journal::Calls("backend", "purchase").size(), 1U);
}

TEST_F(StoreTest, EveryFailureEndsThePurchaseOnceWithItsReason) {
    // Just the first connection fails. The manager must then refuse purchases and prices, and the
    // next OpenStore works.
    Settings::Set("store.connect", R"(["fail"])");
    OpenStore();
    EXPECT_EQ(TakeErrors("[IAP] Initialize failed."), 1);
    EXPECT_THAT(Buy("pack_1"), ElementsAre("store_not_ready"));
    EXPECT_FALSE(store->TryGetRemoveAdsLocalizedPrice());

    OpenStore();
    EXPECT_THAT(Buy("pack_9"), ElementsAre("product_not_found"));
    // One purchase fails with the usual reason and the next with a code that has no name, which
    // must still give the caller a reason.
    Settings::Set("store.purchase", R"(["fail", {"result": "fail", "code": -1}])");
    EXPECT_THAT(Buy("pack_1"), ElementsAre("PaymentDeclined"));
    EXPECT_THAT(Buy("pack_1"), ElementsAre("unknown"));
    // Here the call into the store throws. The manager has to turn that into an ordinary ending
    // and a logged error.
    Settings::Set("store.begin", R"([{"result": "fail", "error": "No billing"}])");
    EXPECT_THAT(Buy("pack_1"), ElementsAre("purchase_exception"));
    EXPECT_EQ(TakeErrors("No billing"), 1);

    EXPECT_EQ(StaticVariables::Ticket(), 0);
    // The scripted failures are used up, so this also shows that none of them left a purchase in
    // flight.
    EXPECT_THAT(Buy("pack_1"), ElementsAre("success"));
}

TEST_F(StoreTest, AnOrderThatComesBackIsPaidOutOnce) {
    OpenStore();
    // The tickets are paid out before the confirmation fails, so the store offers the order again.
    // The second launch must confirm it without paying: two confirmations, but still 5 tickets.
    Settings::Set("store.confirm", R"(["fail"])");
    EXPECT_THAT(Buy("pack_1"), ElementsAre("success"));

    OpenStore();
    EXPECT_EQ(Journal::Calls("store", "confirm").size(), 2U);
    EXPECT_EQ(StaticVariables::Ticket(), 5);

    // The pack adds 5 to a number with room for 1, and the total must stop at the limit instead of
    // overflowing.
    StaticVariables::SetTicket(INT_MAX - 1);
    EXPECT_THAT(Buy("pack_1"), ElementsAre("success"));
    EXPECT_EQ(StaticVariables::Ticket(), INT_MAX);
}

TEST_F(StoreTest, AnOrderWithoutAKeyEndsThePurchaseAndIsDeliveredLater) {
    Settings::Set("store.orderIds", "false");
    LogIn();
    OpenStore();
    // Without a key an order cannot be told from one already paid, so no tickets are given. It is
    // left unconfirmed, which keeps it with the store for later.
    EXPECT_THAT(Buy("pack_1"), ElementsAre("purchase_not_granted"));
    // The bundle's ad removal comes at once, but its tickets are still owed.
    EXPECT_THAT(Buy("remove_ads_ticket"), ElementsAre("purchase_not_granted"));
    EXPECT_EQ(TakeErrors("[IAP] Missing transaction key"), 2);
    EXPECT_TRUE(StaticVariables::IsRemoveAds());
    EXPECT_EQ(StaticVariables::Ticket(), 0);
    EXPECT_THAT(Journal::Calls("store", "confirm"), IsEmpty());
    EXPECT_THAT(Values(BackendEvents("iap_progress"), "status"),
                testing::UnorderedElementsAre("-1", "7", "-1", "7"));

    Settings::Set("store.orderIds", "true");
    OpenStore();
    // Both orders are now delivered: 5 tickets for the pack and 15 for the bundle.
    EXPECT_EQ(StaticVariables::Ticket(), 20);
}

TEST_F(StoreTest, AFailedGrantIsRolledBackAndDeliveredLater) {
    OpenStore();
    EventDispatcher::Instance().AddListener(EventName::OnChangeTicket,
                                            {store.Get(), [](EventName, const EventData&) {
                                                 // The condition lets the rollback through: setting
                                                 // the tickets back to 0 raises the same event and
                                                 // must not throw again.
                                                 if (StaticVariables::Ticket() > 0) {
                                                     throw std::runtime_error("Broken counter");
                                                 }
                                             }});
    EXPECT_THAT(Buy("pack_3"), ElementsAre("purchase_not_granted"));
    EXPECT_EQ(TakeErrors("Broken counter") + TakeErrors("Failed to persist ticket grant"), 2);
    // Loading again shows that the saved data, and not just the value in memory, is back at 0.
    StaticVariables::Load();
    EXPECT_EQ(StaticVariables::Ticket(), 0);

    // The listener belongs to the old manager and goes with it, so this delivery is not disturbed.
    OpenStore();
    EXPECT_EQ(StaticVariables::Ticket(), 35);
}

TEST_F(StoreTest, TicketsThatTheDiskRefusesStayOwed) {
    OpenStore();
    std::optional<FullDisk> fullDisk;
    const auto fillDisk = [&](EventName, const EventData&) {
        // The disk fills up as the tickets change, after the grant has begun and before it is
        // saved. The rollback raises the event again, hence the check.
        if (!fullDisk) {
            fullDisk.emplace();
        }
    };
    EventDispatcher::Instance().AddListener(EventName::OnChangeTicket, {store.Get(), fillDisk});
    const Texts ending = Buy("pack_3");
    // The disk is freed before the checks, and the later delivery needs it to save the tickets.
    fullDisk.reset();
    EXPECT_THAT(ending, ElementsAre("purchase_not_granted"));
    EXPECT_GE(TakeErrors("Progress cannot be saved"), 1);
    EXPECT_EQ(TakeErrors("Failed to persist ticket grant"), 1);
    EXPECT_EQ(StaticVariables::Ticket(), 0);
    EXPECT_THAT(Journal::Calls("store", "confirm"), IsEmpty());

    OpenStore();
    EXPECT_EQ(StaticVariables::Ticket(), 35);
}

TEST_F(StoreTest, RestoringBringsBackAdRemovalAndOutfitsButNoTickets) {
    OpenStore();
    for (const char* productId : {"remove_ads_ticket", "pack_1", "outfit_fairy"}) {
        EXPECT_THAT(Buy(productId), ElementsAre("success")) << productId;
    }
    // Ad removal is cleared by its own call besides the reset, so that the restore starts with
    // nothing owned.
    StaticVariables::SetIsRemoveAds(false);
    StaticVariables::ResetData();
    ASSERT_FALSE(StaticVariables::IsRemoveAds());

    store->RestorePurchases({});
    StepSeconds(2);
    EXPECT_TRUE(StaticVariables::IsRemoveAds());
    EXPECT_TRUE(StaticVariables::IsClosetIdUnlocked(TypeCloset::Closet_21));
    EXPECT_EQ(StaticVariables::Ticket(), 0);

    // The restored ad removal makes this a success without going to the store, so the purchase
    // calls stay at the three made above.
    EXPECT_THAT(Buy("remove_ads"), ElementsAre("success"));
    EXPECT_EQ(Journal::Calls("store", "purchase").size(), 3U);
}

TEST_F(StoreTest, ADeferredOrderIsGrantedOnlyOnceItIsPaid) {
    Settings::Set("store.deferred", "true");
    OpenStore();
    EXPECT_THAT(Buy("remove_ads"), ElementsAre("ExistingPurchasePending"));
    // A new launch meets the order while it is still unpaid and must go on waiting.
    OpenStore();
    EXPECT_FALSE(StaticVariables::IsRemoveAds());

    Settings::Set("store.deferred", "false");
    OpenStore();
    EXPECT_TRUE(StaticVariables::IsRemoveAds());
}

TEST_F(StoreTest, TheBackendHearsOfASaleUntilItHasAcceptedIt) {
    LogIn();
    // The first report fails, the second is accepted and the third is not sent, since the
    // acceptance is kept in the prefs. That makes two backend calls for three attempts, while
    // AppsFlyer hears of each one.
    Settings::Set("backend.purchase", R"(["fail"])");
    const platform::Product product{{"pack_1"}, "", {{"1,99 €", Decimal::Scaled(199, 2), "EUR"}}};
    platform::Order order;
    // The receipt has text before its JSON and blanks around the token, so it cannot be parsed as
    // it stands.
    order.receipt = R"(signed {"purchaseToken" : " abc "})";
    for (int attempt = 0; attempt < 3; ++attempt) {
        TvkIapTracking::VerifyAndTrackRevenue(product, order, "Pack 1");
        StepSeconds(1);
    }
    EXPECT_EQ(TakeErrors("Simulated failure"), 1);
    EXPECT_EQ(Journal::Calls("backend", "purchase").size(), 2U);
    EXPECT_EQ(engine::Prefs::GetInt("ko19_iap_tvk_tx_418632AA"), 1);
    EXPECT_THAT(Values(Journal::Events("appsflyer"), "af_revenue"),
                ElementsAre("1.59", "1.59", "1.59"));
}

TEST(OldPriceLabelTest, ReplacesTheWholeNumberAndKeepsTheRest) {
    // A number that the device's language can read as the price keeps its style, so 1,99 € becomes
    // 3,98 € in German. One that it reads differently, such as 1.990 ₫ in English, gives way to a
    // plain number. In "30 days: $3" it is the 3 that matches the price, so the 30 stays. With no
    // number in the text, the currency code and the price are written instead.
    const struct {
        const char* language;
        const char* text;
        const char* price;
        const char* scaled;
        const char* label;
    } cases[] = {
        {"en", "$1.99", "1.99", "3.98", "$3.98"},
        {"de", "1,99 €", "1.99", "3.98", "3,98 €"},
        {"de", "5,00 €", "5", "7.5", "7,50 €"},
        {"en", "5,00 €", "5", "7.5", "7.5 €"},
        {"en", "1.990 ₫", "1990", "3980", "3980 ₫"},
        {"vi", "1.990.000 ₫", "1990000", "3980000", "3980000 ₫"},
        {"ru", "1\u00A0990,00 ₽", "1990", "3980", "3\u00A0980,00 ₽"},
        {"en", "30 days: $3", "3", "6", "30 days: $6"},
        {"en", " ", "2", "3.0", "EUR 3"},
    };
    for (const auto& [language, text, price, scaled, label] : cases) {
        // The language decides how the number in the text is read, so it is set before each call.
        engine::Device::Override().language = language;
        EXPECT_EQ(
            FormatScaledLocalizedPrice(text, Decimal::Parse(price), Decimal::Parse(scaled), "EUR"),
            label);
    }
}

} // namespace
