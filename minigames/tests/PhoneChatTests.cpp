// The phone chat popup on its real view, the screen manager and the chat table as each test
// writes it, on a stepped clock with a finger's taps.
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "minigames/chat/BoxImageChat.h"
#include "minigames/chat/PhoneTextingScreenPresenter.h"
#include "minigames/chat/PopupPreviewImageScreenPresenter.h"
#include "minigames/chat/PopupPreviewImageScreenView.h"
#include "minigames/chat/TextingItemView.h"
#include "minigames/tests/MinigameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace minigames {
namespace {

// Row 1: three replies (an answer with a token, no answer, follow-up lines); row 2: the contact
// writes unprompted; row 3: the first option has no text; row 4: a picture; row 5: an ad reply.
constexpr const char* kChat =
    "Id,OptionId,Option,Response,IsSprite,IsAds,ListAutoOption\n"
    "1,,,,,,\n"
    ",1,Hi {darling},Hello {darling},false,false,\n"
    ",2,Bye,,false,false,\n"
    ",3,More,Ok,false,false,\"One,Two\"\n"
    "2,,,,,,\n"
    ",1,,Unprompted,false,false,\n"
    "3,,,,,,\n"
    ",1,,,false,false,\n"
    ",2,Second,Fine,false,false,\n"
    ",3,Third,,false,false,\n"
    "4,,,,,,\n"
    ",1,Picture,Chat/Outfit,true,false,\n"
    "5,,,,,,\n"
    ",1,Unlock,Nice,false,true,\n";

// Plays the chat popup from the opening screen to its finish callback, against a chat table held
// in a string. The constructor installs that table. OpenChat binds a list of row ids to the screen
// and starts the chat, then a test taps reply buttons, moves the clock on and reads bubbles and
// buttons back from the view. OpenChat has to come first, because it sets the view pointer that
// the readers follow. The end of a chat is watched twice, as a win line in the log and as the
// finish callback counted in finished.
class PhoneChatTests : public testing::MinigameFixture {
protected:
    PhoneChatTests() { Chat(kChat); }

    // The rows are Ids of the chat table, played in the order given. The view is fetched again on
    // each call, so a second OpenChat moves the readers on to the view found then, while finished
    // goes on adding up over the whole test.
    std::shared_ptr<PhoneTextingScreenPresenter> OpenChat(std::vector<int> rows) {
        auto model = std::make_shared<PhoneTextingScreenModel>();
        model->TargetName = "Mira";
        model->TargetSpriteAddress = "Mira";
        model->listId = std::move(rows);
        model->OnFinishTexting = [this] { ++finished; };
        auto open = manager->OpenScreen<PhoneTextingScreenPresenter>(model);
        auto presenter = Await(open);
        runtime.StepFrames(2);
        view = canvas->GetComponentInChildren<PhoneTextingScreenView>(true);
        presenter->StartChatting();
        return presenter;
    }

    // The bubbles shown, oldest first: their text, or "[picture]".
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> texts;
        // The search also returns switched-off bubbles, so the ActiveSelf check below has to drop
        // them.
        for (auto* bubble : view->TextingContent->GetComponentsInChildren<TextingItemView>(true)) {
            if (!bubble->GetSceneObject()->ActiveSelf()) continue;
            // The order of the checks decides what a bubble counts as: the player's side first,
            // then a picture, then the answer text. A picture counts as soon as the content image
            // has a sprite, even while that image is disabled behind its blurred copy.
            if (bubble->Option->ActiveSelf()) texts.push_back(bubble->OptionTxt->GetText());
            else if (bubble->BoxImageChat->contentImage->GetSprite() != nullptr) texts.push_back("[picture]");
            else if (bubble->Response->ActiveSelf()) texts.push_back(bubble->ResponseTxt->GetText());
        }
        return texts;
    }
    // The reply buttons shown, by position: their text, "" when hidden.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> texts;
        for (const auto& option : view->ListOptionItemView) {
            // ActiveInHierarchy also sees a hidden parent, so hiding the whole option panel turns
            // all entries into "". Hidden buttons keep their place in the list, which lets a test
            // compare by position.
            texts.push_back(option->GetSceneObject()->ActiveInHierarchy() ? option->optionTxt->GetText() : "");
        }
        return texts;
    }
    // Positions count from zero while OptionId counts from one, so Reply(2) is the button of
    // option 3.
    engine::ui::Button* Reply(std::size_t position) const { return view->ListOptionItemView[position]->optionBtn.Get(); }
    std::size_t WinLines() { return runtime.Log().Count(engine::LogSeverity::Info, "Win texting level"); }
    bool Typing() const { return view->AwaitTyping->ActiveSelf(); }

    PhoneTextingScreenView* view = nullptr;
    int finished = 0;
};

// Measured from the tap, "One" is there by 1.5 s, "Two" by 3.2 s and "Ok" by 5.2 s; row 2's line
// is there by 7.6 s.
TEST_F(PhoneChatTests, RepliesFollowUpLinesAnswersAndUnpromptedRowsPlayInOrder) {
    OpenChat({1, 2, 3});
    EXPECT_EQ(view->TxtTargetName->GetText(), "Mira");
    EXPECT_NE(view->ImgTarget->GetSprite(), nullptr);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Hi darling", "Bye", "More", ""}));

    // Option 3 carries "One,Two" as follow-up lines, which are sent one by one before the contact
    // answers.
    Tap(Reply(2));
    EXPECT_FALSE(view->OptionParent->ActiveSelf());
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"More"});
    runtime.RunFor(1.5f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"More", "One"}));
    runtime.RunFor(1.7f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"More", "One", "Two"}));
    EXPECT_TRUE(Typing());
    runtime.RunFor(2.0f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"More", "One", "Two", "Ok"}));
    // Row 2 has no reply text: no buttons, the typing indicator, then the contact's line, and
    // row 3 starts without waiting for its pop-in.
    runtime.RunFor(0.4f);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(Typing());
    runtime.RunFor(2.0f);
    EXPECT_FALSE(Typing());
    EXPECT_EQ(Bubbles().back(), "Unprompted");
    // The first option of row 3 has no text: its button keeps the state the last tap left.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"", "Second", "Third", ""}));
    // Five bubbles, five sounds: More, One, Two, Ok and Unprompted. The player's own lines sound
    // as well as the contact's.
    EXPECT_EQ(sounds->Count("SFX_NewMessage"), 5u);
    // Row 3 still waits for a reply, so the chat has neither won nor finished.
    EXPECT_EQ(WinLines(), 0u);
    EXPECT_EQ(finished, 0);
}

TEST_F(PhoneChatTests, AReplyWithoutAnswerEndsAOneRowChatAndTheFinishComesASecondLater) {
    OpenChat({1});
    Tap(Reply(1));
    bool typed = false;
    ASSERT_TRUE(runtime.RunUntil([&] {
        // The flag is gathered on every check of the condition, so an indicator that shows only
        // briefly on the way to the win is still caught.
        typed |= Typing();
        return WinLines() > 0;
    }));
    EXPECT_FALSE(typed) << "no answer, no typing";
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"Bye"});
    // 0.95 s and then 0.1 s more bracket the one second between the win line and the callback. The
    // 3 s after that show that the callback does not come twice.
    runtime.RunFor(0.95f);
    EXPECT_EQ(finished, 0);
    runtime.RunFor(0.1f);
    EXPECT_EQ(finished, 1);
    runtime.RunFor(3.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(PhoneChatTests, OnlyTheReplyButtonIsFormattedForThePlayersGender) {
    // The gender has to be set before the chat opens, because the button text is already formatted
    // when OpenChat returns.
    userLocalData->ECharacterGender = game::StaticEnum::ECharacterGender::Female;
    OpenChat({1});
    EXPECT_EQ(Buttons()[0], "Hi honey");
    Tap(Reply(0));
    runtime.RunFor(3.0f);
    // The player's bubble takes the button's formatted text, while the answer arrives as the table
    // has it, token included.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Hi honey", "Hello {darling}"}));
}

TEST_F(PhoneChatTests, AClosedChatStopsWhileTyping) {
    auto chat = OpenChat({1});
    Tap(Reply(0));
    runtime.RunFor(1.0f);
    ASSERT_TRUE(Typing());
    chat->CloseView();
    // With the chat left open, this answer is there within 3 s of the tap, so 5 s is long enough
    // to show that closing dropped it.
    runtime.RunFor(5.0f);
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"Hi darling"});
    EXPECT_EQ(WinLines(), 0u);
    EXPECT_EQ(finished, 0);
}

TEST_F(PhoneChatTests, ANewBindStopsTheOldChatAndClearsItsBubbles) {
    OpenChat({1});
    Tap(Reply(0));
    runtime.RunFor(1.0f);
    ASSERT_TRUE(Typing());
    OpenChat({3});
    // Checked at once for the clearing, and again after 5 s for an answer of row 1 that might
    // still be under way.
    EXPECT_TRUE(Bubbles().empty());
    runtime.RunFor(5.0f);
    EXPECT_TRUE(Bubbles().empty()) << "the old answer never comes";
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"", "Second", "Third", ""}));
    EXPECT_EQ(WinLines(), 0u);
}

TEST_F(PhoneChatTests, AnAdReplyUnblursTheLatestPictureAndGoesOnWhenThePreviewCloses) {
    OpenChat({4, 5});
    Tap(Reply(0));
    runtime.RunFor(3.5f);
    auto* box = view->TextingContent->GetComponentsInChildren<BoxImageChat>(true).back();
    // The picture loads outside the stepped clock, so the wait is bounded by a large count of
    // frames and not by game time.
    ASSERT_TRUE(runtime.RunUntil([&] { return box->blurImage->GetSprite() != nullptr; }, 100000));
    EXPECT_FALSE(box->contentImage->Enabled()) << "only the blurred picture shows";
    EXPECT_TRUE(box->blurImage->GetSceneObject()->ActiveSelf());

    // An ad that ends without payout must leave the row where it was: same button, no new bubble.
    // That is why the same reply can be tapped again below.
    ads->rewardedPays = false;
    Tap(Reply(0));
    runtime.RunFor(3.0f);
    EXPECT_EQ(ads->calls.back(), "ShowRewardedAd TextingOption");
    EXPECT_EQ(Buttons()[0], "Unlock") << "without payout nothing goes on";
    // The two are the reply "Picture" and the picture itself, which counts although it is still
    // blurred.
    EXPECT_EQ(Bubbles().size(), 2u);

    ads->rewardedPays = true;
    Tap(Reply(0));
    // A few frames are enough here: the payout unblurs the box and opens the preview without the
    // usual chat delays.
    runtime.StepFrames(3);
    EXPECT_TRUE(box->contentImage->Enabled());
    EXPECT_FALSE(box->blurImage->GetSceneObject()->ActiveSelf());
    auto* preview = canvas->GetComponentInChildren<PopupPreviewImageScreenView>(true);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(preview->PreviewImage->GetSprite(), box->contentImage->GetSprite());
    runtime.RunFor(3.0f);
    EXPECT_EQ(Bubbles().size(), 2u) << "the chat waits for the preview";

    Tap(preview->BtnClose.Get());
    runtime.RunFor(3.0f);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Picture", "[picture]", "Unlock", "Nice"}));
    runtime.RunFor(1.1f);
    EXPECT_EQ(finished, 1);
}

// With no earlier picture there is nothing to unblur or preview, so the payout leads straight to
// the reply and its answer.
TEST_F(PhoneChatTests, AnAdReplyBeforeAnyPictureGoesOnAsAPlainReplyAfterThePayout) {
    OpenChat({5});
    Tap(Reply(0));
    runtime.RunFor(3.0f);
    EXPECT_EQ(ads->calls.back(), "ShowRewardedAd TextingOption");
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Unlock", "Nice"}));
    auto* preview = canvas->GetComponentInChildren<PopupPreviewImageScreenView>(true);
    // Either state is accepted, a preview that was never created or one that exists but is not
    // shown.
    EXPECT_TRUE(preview == nullptr || !preview->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(PhoneChatTests, APictureTheStoreRefusesLeavesItsBoxEmptyAndTheChatGoesOn) {
    // The address climbs out of the store's folder with "..", and the store gives no picture for
    // it. The second row is there to show that the chat still moves on.
    Chat("Id,OptionId,Option,Response,IsSprite,IsAds,ListAutoOption\n"
         "1,,,,,,\n,1,Look,../outside/secret,true,false,\n"
         "2,,,,,,\n,1,Next,,false,false,\n");
    OpenChat({1, 2});
    Tap(Reply(0));
    runtime.RunFor(3.0f);
    auto* box = view->TextingContent->GetComponentsInChildren<BoxImageChat>(true).back();
    EXPECT_EQ(box->contentImage->GetSprite(), nullptr);
    EXPECT_EQ(box->blurImage->GetSprite(), nullptr);
    EXPECT_EQ(Buttons()[0], "Next");
}

TEST_F(PhoneChatTests, RowsWithoutOptionsOrWithMoreOptionsThanButtonsAreReported) {
    // Row 1 has no option lines at all, and row 2 has five for a view with four buttons. Each is
    // logged once as an error. Row 1 is passed over, and row 2 shows its first four options.
    Chat("Id,OptionId,Option,Response,IsSprite,IsAds,ListAutoOption\n"
         "1,,,,,,\n"
         "2,,,,,,\n,1,A,,false,false,\n,2,B,,false,false,\n,3,C,,false,false,\n,4,D,,false,false,\n"
         ",5,E,,false,false,\n");
    OpenChat({1, 2});
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Error, "Texting row 1 has no options"), 1u);
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Error, "Texting row 2: no button for option 5"), 1u);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(PhoneChatTests, AnUnlockBeforeThePictureHasLoadedStaysUnlocked) {
    auto* object = engine::SceneObject::Create("Box");
    auto* content = engine::SceneObject::Create("Content")->AddComponent<engine::ui::Image>();
    auto* blur = engine::SceneObject::Create("Blur")->AddComponent<engine::ui::Image>();
    auto* box = object->AddComponent<BoxImageChat>();
    // The box is built by hand without a template, so its two images have to be assigned before
    // InitImage uses them.
    box->contentImage = content;
    box->blurImage = blur;
    box->InitImage("Chat/Outfit");
    // No frame runs between the two calls, so the unlock comes before the picture is delivered.
    // The box has to remember it, or the late sprite would show up blurred.
    box->UnlockImage();
    // The store reads on a worker, in real time.
    ASSERT_TRUE(runtime.RunUntil([&] { return blur->GetSprite() != nullptr; }, 100000));
    EXPECT_NE(content->GetSprite(), nullptr);
    EXPECT_TRUE(content->Enabled());
    EXPECT_FALSE(blur->GetSceneObject()->ActiveSelf());
}

} // namespace
} // namespace minigames
