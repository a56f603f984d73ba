#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ITickable.h"

#include <memory>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class IDependencyContainer;
class ILogService;
}

namespace meta {

class QentroQuestBlueprint;
class QentroQuestController;
class QentroQuestProgress;

// Every quest of the table as a controller, in row order: at start-up it makes them, every frame
// it restarts the quests whose reset conditions hold (a restarted quest keeps its place) and
// then updates each one's status. A quest that fails to be made or to update is logged and the
// others go on.
class QentroQuestManager : public foundation::IInitializable,
                           public foundation::ITickable,
                           public engine::di::IDisposable,
                           public std::enable_shared_from_this<QentroQuestManager> {
public:
    using Dependencies = engine::di::Deps<foundation::IDependencyContainer, QentroQuestBlueprint, QentroQuestProgress,
                                          foundation::ILogService>;
    QentroQuestManager(std::shared_ptr<foundation::IDependencyContainer> container,
                       std::shared_ptr<QentroQuestBlueprint> questBlueprint,
                       std::shared_ptr<QentroQuestProgress> questProgress,
                       std::shared_ptr<foundation::ILogService> logService);

    void Initialize() override;
    void Tick() override;
    // Stops every controller's handlers.
    void Dispose() override;

    // An unknown id is a KeyNotFoundException.
    std::shared_ptr<QentroQuestController> GetController(const std::string& id) const;
    std::vector<std::shared_ptr<QentroQuestController>> GetAllControllers() const;

private:
    // Makes and adds the quest's controller; false, logged, when it fails.
    bool CreateController(const std::string& id);
    void LogFailure(const std::string& id, std::string_view what, const std::exception& exception);

    std::shared_ptr<foundation::IDependencyContainer> container;
    std::shared_ptr<QentroQuestBlueprint> questBlueprint;
    std::shared_ptr<QentroQuestProgress> questProgress;
    std::shared_ptr<foundation::ILogService> logService;
    engine::Dictionary<std::string, std::shared_ptr<QentroQuestController>> controllers;
};

} // namespace meta
