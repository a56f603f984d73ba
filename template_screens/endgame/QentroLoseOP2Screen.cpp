/*
 * Registers QentroLoseOP2Screen as a component over BaseEndGameScreenView, the class that holds
 * its next button.
 */
#include "template_screens/endgame/QentroLoseOP2Screen.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroLoseOP2Screen, "Qentro.") {
    engine::content::RegisterComponent<QentroLoseOP2Screen>(module, names).Base<BaseEndGameScreenView>();
}

} // namespace template_screens
