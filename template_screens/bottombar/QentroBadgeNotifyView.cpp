/*
 * Registers the badge view with the engine's type system as a component that builds directly on
 * engine::Component.
 */
#include "template_screens/bottombar/QentroBadgeNotifyView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroBadgeNotifyView, "Qentro.") {
    engine::content::RegisterComponent<QentroBadgeNotifyView>(module, names).Base<engine::Component>();
}

} // namespace template_screens
