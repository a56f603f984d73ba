/*
 * Waits for a hidden gesture, then shows a panel whose buttons act on the game's services. Awake
 * resolves the services, wires the buttons, picks the detector and hides the container; after
 * that, Update polls the detector. A completed gesture shows the container and refills the
 * currency list, and the close button hides it again. Text fields are read only at the click, so
 * an action works on what is typed at that moment.
 */
#include "meta/cheat/OrvaneCheatView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Parse.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBus.h"
#include "meta/cheat/CircleDrawCheatDetector.h"
#include "meta/cheat/RootUiCanvas.h"
#include "meta/cheat/TripleTapCheatDetector.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/signals/ChangeLevelCreativeSignal.h"
#include "template/tables/QentroCurrencyBlueprint.h"

#include <string>
#include <vector>

namespace meta {

namespace {
// The click handler captures a Ref to the view, so a click that comes after the view is gone finds
// null and calls nothing.
template <class T, class Handler>
void Bind(const engine::Ref<T>& button, OrvaneCheatView* view, Handler handler) {
    const engine::Ref<OrvaneCheatView> self(view);
    button.Get()->OnClick().Add([self, handler] {
        if (OrvaneCheatView* live = self.TryGet()) (live->*handler)();
    });
}
} // namespace

void OrvaneCheatView::Awake() {
    engine::Object::DontDestroyOnLoad(GetSceneObject());
    const auto container = foundation::DIExtensions::GetCurrentContainer();
    inventoryDataController = container->Resolve<game_template::QentroInventoryDataController>();
    gameFeaturesSetting = container->Resolve<game_template::GameFeaturesSetting>();
    levelDataController = container->Resolve<game_template::QentroLevelDataController>();
    signalBus = container->Resolve<foundation::SignalBus>();
    currencyBlueprint = container->Resolve<game_template::QentroCurrencyBlueprint>();

    const engine::Ref<OrvaneCheatView> self(this);
    // The toggle exposes its click through an inner Button(), so Bind, which calls OnClick() on
    // the referenced widget itself, does not fit.
    onOffUI.Get()->Button()->OnClick().Add([self] {
        if (OrvaneCheatView* live = self.TryGet()) live->OnOnOffUIClick();
    });
    Bind(btnAddCurrency, this, &OrvaneCheatView::OnAddCurrencyClick);
    Bind(btnClose, this, &OrvaneCheatView::OnCloseView);
    Bind(btnChangeLevel, this, &OrvaneCheatView::OnChangeLevelClick);

    if (gameFeaturesSetting->cheatActiveBy == game_template::OrvaneCheatActiveType::DrawTripleCircle) {
        cheatDetector = std::make_unique<CircleDrawCheatDetector>();
    } else {
        // Every setting other than DrawTripleCircle ends here, so Awake leaves a detector in place
        // whatever the value.
        cheatDetector = std::make_unique<TripleTapCheatDetector>(0.5f);
    }
    goContainer.Get()->SetActive(false);
}

void OrvaneCheatView::Update() {
    // The detectors keep state from frame to frame, so Check runs even while the panel is open; a
    // gesture made then just refills the list.
    if (cheatDetector == nullptr || !cheatDetector->Check()) return;
    goContainer.Get()->SetActive(true);
    SetupDropdown();
}

void OrvaneCheatView::SetupDropdown() {
    engine::ui::Dropdown* dropdown = ddCurrency.Get();
    // This runs at each opening: without the clear, the second one would list every currency
    // twice.
    dropdown->ClearOptions();
    std::vector<std::string> ids;
    for (const auto& [id, row] : *currencyBlueprint) ids.push_back(id);
    dropdown->AddOptions(ids);
}

void OrvaneCheatView::OnAddCurrencyClick() {
    // The options are the table's ids, so the selected text serves as the currency id unchanged.
    const std::string id = ddCurrency.Get()->SelectedText();
    int amount = 0;
    if (!engine::TryParseInt(inputCurrencyValue.Get()->GetText(), amount)) {
        engine::Log::Error(engine::DescribeException(engine::FormatException("Input string was not in a correct format.")));
        return;
    }
    inventoryDataController->AddCurrency(amount, id, {}, "", "", 6, 10, 1.0f, 0.3f, nullptr).Forget();
}

void OrvaneCheatView::OnChangeLevelClick() {
    int level = 0;
    // The level loop cannot index a level below 1.
    if (!engine::TryParseInt(inputLevel.Get()->GetText(), level) || level < 1) return;
    levelDataController->SelectLevel(level);
    signalBus->Fire(game_template::ChangeLevelCreativeSignal(level));
}

void OrvaneCheatView::OnCloseView() { goContainer.Get()->SetActive(false); }

void OrvaneCheatView::OnOnOffUIClick() {
    template_screens::QentroOnOffButton* button = onOffUI.Get();
    // The button holds the state and the canvas follows it, so the button is flipped first and
    // then read back. It flips even when no canvas is found.
    button->SetOnOff(!button->IsOn());
    SetOnOffUI(button->IsOn());
}

void OrvaneCheatView::SetOnOffUI(bool isOn) {
    if (engine::ui::Canvas* canvas = RootUiCanvas::Find()) canvas->SetEnabled(isOn);
}

ENGINE_REGISTER_TYPE(OrvaneCheatView, "Qentro.Cheat.") {
    engine::content::RegisterComponent<OrvaneCheatView>(module, names)
        .Operation("OnAddCurrencyClick", &OrvaneCheatView::OnAddCurrencyClick)
        .Operation("OnChangeLevelClick", &OrvaneCheatView::OnChangeLevelClick)
        .Operation("OnCloseView", &OrvaneCheatView::OnCloseView)
        .Operation("OnOnOffUIClick", &OrvaneCheatView::OnOnOffUIClick);
}

} // namespace meta
