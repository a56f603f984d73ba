/*
 * Makes the collection screen's view known to the engine's type registry under a short and a full
 * name, with screens::BaseView as its base.
 */
#include "template_screens/collection/QentroCollectionScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens::Collection {

ENGINE_REGISTER_TYPE_AS(QentroCollectionScreenView, "QentroCollectionScreenView", "Qentro.Collection.QentroCollectionScreenView") {
    engine::content::RegisterComponent<QentroCollectionScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens::Collection
