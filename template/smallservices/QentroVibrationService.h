#pragma once

#include "engine/di/Deps.h"
#include "platform/device/IHaptics.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/smallservices/IVibrationService.h"

#include <memory>
#include <optional>

namespace game_template {

// Plays presets through the device's haptics while the player's vibration switch is on.
class QentroVibrationService : public IVibrationService {
public:
    using Dependencies = engine::di::Deps<QentroSettingDataController, platform::IHaptics>;
    QentroVibrationService(std::shared_ptr<QentroSettingDataController> qentroSettingDataController,
                           std::shared_ptr<platform::IHaptics> haptics);

    // A preset outside None..SoftImpact: ArgumentOutOfRangeException naming "vibrationPresetType".
    void PlayPresetType(VibrationPresetType presetType) override;
    // The haptics preset of the same number; none for None.
    static std::optional<platform::HapticPreset> GetHapticPatternsPresetType(VibrationPresetType presetType);

private:
    std::shared_ptr<QentroSettingDataController> qentroSettingDataController;
    std::shared_ptr<platform::IHaptics> haptics;
};

} // namespace game_template
