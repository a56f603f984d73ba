// The player's choices as stored, and the game's tables as shipped under content/.
#include "engine/assets/AssetStore.h"
#include "engine/ui/Sprite.h"
#include "game/data/CharacterVocativeBlueprint.h"
#include "game/data/ChooseCharacterBlueprint.h"
#include "game/data/ChooseCorrectAnswerBlueprint.h"
#include "game/data/PhoneTextingDataBlueprint.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"

#include "datatables/flow/BlueprintReaderManager.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using Gender = StaticEnum::ECharacterGender;

// Adds two helpers that start an asynchronous load and drive the runtime until it completes, so
// that the tests read as plain sequences.
class GameDataTests : public testkit::ProjectScopeFixture {
protected:
    // The wait is checked with EXPECT because a fatal ASSERT can't be used in a function that
    // returns a value. A load that doesn't complete is reported here and the function still goes
    // on to the result.
    std::shared_ptr<UserLocalData> LoadChoices(const std::shared_ptr<engine::di::LifetimeScope>& project) {
        auto load = project->Resolve<foundation::IHandleUserDataServices>()->Load<UserLocalData>();
        EXPECT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        return load.GetResult();
    }
    // Being void, this helper can use ASSERT, but a failure leaves only the helper; the calling
    // test carries on.
    void LoadTables(const std::shared_ptr<engine::di::LifetimeScope>& project) {
        auto load = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }
};

// The test stores nothing first, so the load has to make a new object with default values and not
// return null.
TEST_F(GameDataTests, ANewPlayersChoicesAreTheDefaults) {
    const auto choices = LoadChoices(BuildProject());
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->ECharacterGender, Gender::Male);
    EXPECT_EQ(choices->EBabyGender, Gender::Male);
    EXPECT_EQ(choices->SkinName, "default");
    EXPECT_TRUE(choices->isFirstOpen);
    EXPECT_TRUE(choices->BabyName.empty());
}

TEST_F(GameDataTests, TheChoicesOfAPlayerSurviveASaveAndALoadUnchanged) {
    {
        // The first project is disposed before the second is built. What is read at the end then
        // comes from the stored text and not from an object still held in memory.
        auto project = BuildProject();
        auto choices = LoadChoices(project);
        choices->ChooseGender(Gender::Female);
        choices->ChooseBabyGender(Gender::Female);
        choices->SetChildName("Mia");
        auto save = project->Resolve<foundation::IHandleUserDataServices>()->Save(choices, true);
        ASSERT_TRUE(runtime.RunUntil([&] { return save.IsCompleted(); }));
        save.GetResult();
        project->Dispose();
    }
    // Members in declared order, enumerations as numbers.
    EXPECT_EQ(preferences->GetString("LD-UserLocalData"),
              R"({"ECharacterGender":1,"EBabyGender":1,"BabyName":"Mia","SkinName":"default","isFirstOpen":false})");

    const auto loaded = LoadChoices(BuildProject());
    EXPECT_EQ(loaded->ECharacterGender, Gender::Female);
    EXPECT_EQ(loaded->EBabyGender, Gender::Female);
    EXPECT_EQ(loaded->BabyName, "Mia");
    EXPECT_EQ(loaded->SkinName, "default");
    // The flag starts as true for a new player and the test never sets it by name, so it is
    // cleared along the way by choosing or saving.
    EXPECT_FALSE(loaded->isFirstOpen);
}

TEST_F(GameDataTests, ATypedBabyNameIsStoredEscapedWithInvalidBytesReplaced) {
    {
        auto project = BuildProject();
        auto choices = LoadChoices(project);
        // The name holds quotes and a backslash, which JSON must escape, and the byte FF, which
        // can't occur in UTF-8. The outer spaces are there to show that the name isn't trimmed.
        choices->SetChildName(" \"Li\\a\"\xff ");
        auto save = project->Resolve<foundation::IHandleUserDataServices>()->Save(choices, true);
        ASSERT_TRUE(runtime.RunUntil([&] { return save.IsCompleted(); }));
        save.GetResult();
        project->Dispose();
    }
    const std::string stored = preferences->GetString("LD-UserLocalData");
    // In this raw literal the backslashes are the stored escapes themselves. The searched text
    // ends before the invalid byte, so this check leaves open how that byte is written.
    EXPECT_NE(stored.find(R"("BabyName":" \"Li\\a\")"), std::string::npos) << stored;
    const auto loaded = LoadChoices(BuildProject());
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character: the one bad byte comes back
    // as one such character, with the spaces around it kept.
    EXPECT_EQ(loaded->BabyName, " \"Li\\a\"\xEF\xBF\xBD ");
}

TEST_F(GameDataTests, TheShippedTablesLoadAndEveryTokenOfTheChatHasAWordForBothGenders) {
    auto project = BuildProject();
    LoadTables(project);

    // These two tables ship without rows, and loading them must still succeed.
    EXPECT_EQ(project->Resolve<ChooseCharacterBlueprint>()->Count(), 0u);
    EXPECT_EQ(project->Resolve<ChooseCorrectAnswerBlueprint>()->Count(), 0u);
    EXPECT_FALSE(project->Resolve<SFXDataBlueprint>()->GetDataById("SFX_Win").IsGeneral);

    const auto& chat = *project->Resolve<PhoneTextingDataBlueprint>();
    ASSERT_EQ(chat.Count(), 15u);
    std::vector<int> steps;
    std::vector<std::size_t> replies;
    std::set<std::string> tokens;
    // The lazy match ends at the first closing brace. In "{a} and {b}" it finds two tokens, where
    // a greedy one would take the whole text as one.
    const std::regex token("\\{.*?\\}");
    for (const auto& [id, step] : chat) {
        steps.push_back(id);
        // Counts are gathered in step order, so entry i of the list belongs to step i + 1; the
        // fourth count, 2, is that of step 4.
        replies.push_back(step.OptionRecord.Count());
        for (const auto& [optionId, option] : step.OptionRecord) {
            // The key a reply is filed under must agree with the id in its own record.
            EXPECT_EQ(optionId, option.OptionId);
            if (option.IsSprite) {
                // A picture answer shows blurred first: both sprites ship.
                for (const std::string& key : {option.Response, option.Response + "_blur"}) {
                    EXPECT_NE(engine::AssetStore::Default()->LoadAssetAsync<engine::ui::Sprite>(key).WaitForCompletion(),
                              nullptr)
                        << key;
                }
            }
            // Tokens may stand in the reply or in the response to it. The set keeps one copy of
            // each, so a token used in many steps is looked up once below.
            for (const std::string* text : {&option.Option, &option.Response}) {
                for (std::sregex_iterator it(text->begin(), text->end(), token), end; it != end; ++it) tokens.insert(it->str());
            }
        }
    }
    // Comparing the whole list checks the order of iteration as well as the absence of gaps.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // A step's own row holds no reply.
    EXPECT_EQ(replies, (std::vector<std::size_t>{3, 1, 2, 2, 1, 3, 2, 1, 3, 1, 2, 2, 1, 2, 1}));
    EXPECT_EQ(chat.GetDataById(4).OptionRecord.At(2).ListAutoOption,
              (std::vector<std::string>{"Wait!", "I changed my mind"}));
    EXPECT_EQ(chat.GetDataById(1).OptionRecord.At(3).Option, "Sorry, wrong chat") << "a quoted comma";
    EXPECT_TRUE(chat.GetDataById(4).OptionRecord.At(1).IsAds);

    // With no tokens found, the loop below would pass without checking anything.
    ASSERT_FALSE(tokens.empty());
    const auto& vocatives = *project->Resolve<CharacterVocativeBlueprint>();
    for (const auto& name : tokens) {
        // The regex match includes the braces, so the table is keyed by the token with its braces
        // on.
        const CharacterVocativeRecord* record = vocatives.Find(name);
        ASSERT_NE(record, nullptr) << name;
        const auto& words = record->CharacterGenderVocativeRecords;
        // Exactly two words, together with one found for each gender below, rules out a further
        // row under another key.
        ASSERT_EQ(words.Count(), 2u) << name;
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            const CharacterGenderVocativeRecord* word = words.Find(gender);
            ASSERT_NE(word, nullptr) << name;
            EXPECT_FALSE(word->Value.empty()) << name;
        }
    }
}

} // namespace
} // namespace game
