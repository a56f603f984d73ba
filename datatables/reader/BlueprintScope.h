#pragma once

namespace datatables {

// Which program reads a table; the client never reads Server tables.
enum class BlueprintScope { Client = 0, Server = 1, Both = 2, CLI = 3 };

} // namespace datatables
