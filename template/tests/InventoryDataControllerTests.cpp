/*
 * Tests how the inventory controller changes a currency balance: the cap, the refusal below zero,
 * the signals and the behaviour near the integer limits. Listen turns each currency signal into a
 * line of text in `heard`, in the order of firing, so one comparison covers content and order
 * together. Coin gives the live record, through which tests set up a balance before calling Add or
 * PayCurrency. Start comes before these helpers, since they resolve their objects through Get.
 */
#include "datatables/reader/InvalidDataException.h"
#include "foundation/signals/SignalBus.h"
#include "platform/prefs/PreferenceStore.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroInventoryData.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"
#include "template/signals/OnNotEnoughCurrencySignal.h"
#include "template/signals/OnUpdateCurrencySignal.h"
#include "template/tables/QentroCurrencyBlueprint.h"
#include "template/tables/QentroItemBlueprint.h"
#include "template/tables/QentroShopBlueprint.h"
#include "template/tests/ProfileFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace game_template {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

class InventoryDataControllerTests : public testing::ProfileFixture {
protected:
    void Listen() {
        auto bus = Get<foundation::SignalBus>();
        using Bus = foundation::SignalBus;
        // The subscriptions are scoped, so they are kept in a member; as temporaries they would
        // end before a signal is fired.
        subscriptions.push_back(bus->SubscribeScoped<OnNotEnoughCurrencySignal>(
            Bus::Callback<OnNotEnoughCurrencySignal>([this](const OnNotEnoughCurrencySignal& signal) {
                heard.push_back("not enough " + signal.Id);
            })));
        subscriptions.push_back(bus->SubscribeScoped<OnUpdateCurrencySignal>(
            Bus::Callback<OnUpdateCurrencySignal>([this](const OnUpdateCurrencySignal& signal) {
                // The new balance is stored before anyone hears of it.
                heard.push_back("update " + signal.Id + " " + std::to_string(signal.Amount) + " " +
                                std::to_string(signal.FinalValue) + " stored " +
                                std::to_string(Get<QentroInventoryDataController>()->GetCurrencyValue(signal.Id)));
            })));
        subscriptions.push_back(bus->SubscribeScoped<OnFinishCurrencyAnimationSignal>(
            Bus::Callback<OnFinishCurrencyAnimationSignal>([this](const OnFinishCurrencyAnimationSignal& signal) {
                heard.push_back("finish " + signal.Id + " " + std::to_string(signal.Amount) + " " +
                                std::to_string(signal.FinalValue));
            })));
    }
    // Reads the result right away, which works because the change completes within the call.
    bool Add(int value) {
        auto change = Get<QentroInventoryDataController>()->AddCurrency(value, "Coin");
        EXPECT_TRUE(change.IsCompleted()) << "without a start rect nothing waits";
        return change.GetResult();
    }
    // Returns the stored record, not a copy: writing to Value or MaxValue changes what the next
    // AddCurrency works with.
    std::shared_ptr<QentroCurrencyData> Coin() { return Get<QentroInventoryDataController>()->GetCurrencyData("Coin"); }

    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> heard;
};

TEST_F(InventoryDataControllerTests, ACurrencyChangeIsCappedRefusedBelowZeroAndAnnounced) {
    Start();
    Listen();
    auto coin = Coin();
    EXPECT_EQ(coin->MaxValue, Get<QentroCurrencyBlueprint>()->GetDataById("Coin").Max) << "the table's cap";
    // Lowered only after the table's cap has been compared, to give the cases below round numbers.
    coin->MaxValue = 100;
    struct Case {
        int balance;
        int adding;
        bool accepted;
        std::vector<std::string> heard;
        int value;
        int totalEarned;
    };
    // The signals and TotalEarned carry the change that took effect, not the one asked for: 95 +
    // 10 is cut to 100, so both say 5. For 120 + 1 the balance drops to 100, the change is -20,
    // and TotalEarned stays 0 because a loss is not earned. Adding 0 is accepted and still
    // announced, while 30 - 31 would give -1 and is refused with one signal.
    const std::vector<Case> cases = {
        {30, -31, false, {"not enough Coin"}, 30, 0},
        {30, -30, true, {"update Coin -30 0 stored 0", "finish Coin -30 0"}, 0, 0},
        {95, 10, true, {"update Coin 5 100 stored 100", "finish Coin 5 100"}, 100, 5},
        {40, 0, true, {"update Coin 0 40 stored 40", "finish Coin 0 40"}, 40, 0},
        // A balance stored above its cap is brought down to it by the next change.
        {120, 1, true, {"update Coin -20 100 stored 100", "finish Coin -20 100"}, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.adding));
        // Balance, total and heard lines are set anew for each case, so the cases don't depend on
        // their order; the cap of 100 stays.
        coin->Value = c.balance;
        coin->TotalEarned = 0;
        heard.clear();
        EXPECT_EQ(Add(c.adding), c.accepted);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(coin->Value, c.value);
        EXPECT_EQ(coin->TotalEarned, c.totalEarned);
    }
}

TEST_F(InventoryDataControllerTests, GainsAndPaymentsSumUpAndANegativePaymentIsRefused) {
    Start();
    Listen();
    auto inventory = Get<QentroInventoryDataController>();
    EXPECT_TRUE(Add(50));
    EXPECT_TRUE(Add(30));
    EXPECT_TRUE(inventory->PayCurrency(20, "Coin"));
    EXPECT_EQ(Coin()->Value, 60);
    // 50 + 30; the payment of 20 lowers the balance to 60 but not the total.
    EXPECT_EQ(Coin()->TotalEarned, 80);
    heard.clear();
    EXPECT_FALSE(inventory->PayCurrency(-1000, "Coin")) << "a negative payment would be a gain";
    EXPECT_FALSE(inventory->PayCurrency(61, "Coin"));
    // One entry for two refusals: the negative payment is turned down silently, and just the 61
    // against a balance of 60 is announced.
    EXPECT_EQ(heard, std::vector<std::string>{"not enough Coin"});
    EXPECT_EQ(Coin()->Value, 60);
}

TEST_F(InventoryDataControllerTests, SumsTakeSixtyFourBitsSoALargeGainIsCappedNotWrapped) {
    Start();
    Listen();
    auto coin = Coin();
    coin->MaxValue = kIntMax; // no cap
    coin->Value = kIntMax - 5;
    coin->TotalEarned = kIntMax - 5;
    // In 32 bits the sum wraps negative and the gain is refused as "not enough".
    EXPECT_TRUE(Add(kIntMax));
    EXPECT_EQ(coin->Value, kIntMax);
    EXPECT_EQ(coin->TotalEarned, kIntMax) << "held at the top, not wrapped";
    // Only 5 fit under the cap, so 5 is announced although the gain asked for was far larger. The
    // same 5 takes TotalEarned from its preset exactly to the maximum.
    EXPECT_EQ(heard.front(), "update Coin 5 " + std::to_string(kIntMax) + " stored " + std::to_string(kIntMax));
    coin->Value = 10;
    // The other extreme: 10 plus the smallest int is far below zero, so it is refused and the
    // balance stays untouched.
    EXPECT_FALSE(Add(std::numeric_limits<int>::min()));
    EXPECT_EQ(coin->Value, 10);
}

TEST_F(InventoryDataControllerTests, ACurrencyOutsideTheTableFailsAndIsNotCreated) {
    Start();
    auto inventory = Get<QentroInventoryDataController>();
    try {
        // Caught by hand instead of with EXPECT_THROW, because the message has to name both the
        // table and the id.
        inventory->GetCurrencyValue("Gem");
        FAIL() << "no error";
    } catch (const datatables::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Blueprint QentroCurrencyBlueprint doesn't contain Id Gem");
    }
    // Looking up an unknown id must not leave an empty record behind, which would otherwise be
    // part of the profile.
    EXPECT_FALSE(Get<QentroInventoryData>()->IDToCurrencyData.ContainsKey("Gem"));
}

} // namespace
} // namespace game_template
