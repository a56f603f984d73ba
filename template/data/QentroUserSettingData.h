#pragma once

#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>

namespace game_template {

// The player's switches kept by the template, owned by QentroSettingDataController; sound and
// music are the foundation's SoundSetting volumes.
class QentroUserSettingData : public foundation::ILocalData, public IQentroLocalData {
public:
    bool IsVibrationEnable = true;
    bool IsFlashLightEnable = true;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroUserSettingData, (), (IsVibrationEnable, IsFlashLightEnable), (), ())
};

} // namespace game_template
