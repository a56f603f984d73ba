/*
 * Makes the not-enough-money view known to the content loader, as a component deriving from
 * BaseView.
 */
#include "decor/screens/NOMScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace decor {

ENGINE_REGISTER_TYPE(NOMScreenView, "Lumbrix.Decor.") {
    engine::content::RegisterComponent<NOMScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace decor
