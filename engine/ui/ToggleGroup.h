#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine::ui {

class Toggle;

// Keeps at most one of its active toggles on. Without allowSwitchOff one is always on once the
// group holds any: the first one registered is turned on when none is.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    // Turns every other toggle of the group off. A toggle of another group: ArgumentException.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns all off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Toggles() const;

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles_;

    BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (), (), (allowSwitchOff))
};

} // namespace engine::ui
