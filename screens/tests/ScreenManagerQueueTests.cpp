// Queued popups on the real screen manager: they wait for their screen to be the active one.
#include "screens/manager/ScreenHelper.h"
#include "screens/queue/GameQueueActionContext.h"
#include "screens/tests/ScreenManagerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screens::managertest {
// Named, not anonymous: the manager's templates are instantiated with these types.
namespace queuetest {

struct OfferModel {
    std::string offer;
};
struct OtherModel {};

class OfferPopupPresenter final : public Counted<BasePopupPresenter<TestScreenView, OfferModel>> {
public:
    using Counted::Counted;
    engine::Task<void> BindData(std::shared_ptr<OfferModel> model) override {
        offers.push_back(model->offer);
        co_return;
    }
    std::vector<std::string> offers;
};

class ScreenManagerQueueTest : public ScreenManagerFixture {
protected:
    ScreenManagerQueueTest() : ScreenManagerFixture(Fixtures(), true) {
        engine::TypeRegistry::Global()
            .Module("screens-queue-tests")
            .Class<OfferPopupPresenter>("OfferPopupPresenter", "Tests.OfferPopupPresenter")
            .Attribute(PopupInfoAttribute("Views/RewardPopup"));
        LoadScene();
        context = project->Resolve<GameQueueActionContext>();
    }

    std::shared_ptr<GameQueueActionContext> context;
};

TEST_F(ScreenManagerQueueTest, AQueuedPopupOpensOnceItsScreenIsActiveAndNotBefore) {
    // Every fixture screen shows a TestScreenView, so this is the id of any of them.
    const std::string location = ScreenHelper::GetScreenId<TestScreenView>();
    context->AddScreenToQueueAction<OfferPopupPresenter>(std::make_shared<OfferModel>(OfferModel{"starter pack"}), "",
                                                          location);
    runtime.StepFrames(5);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(journal.empty());

    auto home = Open<HomePresenter>();
    ASSERT_TRUE(runtime.RunUntil([&] { return Stack().size() == 2; }));
    auto offer = std::dynamic_pointer_cast<OfferPopupPresenter>(Stack().back());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->offers, std::vector<std::string>{"starter pack"});
    EXPECT_EQ(Active(), offer);
    // The popup leaves its screen open below it.
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(journal, (std::vector<std::string>{"show HomePresenter", "show OfferPopupPresenter",
                                                 "popup showed OfferPopupPresenter"}));
}

TEST_F(ScreenManagerQueueTest, TwoQueuedPopupsOnOneScreenOpenOneAtATime) {
    auto home = Open<HomePresenter>();
    context->AddScreenToQueueAction<OfferPopupPresenter>(std::make_shared<OfferModel>(OfferModel{"first"}), "first");
    context->AddScreenToQueueAction<OfferPopupPresenter>(std::make_shared<OfferModel>(OfferModel{"second"}), "second");
    ASSERT_TRUE(runtime.RunUntil([&] { return Stack().size() == 2; }));
    auto offer = std::dynamic_pointer_cast<OfferPopupPresenter>(Stack().back());
    ASSERT_NE(offer, nullptr);
    runtime.StepFrames(10);
    EXPECT_EQ(offer->offers, std::vector<std::string>{"first"});

    // Closing the first gives the screen back; the second follows on it.
    CloseTop();
    ASSERT_TRUE(runtime.RunUntil([&] { return offer->offers.size() == 2; }));
    EXPECT_EQ(offer->offers, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Active(), offer);
    // The second waited for the first's close to end (the screen below becomes active again
    // without a signal of its own).
    EXPECT_EQ(journal, (std::vector<std::string>{"show HomePresenter", "show OfferPopupPresenter",
                                                 "popup showed OfferPopupPresenter", "popup hidden OfferPopupPresenter",
                                                 "close OfferPopupPresenter", "show OfferPopupPresenter",
                                                 "popup showed OfferPopupPresenter"}));
    EXPECT_EQ(offer->CurrentTransform()->Parent(), manager->CurrentRootScreen());
}

// A layer below the presenter's names it by key only: the opening and the queue take the key.
TEST_F(ScreenManagerQueueTest, APresenterNamedByItsKeyOpensAndQueuesWithItsModel) {
    const engine::TypeKey offerKey = IScreenManager::MakeInjectable<OfferPopupPresenter>();
    auto home = Open<HomePresenter>();
    auto opening = manager->OpenScreen<OfferModel>(offerKey, std::make_shared<OfferModel>(OfferModel{"by key"}));
    ASSERT_TRUE(runtime.RunUntil([&] { return opening.IsCompleted(); }));
    auto offer = std::dynamic_pointer_cast<OfferPopupPresenter>(opening.GetResult());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->offers, std::vector<std::string>{"by key"});
    // A presenter that takes another model is not opened with this one.
    auto refused = manager->OpenScreen<OtherModel>(offerKey, std::make_shared<OtherModel>());
    ASSERT_TRUE(runtime.RunUntil([&] { return refused.IsCompleted(); }));
    EXPECT_EQ(refused.GetResult(), nullptr);

    CloseTop();
    ASSERT_TRUE(runtime.RunUntil([&] { return Active() == home; }));
    auto action = context->AddScreenToQueueAction<OfferModel>(offerKey, std::make_shared<OfferModel>(OfferModel{"queued"}));
    EXPECT_EQ(action->ActionId(), "ShowScreen_OfferPopupPresenter");
    ASSERT_TRUE(runtime.RunUntil([&] { return offer->offers.size() == 2; }));
    EXPECT_EQ(offer->offers.back(), "queued");
    EXPECT_EQ(Active(), offer);
}

} // namespace queuetest
} // namespace screens::managertest
