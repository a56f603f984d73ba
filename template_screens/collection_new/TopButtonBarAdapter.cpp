/*
 * Registers the category bar's list adapter with the engine under a short and a full name, its
 * generic bases first and then the component itself; there is no other behaviour here.
 */
#include "template_screens/collection_new/TopButtonBarAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens::CollectionNew {

ENGINE_REGISTER_TYPE_AS(TopButtonBarAdapter, "TopButtonBarAdapter", "Qentro.CollectionNew.TopButtonBarAdapter") {
    screens::RegisterAdapterBases<TopButtonBarAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<TopButtonBarAdapter>(module, names).Base<TopButtonBarAdapter::AdapterBase>();
}

} // namespace template_screens::CollectionNew
