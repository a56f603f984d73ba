/*
 * Runs permission requests as coroutines framed by two bus signals. The shared RequestPermission
 * fires the start signal, awaits one of two virtual steps, one for notifications and one for the
 * other permissions, then fires the complete signal with the result. Where a variant has to open a
 * device dialog, callbacks record the answer and the coroutine polls for it in the update loop.
 * Those waits carry the service's lifespan token, so ending the lifespan cancels them.
 */
#include "template/permissions/PermissionServices.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "template/permissions/PermissionSignals.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace game_template {

BaseEnginePermissionService::BaseEnginePermissionService(std::shared_ptr<foundation::ILogService> logService,
                                                         std::shared_ptr<foundation::SignalBus> signalBus,
                                                         std::shared_ptr<platform::IPermissions> permissions)
    : logService(std::move(logService)), signalBus(std::move(signalBus)), permissions(std::move(permissions)) {}

engine::Task<bool> BaseEnginePermissionService::RequestPermission(PermissionRequest request) {
    // Copied first: the request may outlive the service.
    auto bus = signalBus;
    // Needed after the wait for the closing log entry, when members may no longer be there.
    auto log = logService;
    const std::string name = ToString(request);
    bus->Fire(OnRequestPermissionStartSignal{});
    log->Log("orvLog: CheckPermission Start: " + name, foundation::LogLevel::LOG);
    bool isGranted = false;
    std::exception_ptr failure;
    try {
        isGranted = request == PermissionRequest::Notification ? co_await InternalRequestNotificationPermission()
                                                                : co_await InternalRequestPermission(request);
    } catch (const engine::OperationCanceledException&) {
        throw; // disposed with its container
    } catch (...) {
        // Kept instead of thrown on, so the complete signal can go out first, with isGranted still
        // false. The caller then gets the exception, and the completion log entry is skipped.
        failure = std::current_exception();
    }
    // The dialog is gone on every path, so whoever paused for it hears the end, failures included.
    bus->Fire(OnRequestPermissionCompleteSignal{isGranted});
    if (failure) std::rethrow_exception(failure);
    log->Log("orvLog: CheckPermission Complete: " + name + " - isGranted: " + (isGranted ? "True" : "False"),
             foundation::LogLevel::LOG);
    co_return isGranted;
}

engine::Task<bool> AndroidPermissionService::InternalRequestPermission(PermissionRequest request) {
    const engine::CancellationToken life = lifespan.Token();
    auto device = permissions;
    // Throws for a value outside the enumeration before any dialog opens; RequestPermission then
    // still fires the complete signal and passes the exception on.
    const std::string name = PermissionHelper::ToPermissionString(request);
    // A permission already held is answered without a dialog or a wait.
    if (device->HasUserAuthorizedPermission(name)) co_return true;
    // Shared with the callbacks: an answer may come after this request was given up.
    auto answer = std::make_shared<std::optional<bool>>();
    platform::PermissionCallbacks callbacks;
    callbacks.PermissionGranted = [answer](const std::string&) { *answer = true; };
    callbacks.PermissionDenied = [answer](const std::string&) { *answer = false; };
    // Recorded just like a plain refusal, so the caller cannot tell the two apart.
    callbacks.PermissionDeniedAndDontAskAgain = [answer](const std::string&) { *answer = false; };
    device->RequestUserPermission(name, std::move(callbacks));
    // A named awaitable: a temporary one holding captures is destroyed twice by this compiler.
    auto answered = engine::WaitUntil(
        [answer, device, name] { return answer->has_value() || device->HasUserAuthorizedPermission(name); },
        engine::LoopTiming::Update, life);
    // Ends when a callback has answered or when the device reports the permission as held, so a
    // grant that arrives without a callback does not leave the request hanging.
    co_await answered;
    // Leaves by an exception when the lifespan has ended, so that an unanswered request is not
    // mistaken for a refusal.
    life.ThrowIfCancellationRequested();
    // The device has the last word on a missing or negative answer. If polling saw the grant
    // before a callback ran, answer is still empty: false or true gives true.
    co_return answer->value_or(false) || device->HasUserAuthorizedPermission(name);
}

engine::Task<bool> AndroidPermissionService::InternalRequestNotificationPermission() {
    if (PermissionHelper::GetSDKVersionInt(*permissions) <= 27) {
        const auto status = permissions->GetNotificationPermissionStatus();
        co_return status != platform::NotificationPermissionStatus::NotRequested &&
            status != platform::NotificationPermissionStatus::RequestPending;
    }
    logService->Log("orvLog: You must add ORVANE_NOTIFICATION symbol to request notification permission!",
                    foundation::LogLevel::LOG);
    co_return false;
}

engine::Task<bool> IOSPermissionService::InternalRequestPermission(PermissionRequest request) {
    // The authorisation service's kinds are WebCam and Microphone; only the microphone shares a
    // name with a request.
    if (request != PermissionRequest::Microphone) co_return false;
    const engine::CancellationToken life = lifespan.Token();
    auto device = permissions;
    const std::string name = PermissionHelper::ToPermissionString(request);
    if (!device->HasUserAuthorizedPermission(name)) {
        // Records only that the dialog was answered, not how. The callbacks share ownership, so a
        // late answer still has somewhere to write.
        auto answered = std::make_shared<bool>(false);
        platform::PermissionCallbacks callbacks;
        // One handler serves all three outcomes, since the result is read from the device
        // afterwards.
        callbacks.PermissionGranted = callbacks.PermissionDenied = callbacks.PermissionDeniedAndDontAskAgain =
            [answered](const std::string&) { *answered = true; };
        device->RequestUserPermission(name, std::move(callbacks));
        auto waiting = engine::WaitUntil([answered] { return *answered; }, engine::LoopTiming::Update, life);
        co_await waiting;
        life.ThrowIfCancellationRequested();
    }
    // Asked afresh on both paths, whether the permission was held from the start or has just been
    // decided in the dialog.
    co_return device->HasUserAuthorizedPermission(name);
}

// Finishes without waiting, so RequestPermission fires its two signals directly one after the
// other.
engine::Task<bool> IOSPermissionService::InternalRequestNotificationPermission() { co_return false; }

// Asks the device nothing. An unknown value is logged as its number and refused, where the Android
// variant would throw.
engine::Task<bool> DummyPermissionService::InternalRequestPermission(PermissionRequest request) {
    logService->Log("orvLog: DummyPermissionService InternalRequestPermission: " + ToString(request),
                    foundation::LogLevel::LOG);
    co_return false;
}

engine::Task<bool> DummyPermissionService::InternalRequestNotificationPermission() {
    logService->Log("orvLog: DummyPermissionService InternalRequestNotificationPermission", foundation::LogLevel::LOG);
    co_return false;
}

ENGINE_REGISTER_TYPE(OnRequestPermissionStartSignal, "Qentro.Permission.") {
    module.Class<OnRequestPermissionStartSignal>(names).Factory();
}
ENGINE_REGISTER_TYPE(OnRequestPermissionCompleteSignal, "Qentro.Permission.") {
    module.Class<OnRequestPermissionCompleteSignal>(names).Factory();
}
ENGINE_REGISTER_TYPE(IPermissionService, "Qentro.Permission.") {
    module.Interface<IPermissionService>(names);
}
// Carries the interface list for the variants registered below, which name only this class as
// their base.
ENGINE_REGISTER_TYPE(BaseEnginePermissionService, "Qentro.Permission.") {
    module.Class<BaseEnginePermissionService>(names).Abstract().Interface<IPermissionService, engine::di::IDisposable>();
}
ENGINE_REGISTER_TYPE(AndroidPermissionService, "Qentro.Permission.") {
    module.Class<AndroidPermissionService>(names).Base<BaseEnginePermissionService>();
}
ENGINE_REGISTER_TYPE(IOSPermissionService, "Qentro.Permission.") {
    module.Class<IOSPermissionService>(names).Base<BaseEnginePermissionService>();
}
ENGINE_REGISTER_TYPE(DummyPermissionService, "Qentro.Permission.") {
    module.Class<DummyPermissionService>(names).Base<BaseEnginePermissionService>();
}

} // namespace game_template
