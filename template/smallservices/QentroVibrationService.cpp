/*
 * Turns the game's vibration presets into the haptics package's presets and plays them when the
 * player's setting allows it.
 */
#include "template/smallservices/QentroVibrationService.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

#include <string>
#include <utility>

namespace game_template {

QentroVibrationService::QentroVibrationService(
    std::shared_ptr<QentroSettingDataController> qentroSettingDataController, std::shared_ptr<platform::IHaptics> haptics)
    : qentroSettingDataController(std::move(qentroSettingDataController)), haptics(std::move(haptics)) {}

void QentroVibrationService::PlayPresetType(VibrationPresetType preset) {
    // Tested before the conversion, so with vibration off even an out-of-range preset returns
    // quietly.
    if (!qentroSettingDataController->IsVibrationOn()) return;
    if (const auto pattern = GetHapticPatternsPresetType(preset)) haptics->PlayPreset(*pattern);
}

std::optional<platform::HapticPreset> QentroVibrationService::GetHapticPatternsPresetType(VibrationPresetType preset) {
    const int value = static_cast<int>(preset);
    // An enum can hold a number it has no name for, so the range is checked before the cast: 9
    // throws, while 8 is accepted.
    if (value < static_cast<int>(VibrationPresetType::None) || value > static_cast<int>(VibrationPresetType::SoftImpact)) {
        throw engine::ArgumentOutOfRangeException("vibrationPresetType", std::to_string(value));
    }
    if (preset == VibrationPresetType::None) return std::nullopt;
    // Relies on both enums using the same numbers, so 8 becomes preset 8; renumbering either one
    // would play the wrong pattern.
    return static_cast<platform::HapticPreset>(value);
}

ENGINE_REGISTER_TYPE(IVibrationService, "Qentro.") {
    module.Interface<IVibrationService>(names);
}
ENGINE_REGISTER_TYPE(QentroVibrationService, "Qentro.") {
    module.Class<QentroVibrationService>(names).Interface<IVibrationService>();
    engine::di::Injectable<QentroVibrationService>();
}

} // namespace game_template
