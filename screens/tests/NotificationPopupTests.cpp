/*
 * Checks the stock notification popup from its template to its button actions. The fixture writes
 * the popup's hidden and close signals into a journal, and models made by RecordingModel write
 * their actions into the same one, so a single comparison proves both what happened and in which
 * order. Tests open the popup, clear the journal, press a button and compare. Reopening gets
 * special care: bindings must be fresh while button handlers must not pile up.
 */
#include "engine/content/Document.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/tests/NotificationPopupFixture.h"
#include "screens/views/PopupInfoAttribute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens {
namespace {

using Journal = std::vector<std::string>;

class NotificationPopupTest : public testing::NotificationPopupFixture {
protected:
    NotificationPopupTest() {
        Record<PopupHiddenSignal>("popup hidden");
        Record<ScreenCloseSignal>("close");
    }

    template <class TSignal>
    void Record(std::string name) {
        // `name` is captured by value because the callback runs long after Record has returned.
        bus->Subscribe<TSignal>(
            foundation::SignalBus::Callback<TSignal>([this, name](const TSignal&) { journal.push_back(name); }));
    }

    // A model whose every action writes its name to the journal.
    std::shared_ptr<NotificationPopupModel> RecordingModel(NotificationType type, const std::string& tag = "") {
        // The tag ends every text and journal entry, so with two models in play an entry such as
        // "cancel 2" tells whose action ran.
        auto model = std::make_shared<NotificationPopupModel>();
        model->Title = "Title" + tag;
        model->Content = "Content" + tag;
        model->Type = type;
        model->OkAction = [this, tag] { journal.push_back("ok" + tag); };
        model->OkNoticeAction = [this, tag] { journal.push_back("ok notice" + tag); };
        model->CancelAction = [this, tag] { journal.push_back("cancel" + tag); };
        model->CloseAction = [this, tag] { journal.push_back("close action" + tag); };
        return model;
    }

    Journal journal;
};

TEST_F(NotificationPopupTest, TheTemplateChecksCleanWithTheScreenTypes) {
    // The check returns a list of problems, so an empty list means that the template fits the
    // registered types.
    EXPECT_THAT(engine::content::CheckDocument("UIPopupNotice", engine::TypeRegistry::Global()), ::testing::IsEmpty());
    const auto* info = engine::TypeRegistry::Global().GetAttribute<PopupInfoAttribute>(
        engine::TypeKey::Of<NotificationPopupPresenter>());
    // Asserted, not expected, because the next lines dereference the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->AddressableScreenPath, "UIPopupNotice");
    EXPECT_TRUE(info->IsEnableBlur);
    EXPECT_FALSE(info->IsCloseWhenTapOutside);
    EXPECT_TRUE(info->IsOverlay);
}

// Option mode shows the notice group and Close mode the close group, and each OK button is
// interactable only in its own mode. The third case returns to Option to prove that nothing from
// Close mode lingers.
TEST_F(NotificationPopupTest, TheModelFillsTheTextsAndTheModeChoosesTheGroup) {
    struct Case {
        NotificationType type;
        bool noticeShown;
        bool closeShown;
    };
    auto popup = MakePopup();
    // One presenter through both modes and back: every open binds afresh.
    for (const Case& c : {Case{NotificationType::Option, true, false}, Case{NotificationType::Close, false, true},
                          Case{NotificationType::Option, true, false}}) {
        auto model = std::make_shared<NotificationPopupModel>();
        model->Title = "Are you sure?";
        model->Content = c.type == NotificationType::Option ? "Do you really want to quit?" : "Saved.";
        model->Type = c.type;
        Open(*popup, model);
        EXPECT_EQ(view->TxtTitle()->GetText(), "Are you sure?");
        EXPECT_EQ(view->TxtContent()->GetText(), model->Content);
        EXPECT_EQ(view->NoticeObj()->ActiveSelf(), c.noticeShown);
        EXPECT_EQ(view->CloseObj()->ActiveSelf(), c.closeShown);
        EXPECT_EQ(view->BtnOkNotice()->IsInteractable(), c.noticeShown);
        EXPECT_EQ(view->BtnOk()->IsInteractable(), c.closeShown);
        EXPECT_EQ(view->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
        // The result can be taken without stepping a frame because this view has no closing
        // animation to wait for.
        popup->CloseViewAsync().GetResult();
    }
}

// Pressing either OK button also runs the cancel action: the order is close action, cancel, then
// the button's own action. Cancel stops after the first two, and does so in both modes.
TEST_F(NotificationPopupTest, EachButtonClicksClosesAndRunsItsActionsAfterTheCloseOnes) {
    struct Case {
        const char* name;
        NotificationType type;
        // A pointer to the view's getter lets one loop press a different button in each case.
        engine::ui::Button* (NotificationPopupUIView::*button)() const;
        Journal actions;
    };
    const std::vector<Case> cases = {
        {"ok", NotificationType::Close, &NotificationPopupUIView::BtnOk, {"close action", "cancel", "ok"}},
        {"ok notice", NotificationType::Option, &NotificationPopupUIView::BtnOkNotice,
         {"close action", "cancel", "ok notice"}},
        {"cancel", NotificationType::Option, &NotificationPopupUIView::BtnCancel, {"close action", "cancel"}},
        {"cancel in close mode", NotificationType::Close, &NotificationPopupUIView::BtnCancel,
         {"close action", "cancel"}},
    };
    auto popup = MakePopup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(*popup, RecordingModel(c.type));
        // Cleared after the open, so that only what the press causes is compared.
        journal.clear();
        audio->sounds.clear();
        (view->*c.button)()->Press();
        EXPECT_EQ(audio->sounds, Journal{"button_click"});
        EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Closed);
        // The view has no outro, so the close is over before the actions run.
        Journal expected = {"popup hidden", "close"};
        expected.insert(expected.end(), c.actions.begin(), c.actions.end());
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(view->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.0f);
    }
}

TEST_F(NotificationPopupTest, TheQuitConfirmationQuitsOnceAndOKWithoutActionsJustCloses) {
    auto popup = MakePopup();
    int quits = 0;
    auto quit = std::make_shared<NotificationPopupModel>();
    quit->Title = "Are you sure?";
    quit->Content = "Do you really want to quit?";
    quit->Type = NotificationType::Option;
    quit->OkNoticeAction = [&] { ++quits; };
    Open(*popup, quit);
    view->BtnOkNotice()->Press();
    // A second tap on the closing popup does nothing.
    view->BtnOkNotice()->Press();
    // Both the quit count and the click count stay at 1, so the second press neither runs the
    // action nor plays the sound.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Clicks(), 1);

    // A default model has no actions set; pressing OK must cope with the empty ones and still
    // close. The click count runs on from the first popup, hence 2.
    Open(*popup, std::make_shared<NotificationPopupModel>());
    journal.clear();
    view->BtnOk()->Press();
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(journal, (Journal{"popup hidden", "close"}));
}

TEST_F(NotificationPopupTest, ButtonsAreConnectedOnceAcrossReopens) {
    auto popup = MakePopup();
    // If each open connected the buttons again, the press after these rounds would click and act
    // several times instead of once.
    for (int i = 0; i < 3; ++i) {
        Open(*popup, RecordingModel(NotificationType::Option));
        view->BtnCancel()->Press();
    }
    // Opened again while open: the model is bound again, the buttons stay as they are.
    Open(*popup, RecordingModel(NotificationType::Option, " 1"));
    Open(*popup, RecordingModel(NotificationType::Option, " 2"));
    journal.clear();
    audio->sounds.clear();
    view->BtnOkNotice()->Press();
    // Only entries tagged 2 appear: the second open replaced the first model, whose actions never
    // run.
    EXPECT_EQ(journal, (Journal{"popup hidden", "close", "close action 2", "cancel 2", "ok notice 2"}));
    EXPECT_EQ(Clicks(), 1);
    // Closed, the popup ignores its buttons.
    journal.clear();
    // The sounds are not cleared here, so a count still at 1 shows that these presses were silent.
    view->BtnOk()->Press();
    view->BtnCancel()->Press();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(NotificationPopupTest, AnActionMayReopenThePopupWithANewModel) {
    auto popup = MakePopup();
    auto second = RecordingModel(NotificationType::Close, " 2");
    auto first = std::make_shared<NotificationPopupModel>();
    first->Type = NotificationType::Option;
    // The task is created inside the action but must live until the test has stepped the frame, so
    // it is kept out here.
    std::optional<engine::Task<void>> reopening;
    first->OkNoticeAction = [&] {
        reopening = popup->OpenView(second);
        journal.push_back("reopened");
    };
    first->CancelAction = [&] { journal.push_back("cancel 1"); };
    Open(*popup, first);
    // The test gives up its own reference, so nothing here keeps the first model alive when its
    // action hands the popup another one. The action uses its captures again after OpenView, so it
    // must survive that switch.
    first.reset();
    view->BtnOkNotice()->Press();
    // The reopened popup also opens its view only at the end of a frame.
    runtime.Step();
    ASSERT_TRUE(reopening->IsCompleted());
    EXPECT_EQ(popup->GetScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(view->TxtTitle()->GetText(), "Title 2");
    EXPECT_TRUE(view->CloseObj()->ActiveSelf());
    journal.clear();
    view->BtnOk()->Press();
    // The second model's full set runs, with nothing left over from the first.
    EXPECT_EQ(journal, (Journal{"popup hidden", "close", "close action 2", "cancel 2", "ok 2"}));
}

} // namespace
} // namespace screens
