/*
 * Builds the handler, which hands the target to BaseHandler and keeps the state machine, and
 * registers the target type.
 */
#include "meta/quest/ChangeStateRedirectTarget.h"

#include "engine/json/JsonFactory.h"
#include "engine/types/RegisterType.h"
#include "template/statemachine/IStateMachine.h"

namespace meta {

ChangeStateRedirectTarget::Handler::Handler(std::shared_ptr<const ChangeStateRedirectTarget> target,
                                            std::shared_ptr<game_template::IStateMachine> stateMachine)
    : BaseHandler(std::move(target)), stateMachine(std::move(stateMachine)) {}

ENGINE_REGISTER_TYPE(ChangeStateRedirectTarget, "OrvaneStudio.Lumbrix.Quests.") {
    // The concrete class gets both a factory and a JSON factory, while its base is named so that
    // it can be found as a redirect target.
    module.Class<ChangeStateRedirectTarget>(names)
        .Base<BaseRedirectTarget>()
        .Factory()
        .Attribute(engine::json::JsonFactory::For<ChangeStateRedirectTarget>());
}

} // namespace meta
