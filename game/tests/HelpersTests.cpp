#include "datatables/reader/InvalidDataException.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Screen.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/CharacterVocativeBlueprint.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AudioHelper.h"
#include "game/helpers/CharacterVocativeHelper.h"
#include "game/helpers/ExtensionMethods.h"
#include "testkit/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using ECharacterGender = StaticEnum::ECharacterGender;

struct MarginCase {
    float dpi;
    int height;
    int margin;
};

TEST(OffsetDistance, GrowsWithTheScreensHeightInUnitsOfItsDensity) {
    const std::vector<MarginCase> cases = {
        {160, 1280, 120}, {160, 721, 120}, {160, 720, 50}, {160, 600, 50}, {160, 401, 50}, {160, 400, 32},
        // s = 2: the thresholds are 800 and 1440.
        {320, 1441, 120}, {320, 1440, 50}, {320, 800, 32},
        // 240 / 160 = 1.5 rounds to the even 2; 400 / 160 = 2.5 to 2 as well.
        {240, 1000, 50}, {400, 1000, 50}, {480, 1000, 32},
        // An unknown density counts as 160.
        {0, 1280, 120}, {0, 400, 32},
    };
    testkit::GlobalsGuard globals;
    for (const auto& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        engine::Screen::SetResolution(1080, c.height);
        EXPECT_EQ(ExtensionMethods::OffsetDistance(0), c.margin) << c.dpi << " dpi, " << c.height << " px";
    }
}

// What the audio service was asked to play.
class PlayedSounds final : public foundation::IAudioService {
public:
    void PlaySound(const std::string& name, bool isLoop, float volumeScale, float fadeSeconds, bool isAverage) override {
        if (name == "broken") throw std::runtime_error("no clip");
        played.push_back(name + (isLoop || volumeScale != 1.0f || fadeSeconds != 1.0f || isAverage ? " (changed)" : ""));
    }
    void StopAllSound() override { played.push_back("stop"); }
    void PlayPlayList(const std::string&, bool, float, float, bool) override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}
    std::vector<std::string> played;
};

class AudioHelperTests : public testkit::GameFlowFixture {};

TEST_F(AudioHelperTests, AListedSoundPlaysOnlyThePlayersVariantAndAnotherPlaysAsItIs) {
    auto sounds = std::make_shared<PlayedSounds>();
    auto table = std::make_shared<SFXDataBlueprint>();
    table->Add("SFX_Win", SFXRecord{"SFX_Win", true});
    table->Add("SFX_NewMessage", SFXRecord{"SFX_Message", false});
    AudioHelper audio(sounds, nullptr, table, userLocalData);

    audio.PlaySound("SFX_Win");
    userLocalData->ECharacterGender = ECharacterGender::Female;
    audio.PlaySound("SFX_NewMessage");
    audio.PlaySound("SFX_Lose");
    audio.StopAllSound();
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"SFX_Win_Male", "SFX_Message_Female", "SFX_Lose", "stop"}));

    EXPECT_THROW(audio.PlaySound("broken"), std::runtime_error);
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "Sound broken not found!"));
}

class VocativeTests : public testkit::GameFlowFixture {
protected:
    void Start() {
        auto table = std::make_shared<CharacterVocativeBlueprint>();
        for (const auto& [token, male, female] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"{darling}", "handsome", "beautiful"}, {"{you}", "sir", "madam"}}) {
            CharacterVocativeRecord record;
            record.Type = token;
            record.CharacterGenderVocativeRecords.Add(ECharacterGender::Male, {ECharacterGender::Male, male});
            record.CharacterGenderVocativeRecords.Add(ECharacterGender::Female, {ECharacterGender::Female, female});
            table->Add(token, record);
        }
        project = BuildProject([&](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(table).AsSelf();
            builder.RegisterInstance(userLocalData).AsSelf();
        });
        CharacterVocativeHelper::Init(*project->Resolve<foundation::IDependencyContainer>());
    }
};

TEST_F(VocativeTests, EveryTokenTakesThePlayersFormWhereverItOccurs) {
    EXPECT_THROW(CharacterVocativeHelper::GetFormatStringOfCurrentGender("{you}"), engine::InvalidOperationException);
    Start();
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("Hi {darling}, {you} again, {darling}!"),
              "Hi handsome, sir again, handsome!");
    userLocalData->ECharacterGender = ECharacterGender::Female;
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("{you}{darling}"), "madambeautiful");
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("no braces"), "no braces");
    // A brace left open, or closed only after a line break, is no token.
    EXPECT_EQ(CharacterVocativeHelper::GetFormatStringOfCurrentGender("{ \n} {you"), "{ \n} {you");
    EXPECT_THROW(CharacterVocativeHelper::GetFormatStringOfCurrentGender("Hi {stranger}"), datatables::InvalidDataException);
}

} // namespace
} // namespace game
