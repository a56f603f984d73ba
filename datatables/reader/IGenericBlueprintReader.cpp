/*
 * Registers the interface that the table classes implement with the engine's type system.
 */
#include "datatables/reader/IGenericBlueprintReader.h"

#include "engine/types/RegisterType.h"

namespace datatables {

ENGINE_REGISTER_TYPE(IGenericBlueprintReader, "Corvale.") {
    module.Interface<IGenericBlueprintReader>(names);
}

} // namespace datatables
