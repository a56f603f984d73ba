/*
 * Registers BaseEndGameScreenView as a component over screens::BaseView; the alternative win and
 * lose views name it as their own base.
 */
#include "template_screens/endgame/BaseEndGameScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(BaseEndGameScreenView, "Qentro.") {
    engine::content::RegisterComponent<BaseEndGameScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
