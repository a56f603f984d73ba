/*
 * Resets the caller's argument, then lets the kind choose the one parser that fills the matching
 * value and gives the result.
 */
#include "engine/anim/OperationArgument.h"

#include "engine/text/Parse.h"

namespace engine::anim {

bool TryReadArgument(content::ArgumentKind kind, std::string_view text, content::Argument& argument) {
    // Clears what a reused argument held, so no value of another kind survives the call.
    argument = content::Argument{};
    argument.kind = kind;
    switch (kind) {
    case content::ArgumentKind::None:
        return true;
    case content::ArgumentKind::Int:
        return TryParseInt(text, argument.intValue);
    case content::ArgumentKind::Float:
        return TryParseFloat(text, argument.floatValue);
    case content::ArgumentKind::Bool:
        return TryParseBool(text, argument.boolValue);
    case content::ArgumentKind::String:
        argument.stringValue = std::string(text);
        return true;
    case content::ArgumentKind::Object:
        break;
    }
    return false;
}

} // namespace engine::anim
