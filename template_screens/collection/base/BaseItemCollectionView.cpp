/*
 * Registers the collection's common cell view under a short and a full name, as a component that
 * builds on screens::TViewComponent.
 */
#include "template_screens/collection/base/BaseItemCollectionView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens::Collection::Base {

ENGINE_REGISTER_TYPE_AS(BaseItemCollectionView, "BaseItemCollectionView", "Qentro.Collection.Base.BaseItemCollectionView") {
    engine::content::RegisterComponent<BaseItemCollectionView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens::Collection::Base
