/*
 * Reads files whole from the game's streaming assets and writes them to the data directory;
 * CopyBlueprintToDevice chains the two for the shipped archive. Each method that takes a file name
 * checks it before building a path. An unreadable source comes back as an empty optional, whereas
 * a failed write throws.
 */
#include "datatables/flow/PreProcessBlueprintMobile.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "platform/paths/DataDirectory.h"

#include <fstream>
#include <iterator>

namespace datatables {

namespace {

void RequirePlainFileName(std::string_view fileName) {
    if (!PreProcessBlueprintMobile::IsPlainFileName(fileName)) {
        throw engine::ArgumentException("The file name '" + std::string(fileName) +
                                        "' does not name a file inside its folder.");
    }
}

// Binary mode keeps archive bytes from line-end translation. An empty file yields an empty string,
// which differs from the nullopt of one that cannot be opened.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Load blueprint error: cannot read " + path.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

bool PreProcessBlueprintMobile::IsPlainFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // No separator of either kind, so neither a folder nor an absolute path can be named.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path PreProcessBlueprintMobile::StreamingAssetsPath() {
    // Replaces the last path component: a root of "content/Resources" gives
    // "content/StreamingAssets".
    return engine::Resources::Root().parent_path() / "StreamingAssets";
}

std::optional<std::string> PreProcessBlueprintMobile::LoadStreamingAssetMobile(std::string_view fileName) {
    RequirePlainFileName(fileName);
    return ReadWhole(StreamingAssetsPath() / fileName);
}

std::optional<std::string> PreProcessBlueprintMobile::LoadStreamingAssetDesktop(std::string_view fileName) {
    RequirePlainFileName(fileName);
    const std::string path = StreamingAssetsPath().string() + "/" + std::string(fileName);
    engine::Log::Info("Load blueprint " + path);
    return ReadWhole(path);
}

void PreProcessBlueprintMobile::MoveBlueprintToDevice(std::string_view fileName, std::string_view data) {
    RequirePlainFileName(fileName);
    const std::string path = platform::DataDirectory::Path().string() + "/" + std::string(fileName);
    engine::Log::Info("Move Blueprint To " + path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes what is still buffered and records a failure in the stream, so the single
    // test below covers opening, writing and flushing.
    out.close();
    if (!out) throw engine::InvalidOperationException("Could not write " + path + ".");
}

bool PreProcessBlueprintMobile::CopyBlueprintToDevice() {
    const std::optional<std::string> data = LoadStreamingAssetMobile(BlueprintArchive);
    // Leaves before the write, so an archive already in the data directory stays untouched when
    // there is nothing to copy.
    if (!data) return false;
    MoveBlueprintToDevice(BlueprintArchive, *data);
    return true;
}

} // namespace datatables
