/*
 * Gathers the template's feature switches and the settings blocks that go with them into one
 * object that can be filled from JSON. Load and FromJson create it, and consumers then read the
 * public members or the accessors. A switch and its block are independent here: turning a feature
 * off leaves its settings readable.
 */
#pragma once

#include "template/config/DailyRewardConfig.h"
#include "template/config/GameEventRacingConfig.h"
#include "template/config/NoInternetConfig.h"
#include "template/config/OrvaneCheatActiveType.h"
#include "template/config/QuestSystemConfig.h"
#include "template/config/RateUsConfig.h"
#include "template/config/VibrationPresetType.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace game_template {

// The feature settings asset: which template features the game uses and their settings. Members
// hold a new asset's values; the shipped asset sets its own.
class GameFeaturesSetting {
public:
    static constexpr const char* ResourcePath = "GameConfigs/GameFeaturesSetting";

    bool enableRacingEvent = false;
    GameEventRacingConfig racingConfig;
    bool enableDailyReward = false;
    // The type is qualified because the accessor below has the same name and hides it inside this
    // class.
    game_template::DailyRewardConfig dailyRewardConfig;
    bool enableNoInternet = false;
    game_template::NoInternetConfig noInternetConfig;
    bool enableRateUs = false;
    game_template::RateUsConfig rateUsConfig;
    bool enableNotification = false;
    bool enableBadgeNotify = false;
    bool enableQuestSystem = false;
    game_template::QuestSystemConfig questSystemConfig;
    // One of the few switches that start on; a new asset leaves most of them off.
    bool enableInitHomeScreenManually = true;
    bool showBottomBarWithBanner = false;
    VibrationPresetType vibrationPresetType = VibrationPresetType::Selection;
    std::string clickButtonSound = "click_button";
    bool enableScaleAnimationOnCLicked = true;
    bool enableFirebaseAuth = false;
    bool enableDailyQueueReward = false;
    OrvaneCheatActiveType cheatActiveBy = OrvaneCheatActiveType::DrawTripleCircle;

    // The accessors return references into this object, so a caller must keep the setting alive
    // while using one. This type needs no qualifier, since its accessor has a different name.
    const GameEventRacingConfig& RacingConfig() const { return racingConfig; }
    const game_template::DailyRewardConfig& DailyRewardConfig() const { return dailyRewardConfig; }
    const game_template::NoInternetConfig& NoInternetConfig() const { return noInternetConfig; }
    const game_template::RateUsConfig& RateUsConfig() const { return rateUsConfig; }
    const game_template::QuestSystemConfig& QuestSystemConfig() const { return questSystemConfig; }

    // Reads the asset from JSON text: members left out keep a new asset's values.
    static std::shared_ptr<GameFeaturesSetting> FromJson(std::string_view text);
    // Loads the asset from the packed resources; absent is an InvalidOperationException.
    static std::shared_ptr<GameFeaturesSetting> Load();

    // The list has to follow the data members: a field missing here is absent from the
    // description, so code that walks the description cannot see it.
    BOOST_DESCRIBE_CLASS(GameFeaturesSetting, (),
                         (enableRacingEvent, racingConfig, enableDailyReward, dailyRewardConfig, enableNoInternet,
                          noInternetConfig, enableRateUs, rateUsConfig, enableNotification, enableBadgeNotify,
                          enableQuestSystem, questSystemConfig, enableInitHomeScreenManually, showBottomBarWithBanner,
                          vibrationPresetType, clickButtonSound, enableScaleAnimationOnCLicked, enableFirebaseAuth,
                          enableDailyQueueReward, cheatActiveBy),
                         (), ())
};

} // namespace game_template
