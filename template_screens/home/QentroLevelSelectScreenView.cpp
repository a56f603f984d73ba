/*
 * Registers the level select view as a component on top of BaseView, so its described fields go
 * with it.
 */
#include "template_screens/home/QentroLevelSelectScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroLevelSelectScreenView, "Qentro.") {
    engine::content::RegisterComponent<QentroLevelSelectScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
