/*
 * Streams a file through OpenSSL's MD5 in fixed-size blocks, so memory use doesn't grow with file
 * size. The internal step throws on any failure, and the public function turns that into a log
 * entry and an empty result.
 */
#include "foundation/extensions/MD5Utils.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace foundation::MD5Utils {

namespace {
// Runs on each exit from Hash, throws included; unique_ptr skips it when fopen gave null.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::string ReadFailure(const std::string& fileName, int error) {
    return fmt::format("Could not read file '{}': {}", fileName, std::strerror(error));
}

std::string Hash(const std::string& fileName) {
    // Cleared so that the message can't report an error left by an earlier call.
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file) throw engine::Exception(ReadFailure(fileName, errno));

    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw engine::Exception("MD5 digest is not available");
    }

    unsigned char buffer[64 * 1024];
    for (;;) {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
        if (count > 0 && EVP_DigestUpdate(context.get(), buffer, count) != 1) {
            throw engine::Exception("MD5 digest update failed");
        }
        // A short read means end of file or an error. A file of exactly 65536 bytes needs a second
        // read, which returns 0 and ends the loop.
        if (count < sizeof buffer) {
            // A directory opens fine on Linux and fails here with EISDIR.
            if (std::ferror(file.get())) throw engine::Exception(ReadFailure(fileName, errno));
            break;
        }
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        throw engine::Exception("MD5 digest final failed");
    }
    std::string text;
    // Two digits per byte: 16 bytes give 32 characters, and the zero padding turns 10 into "0A".
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        fmt::format_to(std::back_inserter(text), "{:02X}", digest[i]);
    }
    return text;
}
} // namespace

// An empty file still hashes to 32 digits, so "" always means failure.
std::string GetMD5HashFromFile(const std::string& fileName) {
    try {
        return Hash(fileName);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return {};
    }
}

} // namespace foundation::MD5Utils
