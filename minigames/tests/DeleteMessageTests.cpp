// The delete-messages level from its real template and view, its remove buttons tapped through
// the touch input.
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/phone/DeleteMessageController.h"
#include "minigames/phone/MiniGameDeleteMessageUIPresenter.h"
#include "minigames/phone/MiniGameDeleteMessageUIView.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace minigames {
namespace {

using ECharacterGender = game::StaticEnum::ECharacterGender;

// Shared steps for the delete-messages level: Start must run first, since the other helpers read
// the `view` and `presenter` it sets.
class DeleteMessageTests : public testing::MinigameFixture {
protected:
    void Start() {
        // Seeded before the level loads, so that the random draws made while it is set up and
        // played repeat from run to run.
        engine::Random::ResetShared(11);
        PlayLevel("Levels/Level5DeleteMessages");
        level = Level<DeleteMessageController>();
        ASSERT_NE(level, nullptr);
        presenter = level->Presenter();
        ASSERT_NE(presenter, nullptr);
        // The popup sits in the level's canvas.
        view = level->CanvasSpace->GetComponentInChildren<MiniGameDeleteMessageUIView>(true);
        ASSERT_NE(view, nullptr);
    }
    // A row whose remove button shows, or none.
    MessageItem* Counting() const {
        for (const auto& row : view->ListMessageItem()) {
            if (row->removeButton->GetSceneObject()->ActiveInHierarchy()) return row.Get();
        }
        return nullptr;
    }
    MessageItem* WaitForCounting(float seconds = 20.0f) {
        // The outcome of the wait is ignored on purpose: Counting is asked again, and gives null
        // if no button showed within the time, 1200 frames by default. Callers check for null.
        runtime.RunUntil([&] { return Counting() != nullptr; }, static_cast<int>(seconds * 60));
        return Counting();
    }
    // Deletes rows by tapping their buttons as soon as they show, until `count` deletions.
    void DeleteUntil(int count) {
        // The presenter's count ends the loop, not the number of taps, so a tap that deleted
        // nothing is followed by another. If the count is already reached, nothing is tapped.
        while (presenter->CurrentSuccessCount() < count) {
            MessageItem* row = WaitForCounting();
            ASSERT_NE(row, nullptr) << "a row counts down";
            Tap(row->removeButton.Get());
        }
    }
    std::string Progress() const { return view->RemoveProgressValue->GetText(); }
    std::size_t Played(game_template::VibrationPresetType preset) const {
        return static_cast<std::size_t>(std::count(haptics->played.begin(), haptics->played.end(), preset));
    }

    // Plain pointers that do not keep the level or its view alive: after the level is destroyed
    // they must not be used until Start sets them again.
    DeleteMessageController* level = nullptr;
    std::shared_ptr<MiniGameDeleteMessageUIPresenter> presenter;
    MiniGameDeleteMessageUIView* view = nullptr;
};

TEST_F(DeleteMessageTests, TheTwelfthDeletionWinsOnceAtTwelveOfTwelveAndStopsTheOtherCountdowns) {
    Start();
    EXPECT_EQ(Progress(), "0/12");
    DeleteUntil(11);
    EXPECT_EQ(Wins(), 0u);
    // The twelfth row is tapped outside DeleteUntil so that the test can first check that eleven
    // deletions win nothing.
    MessageItem* last = WaitForCounting();
    ASSERT_NE(last, nullptr);
    Tap(last->removeButton.Get());
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Progress(), "12/12");
    EXPECT_EQ(presenter->CurrentFailedCount(), 0);
    // Rows that were counting stop, and no row arrives to count again.
    runtime.RunFor(30.0f);
    EXPECT_EQ(presenter->CurrentFailedCount(), 0);
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(Losses(), 0u);
    EXPECT_FLOAT_EQ(view->RemoveProgressBar->Value(), 1.0f);
    // One Selection and one Success haptic per deletion, the winning one included.
    EXPECT_EQ(Played(game_template::VibrationPresetType::Selection), 12u);
    EXPECT_EQ(Played(game_template::VibrationPresetType::Success), 12u);
    for (const auto& row : view->ListMessageItem()) {
        // An emptied slider shows that the row's countdown was reset and not just hidden.
        EXPECT_FLOAT_EQ(row->slider->Value(), 0.0f) << row->Name();
    }
}

TEST_F(DeleteMessageTests, ThreeMissesLoseDespiteDeletionsAndALateTapCountsAndSlidesButEndsNothing) {
    Start();
    // Eleven is one short of the goal, so the late tap below reaches the winning number after the
    // loss.
    DeleteUntil(11);
    // From here nothing is tapped, so the countdowns run out. The limit is 3600 frames, one
    // minute.
    ASSERT_TRUE(runtime.RunUntil([&] { return presenter->CurrentFailedCount() == 3; }, 60 * 60));
    EXPECT_EQ(Losses(), 1u);
    EXPECT_EQ(Wins(), 0u);
    MessageItem* late = Counting();
    ASSERT_NE(late, nullptr) << "a button shown at the loss stays tappable";
    Tap(late->removeButton.Get());
    EXPECT_EQ(presenter->CurrentSuccessCount(), 12);
    EXPECT_EQ(Progress(), "12/12");
    // The slide gets 1.5 s, after which the row must be within one unit of its removal point
    // across the screen.
    runtime.RunFor(1.5f);
    const engine::Vector3 at = late->messageObj->GetTransform()->Position();
    const engine::Vector3 out = late->messageRemovePoint->Position();
    EXPECT_NEAR(at.x, out.x, 1.0f) << "the row slid out";
    runtime.RunFor(30.0f);
    EXPECT_EQ(Wins(), 0u) << "a lost level is not won by a late tap";
    EXPECT_EQ(Losses(), 1u);
    EXPECT_EQ(presenter->CurrentFailedCount(), 3) << "disposed rows report no miss";
    EXPECT_EQ(Played(game_template::VibrationPresetType::Failure), 3u);
}

TEST_F(DeleteMessageTests, ThePlayerSeesOnlyContactsOfTheOtherGender) {
    for (const ECharacterGender player : {ECharacterGender::Male, ECharacterGender::Female}) {
        SCOPED_TRACE(player == ECharacterGender::Male ? "male player" : "female player");
        // Set before Start, because the contacts are picked while the level is set up.
        userLocalData->ECharacterGender = player;
        Start();
        std::set<std::string> others;
        ASSERT_EQ(presenter->ListPickCharacter().size(), 3u);
        for (const auto& contact : presenter->ListPickCharacter()) {
            EXPECT_NE(contact.Gender, player);
            others.insert(contact.Name);
        }
        // Every row arrives, and refills bring new contacts.
        DeleteUntil(6);
        for (const auto& row : view->ListMessageItem()) {
            // Names are unique in a set, so a count of 1 means that the row shows one of the three
            // picked contacts.
            EXPECT_EQ(others.count(row->txtName->GetText()), 1u) << row->txtName->GetText();
            ASSERT_NE(row->avatar->GetSprite(), nullptr);
        }
        // Each round has to clear its level away before the next one loads: DestroyLevel is
        // awaited, then the object itself is destroyed and two frames pass.
        auto close = levels->CurrentLevelController->DestroyLevel();
        Await(close);
        engine::Object::Destroy(levels->CurrentLevelGameobject.Get());
        runtime.StepFrames(2);
    }
}

TEST_F(DeleteMessageTests, ALevelDestroyedMidGameEndsItsRowsWaits) {
    Start();
    DeleteUntil(2);
    // Only the object is destroyed, without DestroyLevel, so the rows' waits have to end with it.
    // Thirty seconds then give a leftover wait the time to fail or report a result.
    engine::Object::Destroy(levels->CurrentLevelGameobject.Get());
    runtime.RunFor(30.0f);
    EXPECT_EQ(engine::Object::FindObjectOfType<MiniGameDeleteMessageUIView>(true), nullptr);
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Exception, ""), 0u);
    // Both counts are unsigned, so a sum of 0 means neither a win nor a loss.
    EXPECT_EQ(Wins() + Losses(), 0u);
}

} // namespace
} // namespace minigames
