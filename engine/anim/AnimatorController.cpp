/*
 * Reads a controller from JSON and checks the names in it before it is run. Parse fills the fields
 * first, then checks the states, the start state and each transition in turn, stopping at the
 * first error. Animator relies on these checks when it uses FindState results without testing them
 * for null.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AssetFieldContext.h"
#include "engine/content/FieldCodec.h"
#include "engine/json/JsonRead.h"

namespace engine::anim {

// Names must match exactly, and the first of two equal names wins. The pointer goes into the
// states list and is valid only while that list is unchanged.
const AnimatorStateInfo* AnimatorController::FindState(std::string_view name) const {
    for (const auto& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& parameter : parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& name) {
    using content::codec::Fail;
    try {
        auto controller = std::make_shared<AnimatorController>();
        AssetFieldContext context;
        content::codec::Read(engine::json::Parse(text), *controller, context, "$");
        // An empty defaultState means the first state, so there has to be one.
        if (controller->states.empty()) Fail("$.states", "a controller needs at least one state");
        if (!controller->defaultState.empty() && controller->FindState(controller->defaultState) == nullptr) {
            Fail("$.defaultState", "unknown state '" + controller->defaultState + "'");
        }
        for (std::size_t i = 0; i < controller->transitions.size(); ++i) {
            const auto& transition = controller->transitions[i];
            const std::string at = "$.transitions[" + std::to_string(i) + "]";
            // "Any" is special only as a source; as a target it must be the name of a real state.
            if (transition.from != "Any" && controller->FindState(transition.from) == nullptr) {
                Fail(at + ".from", "unknown state '" + transition.from + "'");
            }
            if (controller->FindState(transition.to) == nullptr) Fail(at + ".to", "unknown state '" + transition.to + "'");
            for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
                const auto& parameter = transition.conditions[c].parameter;
                if (controller->FindParameter(parameter) == nullptr) {
                    Fail(at + ".conditions[" + std::to_string(c) + "].parameter", "unknown parameter '" + parameter + "'");
                }
            }
        }
        return controller;
    } catch (const std::exception& e) {
        // Errors of every kind derived from std::exception leave as one type with the asset's name
        // in front, as in "door: $.transitions[2].to: ...".
        throw FormatException(name + ": " + e.what());
    }
}

} // namespace engine::anim
