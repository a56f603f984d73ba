#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "foundation/di/ITickable.h"

namespace game_template {

// For builds that record promotional footage: a triple tap toggles whether the interface is
// shown (IsShowUI). Off unless EnableTripleTap; nothing in this game turns it on.
class CreativeService : public foundation::ITickable {
public:
    // The UI input dispatcher is the current event system.
    CreativeService();
    explicit CreativeService(engine::ui::EventSystem* eventSystem);

    void Tick() override;

    bool IsShowUI = true;
    bool EnableTripleTap() const { return enableTripleTap; }
    engine::Action<> OnTripleTap;

    static constexpr int TapsToToggle = 3;

protected:
    bool enableTripleTap = false;

private:
    void Toggle();

    engine::Ref<engine::ui::EventSystem> eventSystem;
    int touchCount = 0;
    float touchTime = 0.25f;
    float counter = 0.0f;
};

} // namespace game_template
