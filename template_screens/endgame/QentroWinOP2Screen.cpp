/*
 * Registers QentroWinOP2Screen as a component over BaseEndGameScreenView, the class that holds its
 * next button.
 */
#include "template_screens/endgame/QentroWinOP2Screen.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroWinOP2Screen, "Qentro.") {
    engine::content::RegisterComponent<QentroWinOP2Screen>(module, names).Base<BaseEndGameScreenView>();
}

} // namespace template_screens
