/*
 * Answers questions about the machine. The model text comes from an override if set, then from the
 * firmware's product name, then from a fixed fallback; the override is process-wide and used only
 * under its mutex.
 */
#include "platform/device/DeviceProfile.h"

#include "platform/device/SystemLanguage.h"
#include "platform/sdk/OutsideText.h"

#include <fstream>
#include <mutex>
#include <optional>

namespace platform {

namespace {

// A function-local static is built on first use, so it also works for callers running during
// static initialization.
std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& ModelOverride() {
    static std::optional<std::string> model;
    return model;
}

std::string FirmwareModel() {
    std::ifstream in("/sys/class/dmi/id/product_name");
    std::string line;
    // A missing, unreadable or empty file gives an empty string, which Model turns into "Linux".
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    return OutsideText::Clean(line, 128);
}

} // namespace

std::string_view ToString(InstallMode mode) {
    switch (mode) {
    case InstallMode::Unknown: return "Unknown";
    case InstallMode::Store: return "Store";
    case InstallMode::DeveloperBuild: return "DeveloperBuild";
    case InstallMode::Adhoc: return "Adhoc";
    case InstallMode::Enterprise: return "Enterprise";
    }
    return "Unknown";
}

std::string DeviceProfile::Model() {
    {
        std::lock_guard lock(OverrideMutex());
        // The copy is made while the lock is held. An override set to an empty string still wins
        // over the firmware.
        if (ModelOverride()) return *ModelOverride();
    }
    auto model = FirmwareModel();
    return model.empty() ? std::string("Linux") : model;
}

std::string DeviceProfile::SystemLanguageName() { return SystemLanguage::Current(); }

void DeviceProfile::SetModelOverride(std::string model) {
    std::lock_guard lock(OverrideMutex());
    ModelOverride() = std::move(model);
}

void DeviceProfile::ResetModelOverride() {
    std::lock_guard lock(OverrideMutex());
    ModelOverride().reset();
}

} // namespace platform
