/*
 * Registers the racing popup's view as a content component based on screens::BaseView, with no
 * logic of its own.
 */
#include "meta/racing/QentroRacingEventScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace meta {

ENGINE_REGISTER_TYPE(QentroRacingEventScreenView, "Qentro.Racing.") {
    engine::content::RegisterComponent<QentroRacingEventScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace meta
