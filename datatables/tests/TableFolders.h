#pragma once

#include "engine/assets/Resources.h"
#include "platform/paths/DataDirectory.h"
#include "testkit/TempDirectory.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace datatables::testing {

// A fresh folder for one test: the packed resources under root/Resources and the player's data
// directory under root/data, both pointed at for the test's lifetime. The fixture's GlobalsGuard,
// a base before this one, points them back afterwards.
class TableFolders {
protected:
    TableFolders() {
        std::filesystem::create_directories(root / "Resources");
        std::filesystem::create_directories(root / "data");
        engine::Resources::SetRoot(root / "Resources");
        platform::DataDirectory::SetOverride(root / "data");
    }

    void Write(const std::string& relative, std::string_view text) { folder_.Write(relative, text); }

private:
    testkit::TempDirectory folder_;

protected:
    const std::filesystem::path& root = folder_.Path();
};

} // namespace datatables::testing
