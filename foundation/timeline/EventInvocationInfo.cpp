/*
 * Calls the operation bound to a timeline event, with a ready argument, none, or one read from
 * text. The overloads all end in Invoke(const Argument&), which checks the target and operation
 * just before the call.
 */
#include "foundation/timeline/EventInvocationInfo.h"

#include "engine/anim/OperationArgument.h"
#include "engine/log/Log.h"

namespace foundation {

const std::vector<engine::content::ArgumentKind>& EventInvocationInfo::SupportedTypes() {
    static const std::vector<engine::content::ArgumentKind> types = {
        engine::content::ArgumentKind::String, engine::content::ArgumentKind::Float, engine::content::ArgumentKind::Int,
        engine::content::ArgumentKind::Bool};
    return types;
}

void EventInvocationInfo::Invoke(const engine::content::Argument& value) const {
    // The component is looked up at each call, and when there is none the event is dropped
    // silently.
    engine::Component* target = TargetBehaviour.TryGet();
    if (target == nullptr || MethodInfo == nullptr) return;
    MethodInfo->invoke(*target, value);
}

void EventInvocationInfo::InvokeNoArgs() const { Invoke(engine::content::Argument{}); }

void EventInvocationInfo::Invoke(bool isSingleArg, const std::string& value) const {
    // Checked here too, because the argument kind is read from MethodInfo before the final call.
    if (MethodInfo == nullptr) return;
    if (!isSingleArg) {
        InvokeNoArgs();
        return;
    }
    const auto kind = MethodInfo->argument;
    bool supported = false;
    for (const auto type : SupportedTypes()) supported = supported || type == kind;
    if (!supported) {
        engine::Log::Error("Could not parse argument value " + value + " for method " + MethodInfo->name + ". Ignoring");
        return;
    }
    engine::content::Argument argument;
    // A text that does not read leaves the kind's zero value.
    engine::anim::TryReadArgument(kind, value, argument);
    Invoke(argument);
}

} // namespace foundation
