#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace datatables {

// Copies a table archive shipped with the game into the player's data directory. Registered,
// never resolved by the pipeline. The game's streaming assets are the packed content folder's
// "StreamingAssets" (next to its Resources); the data folder is platform::DataDirectory.
//
// A file name names one file inside those folders: "", ".", "..", a path separator or an absolute
// name is refused (ArgumentException), so no name reaches outside them.
class PreProcessBlueprintMobile {
public:
    static constexpr std::string_view BlueprintArchive = "Blueprints_v1.0.zip";

    virtual ~PreProcessBlueprintMobile() = default;

    // The file's bytes from the game's streaming assets; nothing, logged, when it cannot be read.
    virtual std::optional<std::string> LoadStreamingAssetMobile(std::string_view fileName);
    // The same folder read the desktop way: logs "Load blueprint <path>" first.
    virtual std::optional<std::string> LoadStreamingAssetDesktop(std::string_view fileName);
    // Logs "Move Blueprint To <data folder>/<fileName>" and writes data there, replacing the file;
    // a failed write throws.
    virtual void MoveBlueprintToDevice(std::string_view fileName, std::string_view data);
    // The shipped archive into the data folder; false, logged, when the game has none.
    bool CopyBlueprintToDevice();

    static bool IsPlainFileName(std::string_view fileName);
    // Where the game's streaming assets are.
    static std::filesystem::path StreamingAssetsPath();
};

} // namespace datatables
