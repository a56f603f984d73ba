/*
 * Answers and flips the three settings switches. Sound and music have no flag of their own: their
 * state is worked out from the shared volume each time, so a volume changed elsewhere shows up
 * here at once. Vibration is a plain flag in the user data.
 */
#include "template/controllers/QentroSettingDataController.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/SoundSetting.h"
#include "template/data/QentroUserSettingData.h"

namespace game_template {

QentroSettingDataController::QentroSettingDataController(std::shared_ptr<QentroUserSettingData> userSettingData,
                                                         std::shared_ptr<foundation::SoundSetting> soundSetting)
    : userSettingData(std::move(userSettingData)), soundSetting(std::move(soundSetting)) {}

bool QentroSettingDataController::IsSoundOn() const { return soundSetting->SoundValue.Value() > 0; }

bool QentroSettingDataController::IsMusicOn() const { return soundSetting->MusicValue.Value() > 0; }

bool QentroSettingDataController::IsVibrationOn() const { return userSettingData->IsVibrationEnable; }

// The earlier volume is not remembered: 0.3 switches to 0, and the next call gives 1, not 0.3.
void QentroSettingDataController::SetSoundOnOff() { soundSetting->SoundValue.SetValue(IsSoundOn() ? 0.0f : 1.0f); }

void QentroSettingDataController::SetMusicOnOff() { soundSetting->MusicValue.SetValue(IsMusicOn() ? 0.0f : 1.0f); }

// Changes only the flag in memory; no save is requested here.
void QentroSettingDataController::SetVibrationOnOff() {
    userSettingData->IsVibrationEnable = !userSettingData->IsVibrationEnable;
}

ENGINE_REGISTER_TYPE(QentroSettingDataController, "Qentro.") {
    module.Class<QentroSettingDataController>(names).Interface<IQentroControllerData>();
    engine::di::Injectable<QentroSettingDataController>();
}

} // namespace game_template
