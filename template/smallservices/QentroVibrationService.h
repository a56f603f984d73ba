#pragma once

#include "engine/di/Deps.h"
#include "platform/device/IHaptics.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/smallservices/IVibrationService.h"

#include <memory>
#include <optional>

namespace game_template {

// Haptic presets, behind the player's vibration switch.
class QentroVibrationService final : public IVibrationService {
public:
    using Dependencies = engine::di::Deps<QentroSettingDataController, platform::IHaptics>;
    QentroVibrationService(std::shared_ptr<QentroSettingDataController> qentroSettingDataController,
                           std::shared_ptr<platform::IHaptics> haptics);

    // With the switch on, a preset outside -1 to 8 is an ArgumentOutOfRangeException.
    void PlayPresetType(VibrationPresetType preset) override;

    // The haptics package's preset of the same number; None plays nothing. Out of range throws.
    static std::optional<platform::HapticPreset> GetHapticPatternsPresetType(VibrationPresetType preset);

private:
    std::shared_ptr<QentroSettingDataController> qentroSettingDataController;
    std::shared_ptr<platform::IHaptics> haptics;
};

} // namespace game_template
