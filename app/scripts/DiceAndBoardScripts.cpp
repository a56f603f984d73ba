/*
 * Chooses the taps for two levels, a dice duel and a board, each recognised by its live
 * controller. The dice are asked first, and the board only when they offer nothing. Only the dice
 * play depends on losing; the board remembers between calls whether its replay was taken.
 */
#include "app/scripts/DiceAndBoardScripts.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/dice/Level6Controller.h"
#include "minigames/dice/Lv6VeryClosePopupView.h"
#include "minigames/tictactoe/Level10Controller.h"

namespace app {

std::optional<ScriptedTap> DiceAndBoardScripts::NextTap(bool losing) {
    if (auto tap = NextDiceTap(losing)) return tap;
    return NextBoardTap();
}

std::optional<ScriptedTap> DiceAndBoardScripts::NextDiceTap(bool losing) {
    auto* duel = Live<minigames::Level6Controller>();
    if (duel == nullptr) return std::nullopt;
    // The last chance covers the roll button: go on through the ad, or give up on a level to lose.
    auto* popup = Live<minigames::Lv6VeryClosePopupView>();
    // The popup can be found without being up; blocking raycasts is what shows that it covers the
    // roll button.
    if (popup != nullptr && engine::ui::CanvasGroup::BlocksRaycasts(*popup->GetSceneObject())) {
        return TapIfPressable(losing ? popup->NoButton.Get() : popup->YesButton.Get());
    }
    return TapIfPressable(duel->RollButton.Get());
}

std::optional<ScriptedTap> DiceAndBoardScripts::NextBoardTap() {
    auto* level = Live<minigames::Level10Controller>();
    if (level == nullptr) return std::nullopt;
    // A different controller is a new level, so what was remembered of the last board is dropped.
    if (!board || board.Get() != level) {
        board = level;
        panelUp = false;
        boardReplayed = false;
    }
    if (level->losePopup->ActiveInHierarchy()) {
        panelUp = true;
        // The first lost board is restarted; once that panel has gone, a second loss is declined.
        return TapIfPressable(boardReplayed ? level->noThanksButton.Get() : level->restartButton.Get());
    }
    // The panel went away: the replay was taken.
    if (panelUp) {
        panelUp = false;
        boardReplayed = true;
    }
    if (!level->isPlaying || !level->allowToPlay) return std::nullopt;
    // Takes the first empty cell in array order, with no strategy.
    for (const auto& cell : level->cellsArray) {
        if (cell && cell->IsEmpty()) return TapOnWorld(*cell->GetSceneObject(), cell->GetSceneObject()->Name());
    }
    return std::nullopt;
}

} // namespace app
