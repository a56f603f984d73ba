/*
 * Reads text files from under one root folder, kept in a process-wide variable that starts from an
 * environment variable or a build-time default. A lookup checks the path as a string, then appends
 * extensions in a fixed order and returns the first file that opens. Nothing locks the root, so
 * change it only while no other thread is loading.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
std::filesystem::path DefaultRoot() {
    // An empty variable counts as unset; otherwise the root would become a bare "Resources" in the
    // working directory.
    if (const char* dir = std::getenv("GAME_CONTENT_DIR"); dir != nullptr && *dir != '\0') {
        return std::filesystem::path(dir) / "Resources";
    }
    return std::filesystem::path(GAME_CONTENT_DIR) / "Resources";
}

std::filesystem::path& RootPath() {
    // The environment is read on first use; a later change to it takes effect only through
    // ResetRoot.
    static std::filesystem::path root = DefaultRoot();
    return root;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code a failed lookup is false instead of an exception. A directory of that
    // name is skipped too.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    // The bound is inclusive so that "a/" yields a last empty segment and is refused.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafePath(path)) {
        throw ArgumentException("Resource path '" + std::string(path) + "' is not a relative path inside the resources.",
                                "path");
    }
    const std::filesystem::path base = Root() / std::string(path);
    for (const char* extension : {".json", ".csv", ".txt", ""}) {
        // Appending keeps dots in the name: "a.b" becomes "a.b.json".
        auto file = base;
        file += extension;
        if (auto text = ReadFile(file)) return text;
    }
    return std::nullopt;
}

const std::filesystem::path& Resources::Root() { return RootPath(); }
void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
void Resources::ResetRoot() { RootPath() = DefaultRoot(); }

Task<void> Resources::UnloadUnusedAssets() {
    // The next frame starts after this one's deferred destroys.
    co_await NextFrame();
}

} // namespace engine
