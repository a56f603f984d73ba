#pragma once

#include "engine/assets/Resources.h"
#include "platform/paths/DataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace datatables::testing {

// A fresh folder for one test: the packed resources under root/Resources and the player's data
// directory under root/data, both pointed at for the test's lifetime.
class TableFolders {
protected:
    explicit TableFolders(const std::string& prefix)
        : root(std::filesystem::path(::testing::TempDir()) /
               (prefix + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Resources");
        std::filesystem::create_directories(root / "data");
        engine::Resources::SetRoot(root / "Resources");
        platform::DataDirectory::SetOverride(root / "data");
    }
    ~TableFolders() {
        engine::Resources::ResetRoot();
        platform::DataDirectory::ResetOverride();
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root;
};

} // namespace datatables::testing
