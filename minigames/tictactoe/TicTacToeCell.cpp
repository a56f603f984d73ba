/*
 * Stores a square's mark purely as which of its two objects is active, so each change switches
 * both to keep them exclusive; an unset object is skipped.
 */
#include "minigames/tictactoe/TicTacToeCell.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

void TicTacToeCell::SetX() {
    if (X) X->SetActive(true);
    if (O) O->SetActive(false);
}

void TicTacToeCell::SetO() {
    if (X) X->SetActive(false);
    if (O) O->SetActive(true);
}

void TicTacToeCell::Clear() {
    if (X) X->SetActive(false);
    if (O) O->SetActive(false);
}

ENGINE_REGISTER_TYPE(TicTacToeCell, "Lumbrix.") {
    engine::content::RegisterComponent<TicTacToeCell>(module, names).Base<engine::Component>();
}

} // namespace minigames
