#pragma once

namespace datatables {

// Every table is read; services that need tables wait for it.
struct LoadBlueprintDataSucceedSignal {};

} // namespace datatables
