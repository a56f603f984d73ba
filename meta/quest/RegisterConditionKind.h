#pragma once

#include "engine/di/InjectableRegistry.h"
#include "engine/json/JsonFactory.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/userdata/UserDataTypes.h"
#include "meta/quest/BaseCondition.h"

#include <string>

namespace meta {

// A condition kind's three classes: the condition (read from a cell by its JSON factory), its
// Progress (a player-data type, so a stored entry comes back as its class) and the Progress's
// Handler (made by the container). Nested names follow the full name with "+".
template <class TCondition>
void RegisterConditionKind(engine::ModuleBuilder& module, const engine::TypeNames& names) {
    using Progress = typename TCondition::Progress;
    using Handler = typename Progress::Handler;
    module.Class<TCondition>(names).template Base<BaseCondition>().Factory().Attribute(
        engine::json::JsonFactory::For<TCondition>());
    foundation::RegisterPlayerDataType<Progress>(module.Registry(), module.Name(), "Progress",
                                                 names.fullName + "+Progress")
        .template Base<BaseCondition::BaseProgress>();
    module.Class<Handler>("Handler", names.fullName + "+Progress+Handler")
        .template Interface<ICondition::IProgress::IHandler>();
    engine::di::Injectable<Handler>();
}

} // namespace meta
