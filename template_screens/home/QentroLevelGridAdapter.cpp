/*
 * Registers the level grid in two steps, first the bases that come with a grid adapter, then the
 * grid itself as a component based on AdapterBase.
 */
#include "template_screens/home/QentroLevelGridAdapter.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "screens/adapters/RegisterAdapterBases.h"

namespace template_screens {

ENGINE_REGISTER_TYPE(QentroLevelGridAdapter, "Qentro.") {
    screens::RegisterAdapterBases<QentroLevelGridAdapter>(module, names.name, names.fullName);
    engine::content::RegisterComponent<QentroLevelGridAdapter>(module, names)
        .Base<QentroLevelGridAdapter::AdapterBase>();
}

} // namespace template_screens
