/*
 * Registers the adapter template's bases for the option grid, then the grid itself as a component
 * over AdapterBase; its behaviour is inherited.
 */
#include "game/screens/SelectOptionGridAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace game {

ENGINE_REGISTER_TYPE(SelectOptionGridAdapter, "Lumbrix.") {
    screens::RegisterAdapterBases<SelectOptionGridAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<SelectOptionGridAdapter>(module, names).Base<SelectOptionGridAdapter::AdapterBase>();
}

} // namespace game
