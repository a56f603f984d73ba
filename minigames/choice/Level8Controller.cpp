/*
 * Keeps score in the food guessing game. A completed target sets the touched food and turns input
 * off, Guess picks a food to show and opens the popup, and the answer compares the two names,
 * turns input back on and checks for the end. Both names stay in members between these steps, so a
 * touch has to come before its guess, and the guess before its answer.
 */
#include "minigames/choice/Level8Controller.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "game/helpers/ExtensionMethods.h"
#include "minigames/choice/PopupLevel8ScreenPresenter.h"
#include "screens/manager/IScreenManager.h"

#include <utility>

namespace minigames {

void Level8Controller::OnTargetCompleted(game::BaseGameTarget* target) {
    // With a null target the previous food's name is kept, though input is still switched off.
    if (target != nullptr) lastSuccessId = target->GetSceneObject()->Name();
    SetActiveInput(false);
}

void Level8Controller::Guess() {
    if (listModel.empty()) return;
    // The random food may itself be the touched one, so the two match somewhat more often than the
    // draw below gives alone.
    std::string shown = listModel[static_cast<std::size_t>(
        game::ExtensionMethods::RandomInt(0, 0, static_cast<int>(listModel.size())))];
    if (game::ExtensionMethods::RandomInt(0, 0, 10) <= 5) shown = lastSuccessId;
    // Stored before shown is moved into OpenGuess, because the answer is judged against this copy.
    randomChoiceId = shown;
    OpenGuess(engine::Ref<Level8Controller>(this), std::move(shown)).Forget();
}

engine::Task<void> Level8Controller::OpenGuess(engine::Ref<Level8Controller> self, std::string shown) {
    auto model = std::make_shared<Level8ScreenModel>();
    model->Camera = self->LevelCamera;
    model->DialogPosition = self->Dialog;
    model->ImageName = std::move(shown);
    model->OnClickAccept = [self] {
        if (self) self->OnClickAccept();
    };
    model->OnClickReject = [self] {
        if (self) self->OnClickReject();
    };
    auto screens = self->screenManager;
    auto opened = co_await screens->OpenScreen<PopupLevel8ScreenPresenter>(std::move(model));
    // The level went away while the popup was opening, so the popup is closed and no member is
    // written.
    if (!self) {
        if (opened) opened->CloseView();
        co_return;
    }
    self->presenter = std::move(opened);
}

void Level8Controller::OnClickAccept() {
    if (randomChoiceId == lastSuccessId) ++successCount;
    SetActiveInput(true);
    CheckWin();
}

void Level8Controller::OnClickReject() {
    // Rejecting is right when the names differ: touched "apple", shown "pear" scores here and
    // would not in OnClickAccept.
    if (randomChoiceId != lastSuccessId) ++successCount;
    SetActiveInput(true);
    CheckWin();
}

void Level8Controller::CheckWin() {
    for (const auto& target : listGameTarget) {
        // One unfinished target ends the check, so the result is decided only by the answer given
        // after the last target completes.
        if (!target || !target->IsCompleted()) return;
    }
    allTargetCompleted.Invoke();
    // Over the foods listed, not the judgements made.
    const double ratio = listModel.empty() ? 0.0 : static_cast<double>(successCount) / static_cast<double>(listModel.size());
    engine::Log::Info(engine::Format("Total count: {0}, Success: {1}", ratio, successCount));
    // With 5 foods, 2 right answers give 0.4 and win, 1 gives 0.2 and loses; an empty list gives 0
    // and loses.
    if (ratio >= 0.4) {
        WinLevel().Forget();
    } else {
        LoseLevel().Forget();
    }
}

ENGINE_REGISTER_TYPE(Level8Controller, "Lumbrix.") {
    engine::content::RegisterComponent<Level8Controller>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("Guess", &Level8Controller::Guess);
    engine::di::Injectable<Level8Controller>();
}

} // namespace minigames
