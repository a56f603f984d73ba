/*
 * Helpers that give the download tests real zip bytes, their MD5 hash and file contents to
 * compare. BuildZip and Md5Of both go through a scratch file that they overwrite and then remove,
 * so the scratch path must not name a file worth keeping.
 */
#pragma once

#include "foundation/extensions/MD5Utils.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace datatables::testing {

// A zip archive's bytes holding the given (entry name, text) pairs, in that order.
inline std::string BuildZip(const std::filesystem::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open");
    for (const auto& [name, text] : entries) {
        // The last argument, 0, leaves the buffer owned by the caller. libzip reads it in
        // zip_close, so entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful zip_file_add takes the source over; after a failure it still belongs to
            // the caller.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("zip_file_add");
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close");
    std::ifstream file(scratch, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(scratch);
    return bytes;
}

inline std::string Md5Of(const std::filesystem::path& scratch, const std::string& bytes) {
    std::ofstream(scratch, std::ios::binary) << bytes;
    std::string hash = foundation::MD5Utils::GetMD5HashFromFile(scratch.string());
    std::filesystem::remove(scratch);
    return hash;
}

// A file that cannot be opened reads as an empty string rather than an error.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace datatables::testing
