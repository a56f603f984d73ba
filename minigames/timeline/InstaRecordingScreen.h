#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace minigames {

// A phone's recording screen: while enabled its timer counts the seconds shown up to 1000 (16:40),
// going on from the value it last showed.
class InstaRecordingScreen : public engine::Component {
public:
    // "mm:ss" of the seconds, as a time span's minutes and seconds.
    static std::string FormatTime(int seconds);

    engine::Ref<engine::ui::Text> recordTime;
    engine::Ref<engine::ui::Image> recordButton;
    int recordTimeValue = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int value);

    std::shared_ptr<engine::tween::ValueTween<int>> tween;

    BOOST_DESCRIBE_CLASS(InstaRecordingScreen, (engine::Component), (recordTime, recordButton, recordTimeValue), (), ())
};

} // namespace minigames
