/*
 * Registers the condition interfaces and their base classes, outer and nested.
 */
#include "engine/types/RegisterType.h"
#include "meta/quest/BaseCondition.h"

namespace meta {

ENGINE_REGISTER_TYPE(ICondition, "OrvaneStudio.Lumbrix.Quests.") {
    module.Interface<ICondition>(names);
    // Nested types take the outer full name plus "+" and their own name, so the handler's ends in
    // "+IProgress+IHandler".
    module.Interface<ICondition::IProgress>("IProgress", names.fullName + "+IProgress");
    module.Interface<ICondition::IProgress::IHandler>("IHandler", names.fullName + "+IProgress+IHandler");
}

ENGINE_REGISTER_TYPE(BaseCondition, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<BaseCondition>(names).Interface<ICondition>();
    module.Class<BaseCondition::BaseProgress>("BaseProgress", names.fullName + "+BaseProgress")
        .Interface<ICondition::IProgress>();
}

} // namespace meta
