#pragma once

#include "engine/content/Argument.h"
#include "engine/content/Operation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace foundation {

// A resolved timeline event: the key it came from, the component and its bindable operation.
// MethodInfo may be null (no fitting operation), and then nothing is called.
class EventInvocationInfo {
public:
    std::string Key;
    engine::Ref<engine::Component> TargetBehaviour;
    const engine::content::Operation* MethodInfo = nullptr;

    // The argument kinds a timeline event can pass: text, float, integer, bool.
    static const std::vector<engine::content::ArgumentKind>& SupportedTypes();

    void Invoke(const engine::content::Argument& value) const;
    void InvokeNoArgs() const;
    // With isSingleArg, reads `value` as the operation's parameter (invariantly; a text that does
    // not read gives 0, 0.0 or false); a parameter no text can give is logged and nothing is called.
    void Invoke(bool isSingleArg, const std::string& value) const;
};

} // namespace foundation
