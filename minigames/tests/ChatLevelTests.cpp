// The two chat levels from their real templates, through the level manager, on the shipped chat
// table.
#include "datatables/flow/BlueprintReaderManager.h"
#include "minigames/chat/PhoneTextingScreenPresenter.h"
#include "minigames/chat/PopupPreviewImageScreenView.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

namespace minigames {
namespace {

class ChatLevelTests : public testing::MinigameFixture {
protected:
    ChatLevelTests() {
        // The base fixture leaves the chat table unfilled, so the blueprints are loaded here, and
        // awaited, before a test starts its level.
        auto load = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
        Await(load);
    }

    PhoneTextingScreenView* ChatView() const { return canvas->GetComponentInChildren<PhoneTextingScreenView>(true); }
    // A closed view stays in place, see-through.
    static bool Shown(const screens::BaseView* view) {
        // An active object is not enough: a closed chat can still be active with its alpha at 0,
        // so the root's alpha has the last word.
        return view != nullptr && view->GetSceneObject()->ActiveInHierarchy() && view->ViewRoot()->alpha > 0;
    }
    bool ChatShown() const { return Shown(ChatView()); }

    // Taps what a player would: the preview's close, else the first reply offered, until the
    // level asks for a state or the time runs out.
    void PlayChat(float seconds) {
        // The limit counts passes, 60 to a second, so PlayChat(60) allows 3600. A pass that closes
        // a preview steps 20 frames and a tap, so the simulated time can run longer than
        // `seconds`.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && states->requested.empty(); ++frame) {
            auto* preview = canvas->GetComponentInChildren<PopupPreviewImageScreenView>(true);
            if (Shown(preview)) {
                // The preview gets 20 frames before its close is tapped, and `continue` then looks
                // again from the start, so no reply is tapped in the same pass.
                runtime.StepFrames(20);
                Tap(preview->BtnClose.Get());
                continue;
            }
            auto* view = ChatView();
            if (view != nullptr && view->OptionParent->ActiveInHierarchy()) {
                for (const auto& option : view->ListOptionItemView) {
                    // Reply rows can be in the list while hidden, and Tap fails the test on a
                    // hidden button, so these are skipped.
                    if (!option->GetSceneObject()->ActiveInHierarchy()) continue;
                    Tap(option->optionBtn.Get());
                    break;
                }
            }
            runtime.Step();
        }
    }
};

TEST_F(ChatLevelTests, ThePartnersChatIsWonOnceASecondAfterItsLastRow) {
    PlayLevel("Levels/PhoneTextingLevel");
    ASSERT_TRUE(ChatShown());
    EXPECT_EQ(ChatView()->TxtTargetName->GetText(), "Mira");
    PlayChat(60);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(ads->calls.back(), "ShowRewardedAd TextingOption") << "row 4's ad reply";
    // Five more seconds would let a second win request or a late loss show up.
    runtime.RunFor(5.0f);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);

    // The next load destroys the level, which closes its chat.
    auto chat = manager->GetScreen<PhoneTextingScreenPresenter>();
    // The presenter is fetched while the level lives, so that its status can still be read after
    // the next load.
    auto presenter = Await(chat);
    levelData->PassCurrentLevel();
    auto next = levels->LoadCurrentLevel();
    Await(next);
    runtime.StepFrames(2);
    EXPECT_EQ(presenter->GetScreenStatus(), screens::ScreenStatus::Closed);
}

TEST_F(ChatLevelTests, AChatLevelDestroyedWhileTypingStopsThere) {
    PlayLevel("Levels/PhoneTextingLevel");
    Tap(ChatView()->ListOptionItemView[0]->optionBtn.Get());
    runtime.RunFor(1.0f);
    ASSERT_TRUE(ChatView()->AwaitTyping->ActiveSelf());
    // Counted while the typing sign shows: a reply that still arrived after the level was gone
    // would raise this number.
    const int bubbles = ChatView()->TextingContent->GetTransform()->ChildCount();
    auto next = levels->LoadCurrentLevel();
    Await(next);
    runtime.RunFor(10.0f);
    EXPECT_FALSE(ChatShown());
    EXPECT_EQ(ChatView()->TextingContent->GetTransform()->ChildCount(), bubbles);
    EXPECT_TRUE(states->requested.empty());
}

TEST_F(ChatLevelTests, MomsChatOpensWhenTheTemplatesTimelineCallsInitChatAndIsWon) {
    PlayLevel("Levels/Level3Remake");
    // Straight after the start the chat must be hidden, which shows that it waits for the timeline
    // and not for StartLevel.
    EXPECT_FALSE(ChatShown());
    runtime.RunFor(2.0f);
    ASSERT_TRUE(ChatShown());
    EXPECT_EQ(ChatView()->TxtTargetName->GetText(), "Mom");
    PlayChat(120);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
}

} // namespace
} // namespace minigames
