#pragma once

#include <string>

namespace foundation::MD5Utils {

// The MD5 digest of the file's bytes as 32 upper-case hexadecimal digits. A file that cannot be
// opened or read is reported to the engine log as an exception and gives "".
std::string GetMD5HashFromFile(const std::string& fileName);

} // namespace foundation::MD5Utils
