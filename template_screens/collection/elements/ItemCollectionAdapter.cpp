/*
 * Registers the item grid with the engine, first its adapter bases and then the component itself.
 */
#include "template_screens/collection/elements/ItemCollectionAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens::Collection::Elements {

ENGINE_REGISTER_TYPE_AS(ItemCollectionAdapter, "ItemCollectionAdapter", "Qentro.Collection.Elements.ItemCollectionAdapter") {
    // The component registration below names AdapterBase as its base, so the bases are registered
    // first.
    screens::RegisterAdapterBases<ItemCollectionAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<ItemCollectionAdapter>(module, names).Base<ItemCollectionAdapter::AdapterBase>();
}

} // namespace template_screens::Collection::Elements
