/*
 * Registers QentroLoseScreenView as a component directly over screens::BaseView, not over the
 * alternative screens' BaseEndGameScreenView.
 */
#include "template_screens/endgame/QentroLoseScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroLoseScreenView, "Qentro.") {
    engine::content::RegisterComponent<QentroLoseScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
