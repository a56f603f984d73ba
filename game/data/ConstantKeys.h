#pragma once

#include <string_view>

// The game's constant keys towards the audio catalogue, the ad dashboard, remote configuration and
// the asset store. Several call sites spell the same literals inline, so the values are the
// contract: keys are matched character for character.
namespace game {

struct StaticValue {
    StaticValue() = delete;
    static constexpr std::string_view ChooseRenderGameObject = "ChooseGenderGameObject";
    static constexpr int Level6PhaseCount = 3;
    static constexpr std::string_view NoelSkin = "noel";
    // The coins of a win.
    static constexpr int WinGameValue = 50;
};

struct StaticAudio {
    StaticAudio() = delete;
    static constexpr std::string_view click_button = "click_button";
    static constexpr std::string_view SFX_Angry = "SFX_Angry";
};

struct InterAdsPlace {
    InterAdsPlace() = delete;
    static constexpr std::string_view PopupWin = "PopupWin";
};

struct ImmerAdsPlace {
    ImmerAdsPlace() = delete;
    static constexpr std::string_view ImmerTexting = "ImmerTexting";
    static constexpr std::string_view ImmerSelectOption = "ImmerSelectOption";
};

struct RewardAdsPlace {
    RewardAdsPlace() = delete;
    static constexpr std::string_view ContinueDice = "RewardContinueDice";
    static constexpr std::string_view ContinueXO = "RewardContinueXO";
    static constexpr std::string_view RetryLevel = "RewardRetryLevel";
    static constexpr std::string_view SelectOption = "SelectOption";
    static constexpr std::string_view TextingOption = "TextingOption";
};

// "PopupWin" and "SelectOption" also name placements of other ad kinds: each request names its
// kind by the facade operation it calls.
struct MRECAdsPlace {
    MRECAdsPlace() = delete;
    static constexpr std::string_view ChooseGender = "ChooseGender";
    static constexpr std::string_view PopupWin = "PopupWin";
    static constexpr std::string_view PopupLose = "PopupLose";
    static constexpr std::string_view SelectOption = "SelectOption";
    static constexpr std::string_view GameplayCollapMrec = "GameplayCollapMrec";
    static constexpr std::string_view DecorCollapMrec = "DecorCollapMrec";
};

struct StaticRemoteParam {
    StaticRemoteParam() = delete;
    static constexpr std::string_view SkinEvent = "skin_event";
};

} // namespace game
