/*
 * Registers the grid adapter in two steps: RegisterAdapterBases handles the bases under the same
 * names, then the component itself is registered with AdapterBase as its parent.
 */
#include "template_screens/collection_new/ItemCollectionGridAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens::CollectionNew {

ENGINE_REGISTER_TYPE_AS(ItemCollectionGridAdapter, "ItemCollectionGridAdapter", "Qentro.CollectionNew.ItemCollectionGridAdapter") {
    screens::RegisterAdapterBases<ItemCollectionGridAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<ItemCollectionGridAdapter>(module, names).Base<ItemCollectionGridAdapter::AdapterBase>();
}

} // namespace template_screens::CollectionNew
