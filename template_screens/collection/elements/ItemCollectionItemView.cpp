/*
 * Registers the cell view of the two-tab collection as a component over BaseItemCollectionView,
 * under the short and full names given here; it adds no behaviour.
 */
#include "template_screens/collection/elements/ItemCollectionItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens::Collection::Elements {

ENGINE_REGISTER_TYPE_AS(ItemCollectionItemView, "ItemCollectionItemView", "Qentro.Collection.Elements.ItemCollectionItemView") {
    engine::content::RegisterComponent<ItemCollectionItemView>(module, names).Base<Base::BaseItemCollectionView>();
}

} // namespace template_screens::Collection::Elements
