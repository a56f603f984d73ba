#pragma once

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace engine::anim {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
BOOST_DESCRIBE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

// If / IfNot test a bool or trigger; Greater / Less a number; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
BOOST_DESCRIBE_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (name, type, defaultFloat, defaultInt, defaultBool))

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};
BOOST_DESCRIBE_STRUCT(AnimatorCondition, (), (parameter, mode, threshold))

// From `from` ("Any" for any state) to `to` when every condition holds and, with hasExitTime,
// once the state's normalized time reached exitTime. Transitions are instant.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<AnimatorCondition> conditions;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (from, to, hasExitTime, exitTime, conditions))

// A state: how long one pass lasts, whether it loops (otherwise it holds at its end) and its speed.
struct AnimatorStateInfo {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
};
BOOST_DESCRIBE_STRUCT(AnimatorStateInfo, (), (name, length, loop, speed))

// A small state machine asset ("<key>.controller", JSON): parameters, states, transitions and the
// state it starts in (the first state when defaultState is empty).
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateInfo> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    const AnimatorStateInfo* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;

    // Reads a controller; a transition or condition naming an unknown state or parameter is a
    // FormatException "<name>: <JSON path>: <what is wrong>", as are unknown members.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& name);
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (parameters, states, transitions, defaultState))

} // namespace engine::anim
