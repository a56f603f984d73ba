/*
 * Tracks registered toggles through Refs and switches the others off when one turns on. The work
 * is shared with Toggle::Set, which calls NotifyToggleOn and is called back for each other toggle,
 * so the newly chosen one must already be on. Registration order matters: it decides the first
 * active toggle and which one EnsureValidState picks.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

// Returns a copy, so a callback that registers or unregisters a toggle does not disturb a caller's
// loop.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& toggle : toggles_) {
        if (Toggle* alive = toggle.TryGet()) live.push_back(alive);
    }
    return live;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (toggle.Group() != this) {
        throw ArgumentException("Toggle " + toggle.Name() + " is not part of ToggleGroup " + Name(), "toggle");
    }
    for (Toggle* other : Toggles()) {
        if (other == &toggle) continue;
        if (sendCallback) {
            // Toggles that are already off return early from Set, so only those that change send a
            // callback.
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto live = Toggles();
    return std::any_of(live.begin(), live.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle straight back on.
    allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& known : toggles_) {
        // A toggle already known keeps its place and is not listed twice.
        if (known.TryGet() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& known) {
        Toggle* alive = known.TryGet();
        // Entries whose toggle no longer exists are swept out along the way.
        return alive == nullptr || alive == &toggle;
    });
}

void ToggleGroup::EnsureValidState() {
    const auto live = Toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !live.empty()) {
        // Uses the notifying setter, so listeners hear about a toggle the group turned on by
        // itself.
        live.front()->SetIsOn(true);
        NotifyToggleOn(*live.front());
    }
}

ENGINE_REGISTER_TYPE(ToggleGroup, "Engine.UI.") {
    content::RegisterComponent<ToggleGroup>(module, names).Base<Component>();
}

} // namespace engine::ui
