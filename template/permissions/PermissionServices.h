#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/permissions/IPermissions.h"
#include "template/permissions/IPermissionService.h"

#include <memory>

namespace game_template {

// Frames every request with OnRequestPermissionStartSignal and OnRequestPermissionCompleteSignal and
// their log lines; the platform variants answer the request itself.
class BaseEnginePermissionService : public IPermissionService, public engine::di::IDisposable {
public:
    BaseEnginePermissionService(std::shared_ptr<foundation::ILogService> logService,
                                std::shared_ptr<foundation::SignalBus> signalBus,
                                std::shared_ptr<platform::IPermissions> permissions);

    engine::Task<bool> RequestPermission(PermissionRequest request) override;
    // Ends the waits for answers: a pending request ends canceled; its signal bus went with the
    // container, so no complete signal follows.
    void Dispose() override { lifespan.End(); }

protected:
    virtual engine::Task<bool> InternalRequestPermission(PermissionRequest request) = 0;
    virtual engine::Task<bool> InternalRequestNotificationPermission() = 0;

    std::shared_ptr<foundation::ILogService> logService;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<platform::IPermissions> permissions;
    engine::Lifespan lifespan;
};

// Asks the platform by the Android permission name and waits, checked once per frame, for the
// user's answer. Notifications need a build symbol this game does not set above API level 27.
class AndroidPermissionService final : public BaseEnginePermissionService {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, platform::IPermissions>;
    using BaseEnginePermissionService::BaseEnginePermissionService;

protected:
    engine::Task<bool> InternalRequestPermission(PermissionRequest request) override;
    engine::Task<bool> InternalRequestNotificationPermission() override;
};

// The other platform's authorisation service knows only the microphone among these requests.
class IOSPermissionService final : public BaseEnginePermissionService {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, platform::IPermissions>;
    using BaseEnginePermissionService::BaseEnginePermissionService;

protected:
    engine::Task<bool> InternalRequestPermission(PermissionRequest request) override;
    engine::Task<bool> InternalRequestNotificationPermission() override;
};

// Refuses everything, with a log line.
class DummyPermissionService final : public BaseEnginePermissionService {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, platform::IPermissions>;
    using BaseEnginePermissionService::BaseEnginePermissionService;

protected:
    engine::Task<bool> InternalRequestPermission(PermissionRequest request) override;
    engine::Task<bool> InternalRequestNotificationPermission() override;
};

} // namespace game_template
