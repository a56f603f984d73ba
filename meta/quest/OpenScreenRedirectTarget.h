#pragma once

#include "engine/tasks/Task.h"
#include "meta/quest/BaseRedirectTarget.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace screens {
class IScreenManager;
}

namespace meta {

// "OpenScreen": opens the screen or popup whose presenter has the short name PresenterName.
class OpenScreenRedirectTarget : public BaseRedirectTarget {
public:
    std::string PresenterName;

    class Handler : public BaseRedirectTarget::BaseHandler<OpenScreenRedirectTarget> {
    public:
        Handler(std::shared_ptr<const OpenScreenRedirectTarget> target, std::shared_ptr<screens::IScreenManager> screenManager);
        // Opens the one concrete presenter of that name (a class with a screen or popup attribute)
        // and completes with its opening; none, or more than one, is an InvalidOperationException.
        engine::Task<void> Handle();

    private:
        std::shared_ptr<screens::IScreenManager> screenManager;
    };

    BOOST_DESCRIBE_CLASS(OpenScreenRedirectTarget, (), (PresenterName), (), ())
};

} // namespace meta
