#pragma once

#include <string>
#include <string_view>

namespace platform {

// The name of the `attempt`-th backup of something unreadable called `name`: "<name>.corrupt",
// then "<name>.corrupt.1", "<name>.corrupt.2", ... Backups are evidence and never overwritten:
// whoever keeps one takes the first of these names not in use.
inline std::string CorruptBackupName(std::string_view name, int attempt) {
    std::string backup(name);
    backup += ".corrupt";
    if (attempt > 0) backup += "." + std::to_string(attempt);
    return backup;
}

} // namespace platform
