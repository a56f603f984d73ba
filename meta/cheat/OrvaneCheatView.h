#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "meta/cheat/ICheatDetector.h"
#include "template_screens/widgets/QentroOnOffButton.h"

#include <memory>

namespace foundation {
class SignalBus;
}
namespace game_template {
class GameFeaturesSetting;
class QentroCurrencyBlueprint;
class QentroInventoryDataController;
class QentroLevelDataController;
} // namespace game_template

namespace meta {

// The developer panel of test builds, opened by a hidden gesture: adds any amount of a currency,
// jumps to a typed level and switches the whole UI canvas off and on. It lives across scene
// loads and sits outside the UI canvas it switches.
class OrvaneCheatView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goContainer;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<template_screens::QentroOnOffButton> onOffUI;
    engine::Ref<engine::ui::Dropdown> ddCurrency;
    engine::Ref<engine::ui::InputField> inputCurrencyValue;
    engine::Ref<engine::ui::Button> btnAddCurrency;
    engine::Ref<engine::ui::InputField> inputLevel;
    engine::Ref<engine::ui::Button> btnChangeLevel;

    virtual void SetOnOffUI(bool isOn);
    void SetupDropdown();
    // A text that is not an integer is logged as a format error and adds nothing.
    void OnAddCurrencyClick();
    // A text that is not an integer of at least 1 does nothing.
    void OnChangeLevelClick();
    void OnCloseView();
    void OnOnOffUIClick();

    ICheatDetector* CheatDetector() const { return cheatDetector.get(); }

protected:
    void Awake() override;
    void Update() override;

    std::unique_ptr<ICheatDetector> cheatDetector;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<game_template::QentroCurrencyBlueprint> currencyBlueprint;

    BOOST_DESCRIBE_CLASS(OrvaneCheatView, (engine::Component),
                         (goContainer, btnClose, onOffUI, ddCurrency, inputCurrencyValue, btnAddCurrency, inputLevel,
                          btnChangeLevel),
                         (), ())
};

} // namespace meta
