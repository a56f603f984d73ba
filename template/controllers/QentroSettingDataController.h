#pragma once

#include "engine/di/Deps.h"
#include "template/controllers/IQentroControllerData.h"

#include <memory>

namespace foundation {
class SoundSetting;
}

namespace game_template {

class QentroUserSettingData;

// The settings switches: sound and music are the foundation's SoundSetting volumes (on above 0),
// vibration is the template's own flag.
class QentroSettingDataController : public IQentroControllerData {
public:
    using Dependencies = engine::di::Deps<QentroUserSettingData, foundation::SoundSetting>;
    QentroSettingDataController(std::shared_ptr<QentroUserSettingData> userSettingData,
                                std::shared_ptr<foundation::SoundSetting> soundSetting);

    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsVibrationOn() const;
    // A volume that is on (any value above 0) becomes 0; one that is off becomes 1.
    void SetSoundOnOff();
    void SetMusicOnOff();
    void SetVibrationOnOff();

private:
    std::shared_ptr<QentroUserSettingData> userSettingData;
    std::shared_ptr<foundation::SoundSetting> soundSetting;
};

} // namespace game_template
