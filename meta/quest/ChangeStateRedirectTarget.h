/*
 * Declares a redirect target that carries a state name, together with the handler that pairs it
 * with the state machine.
 */
#pragma once

#include "meta/quest/BaseRedirectTarget.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace game_template {
class IStateMachine;
}

namespace meta {

// "ChangeState": names a game state; its handler only keeps the state machine.
class ChangeStateRedirectTarget : public BaseRedirectTarget {
public:
    std::string StateName;

    class Handler : public BaseRedirectTarget::BaseHandler<ChangeStateRedirectTarget> {
    public:
        Handler(std::shared_ptr<const ChangeStateRedirectTarget> target,
                std::shared_ptr<game_template::IStateMachine> stateMachine);

    private:
        std::shared_ptr<game_template::IStateMachine> stateMachine;
    };

    // Code that works through Boost.Describe sees only the members listed here, so a new data
    // field must be added to the list.
    BOOST_DESCRIBE_CLASS(ChangeStateRedirectTarget, (), (StateName), (), ())
};

} // namespace meta
