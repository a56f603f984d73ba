#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/types/Describe.h"

#include <vector>

namespace foundation {

// Runs the director on its object at its own speed and reports its time every frame. A time scale
// other than 1 (by more than 0.001) switches the director to manual updates, which this component
// then drives in its Update: the director's time advances by the frame's scaled time × TimeScale
// and it is evaluated. It never switches back; at scale 1 a manual director still runs at game
// speed. OnUpdate listeners get the director's time every frame, in any update mode.
class PlayableDirectorHelper : public engine::Component {
public:
    using UpdateHandler = engine::Delegate<void(double)>;

    void AddOnUpdate(UpdateHandler handler);
    void RemoveOnUpdate(const UpdateHandler& handler);
    std::vector<UpdateHandler>& RegisteredActions() { return registeredActions; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);
    // Stored for callers; the component does not use them.
    double StartTime() const { return startTime; }
    void SetStartTime(double value) { startTime = value; }
    double EndTime() const { return endTime; }
    void SetEndTime(double value) { endTime = value; }
    engine::anim::PlayableDirector* PlayableDirector() const { return playableDirector.TryGet(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::anim::PlayableDirector> playableDirector;
    float timeScale = 1.0f;
    double startTime = 0.0;
    double endTime = 0.0;

    engine::Action<double> onUpdate;
    std::vector<UpdateHandler> registeredActions;

    BOOST_DESCRIBE_CLASS(PlayableDirectorHelper, (engine::Component), (), (),
                         (playableDirector, timeScale, startTime, endTime))
};

} // namespace foundation
