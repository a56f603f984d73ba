#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "platform/prefs/IPreferenceStore.h"

#include <memory>

namespace engine::di {
class ContainerBuilder;
}

namespace game_template {

class IStoreRatingService {
public:
    virtual ~IStoreRatingService() = default;
    virtual engine::Task<void> LaunchStoreRating() = 0;
};

// What the game registers: the store's review sheet is not opened, only logged.
class DummyStoreRatingService final : public IStoreRatingService {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;
    explicit DummyStoreRatingService(std::shared_ptr<foundation::ILogService> logService);
    engine::Task<void> LaunchStoreRating() override;

private:
    std::shared_ptr<foundation::ILogService> logService;
};

// Opens the review and remembers, in the preference store, that the player was asked.
class QentroStoreRatingHandler {
public:
    static constexpr const char* StoreRatingKey = "LD_StoreRating";

    using Dependencies = engine::di::Deps<IStoreRatingService, platform::IPreferenceStore>;
    QentroStoreRatingHandler(std::shared_ptr<IStoreRatingService> storeRatingService,
                             std::shared_ptr<platform::IPreferenceStore> preferences);

    void LaunchStoreRating();
    bool IsRated() const;

private:
    std::shared_ptr<IStoreRatingService> storeRatingService;
    std::shared_ptr<platform::IPreferenceStore> preferences;
};

namespace StoreRatingServiceInstaller {
// DummyStoreRatingService under its interfaces, then QentroStoreRatingHandler as itself.
void RegisterStoreRatingService(engine::di::ContainerBuilder& builder);
} // namespace StoreRatingServiceInstaller

} // namespace game_template
