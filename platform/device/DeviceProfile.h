#pragma once

#include <string>
#include <string_view>

namespace platform {

// How the application was installed, as the platform reports it.
enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise };
std::string_view ToString(InstallMode mode);

// What the device says about itself.
class DeviceProfile {
public:
    // The device model text: the machine's product name when the firmware gives one, else "Linux".
    static std::string Model();
    // The system language's English name (SystemLanguage).
    static std::string SystemLanguageName();
    // A shipped build counts as installed from the store.
    static InstallMode GetInstallMode() { return InstallMode::Store; }

    // Tests and the runner choose the model text.
    static void SetModelOverride(std::string model);
    static void ResetModelOverride();
};

} // namespace platform
