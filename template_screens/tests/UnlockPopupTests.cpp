// The item-unlock and suggest popups on the real screen manager with their shipped view
// templates, the template's item table and inventory, and an ad facade whose readiness the test
// decides (a rewarded ad it shows pays at once).
#include "template_screens/unlock/QentroItemUnlockPopupPresenter.h"
#include "template_screens/unlock/QentroSuggestPopupPresenter.h"

#include "engine/types/TypeRegistry.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template_screens/tests/PopupsFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

using Status = game_template::QentroItemData::Status;

// A game's suggest popup: the reward is its own.
class GrantingSuggestPopup final : public QentroSuggestPopupPresenter {
public:
    using QentroSuggestPopupPresenter::QentroSuggestPopupPresenter;
    // Records the item's name in place of a real reward. One entry in the list means one
    // successful claim, and it also shows that the opener's model is readable at that moment.
    void OnClaimSuccess() override { claimed.push_back(PopupModel->ItemName); }
    std::vector<std::string> claimed;
};

class UnlockPopupTests : public testing::PopupsFixture {
protected:
    void SetUp() override {
        // The popup type and its base are registered before the popups start, so the type is known
        // by the time the screen manager is asked to open it.
        engine::TypeRegistry::Global()
            .Module("template_screens_tests")
            .Class<GrantingSuggestPopup>("GrantingSuggestPopup", "Test.GrantingSuggestPopup")
            .Base<QentroSuggestPopupPresenter>();
        StartPopups();
        inventory = Get<game_template::QentroInventoryDataController>();
    }
    // The item id is all the popup is given; the picture comes from the item table.
    std::shared_ptr<QentroItemUnlockPopupPresenter> OpenUnlock(const std::string& id) {
        return OpenWith<QentroItemUnlockPopupPresenter>(std::make_shared<QentroItemUnlockPopupModel>(QentroItemUnlockPopupModel{id}));
    }
    Status StatusOf(const std::string& id) { return inventory->GetItemData(id, Status::Locked)->CurrentStatus; }

    std::shared_ptr<game_template::QentroInventoryDataController> inventory;
};

TEST_F(UnlockPopupTests, GetWithAReadyAdOwnsTheItemAndClosesWithoutOneTheButtonStaysOff) {
    // Starting from an explicit Locked makes the later Owned the work of the ad alone.
    inventory->UpdateStatusItemData("outfit_sport", Status::Locked);
    auto popup = OpenUnlock("outfit_sport");
    auto* view = popup->GetView();
    EXPECT_EQ(view->imgItem.Get()->SpriteKey(), "Sprites/Icons/shirt-sport");
    auto* get = view->btnGet.Get();
    EXPECT_FALSE(get->Interactable());
    TapButton(get);
    // The handler is called directly as well, since a button that is off may swallow the tap. The
    // handler must check for a ready ad itself, or this call would request one.
    popup->OnClickGet();
    EXPECT_TRUE(facade->rewarded.empty()) << "no ad is asked for before one is ready";
    EXPECT_EQ(StatusOf("outfit_sport"), Status::Locked);

    facade->readyPlaces = {"unlock"};
    // The popup is already open when the ad becomes ready, so the button has to notice the change
    // while frames run.
    runtime.StepFrames(2);
    EXPECT_TRUE(get->Interactable());
    TapButton(get);
    EXPECT_EQ(facade->rewarded, std::vector<std::string>{"unlock"});
    // The facade pays within the tap, so the item is owned without another frame. Closing takes
    // frames, hence the wait below.
    EXPECT_EQ(StatusOf("outfit_sport"), Status::Owned);
    EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));
}

TEST_F(UnlockPopupTests, SkipClosesAndHomeOpensTheSimpleHomeWithoutClosingThePopup) {
    auto popup = OpenUnlock("outfit_party");
    TapButton(popup->GetView()->btnSkip.Get());
    EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));

    // Skip closed the first popup, so a second one is opened and `popup` now refers to that.
    popup = OpenUnlock("outfit_party");
    TapButton(popup->GetView()->btnHome.Get());
    EXPECT_EQ(ActiveScreen(), "QentroHomeSimpleScreenPresenter");
    EXPECT_NE(popup->GetScreenStatus(), screens::ScreenStatus::Closed) << "the presenter does not close it";
    // Covers both ways out: neither Skip nor Home asks for an ad.
    EXPECT_TRUE(facade->rewarded.empty());
}

TEST_F(UnlockPopupTests, AnUnknownItemFailsTheOpeningWithALoggedError) {
    testkit::LogCapture log;
    auto open = manager->OpenScreen<QentroItemUnlockPopupPresenter, QentroItemUnlockPopupModel>(
        std::make_shared<QentroItemUnlockPopupModel>(QentroItemUnlockPopupModel{"no_such_item"}));
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    EXPECT_ANY_THROW(open.GetResult());
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "no item no_such_item in the item table"));
    // The failed opening must not leave a record for an id that the item table doesn't know.
    EXPECT_FALSE(inventory->HasItem("no_such_item"));
}

TEST_F(UnlockPopupTests, SuggestShowsTheOpenersItemClaimsBehindTheSuggestAdAndStaysOpenUntilClosed) {
    // The model's first value is the picture key and its second the name, and both are compared
    // with the view below.
    auto open = manager->OpenScreen<GrantingSuggestPopup, QentroSuggestPopupModel>(
        std::make_shared<QentroSuggestPopupModel>(QentroSuggestPopupModel{"Sprites/Icons/crown", "Royal"}));
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    auto popup = open.GetResult();
    runtime.StepFrames(3);
    auto* view = popup->GetView();
    EXPECT_EQ(view->ItemName(), "Royal");
    ASSERT_NE(view->ItemIcon(), nullptr);
    EXPECT_EQ(view->ItemIcon()->key, "Sprites/Icons/crown");

    // The test marks no place as ready, and the claim still goes through: this popup asks for its
    // ad without the wait that the unlock popup's button has.
    TapButton(view->ButtonClaim());
    EXPECT_EQ(facade->rewarded, std::vector<std::string>{"Suggest"});
    EXPECT_EQ(popup->claimed, std::vector<std::string>{"Royal"});
    // Claiming leaves the popup open, where a paid ad closes the unlock popup. Only the close
    // button ends it here.
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    TapButton(view->ButtonClose());
    EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));
}

} // namespace
} // namespace template_screens
