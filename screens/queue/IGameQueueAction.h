#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/events/Action.h"

#include <string>
#include <vector>

namespace screens {

// Something to run on a particular screen (its location, a screen id), queued until that screen
// is the active one. Actions are shared objects.
class IGameQueueAction : public engine::di::IDisposable {
public:
    virtual const std::string& ActionId() const = 0;
    // Ids of the actions that must have completed first; empty when there are none.
    virtual const std::vector<std::string>& DependActions() const = 0;
    virtual const std::string& Location() const = 0;
    virtual bool IsExecuting() const = 0;
    virtual engine::Action<IGameQueueAction&>& OnStart() = 0;
    virtual engine::Action<IGameQueueAction&>& OnComplete() = 0;
    virtual void Execute() = 0;
};

} // namespace screens
