/*
 * Registers TViewComponent as a content component with engine::Component as its base and IUIView
 * as its interface.
 */
#include "screens/views/TViewComponent.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace screens {

ENGINE_REGISTER_TYPE(TViewComponent, "Corvale.") {
    engine::content::RegisterComponent<TViewComponent>(module, names).Base<engine::Component>().Interface<IUIView>();
}

} // namespace screens
