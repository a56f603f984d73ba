/*
 * Turns rows of the notification tables into scheduled local notifications. The signal that the
 * tables have loaded starts a coroutine that awaits the permission request, lets the platform
 * hooks create the channel and look for an opened notification, then cancels and schedules. Set-up
 * prepares the texts of all flagged rows before it schedules the first, while a custom request
 * goes straight from its id to the same scheduling step. Dispose ends the lifespan, which stops a
 * coroutine still waiting for the permission from going further.
 */
#include "template/notifications/BaseEngineNotificationService.h"

#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/text/Ascii.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "services/analytics/CustomEvent.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace game_template {

namespace {
constexpr std::size_t MaxParameterName = 40;
// A Title or Body cell holding exactly this word, case included, takes its text from the picked
// row; anything else is read as a row id.
constexpr const char* RandomText = "Random";
} // namespace

BaseEngineNotificationService::BaseEngineNotificationService(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<QentroNotificationBlueprint> notificationBlueprint,
    std::shared_ptr<QentroNotificationDataBlueprint> notificationDataBlueprint,
    std::shared_ptr<NotificationMappingHelper> notificationMappingHelper, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<services::IAnalyticServices> analyticServices, std::shared_ptr<IPermissionService> permissionService)
    : signalBus(std::move(signalBus)), notificationBlueprint(std::move(notificationBlueprint)),
      notificationDataBlueprint(std::move(notificationDataBlueprint)),
      notificationMappingHelper(std::move(notificationMappingHelper)), logger(std::move(logger)),
      analyticServices(std::move(analyticServices)), permissionService(std::move(permissionService)) {}

void BaseEngineNotificationService::Initialize() {
    // The handler captures this, so the subscription is kept in subscriptions for Dispose to end.
    // Each firing of the signal runs the whole set-up again.
    subscriptions.Add(signalBus->SubscribeScoped<datatables::LoadBlueprintDataSucceedSignal>(
        foundation::SignalBus::Action([this] { InitNotification().Forget(); }, "InitNotification")));
}

void BaseEngineNotificationService::Dispose() {
    // Ended before the lifespan, so the signal cannot start a new set-up on a lifespan that is
    // already over.
    subscriptions.EndAll();
    lifespan.End();
}

engine::Task<void> BaseEngineNotificationService::InitNotification() {
    // Taken before the wait and held by the coroutine, so it can be tested afterwards without
    // touching the service. The last catch tests it too, because logger is a member.
    const engine::CancellationToken life = lifespan.Token();
    try {
        auto permission = CheckPermission();
        co_await permission;
        if (life.IsCancellationRequested()) co_return;
        RegisterNotification();
        CheckOpenedByNotification();
        // Must come before SetUpNotification, which returns at once while this is false.
        isInitialized = true;
        SetUpNotification();
    } catch (const engine::OperationCanceledException&) {
        // The container went while the permission was asked.
    } catch (const std::exception& e) {
        if (!life.IsCancellationRequested()) logger->Error(std::string("orvLog: Notification set-up failed: ") + e.what());
    }
}

// A refusal lets the set-up go on, but an exception from the request travels up to
// InitNotification, which then skips the remaining steps.
engine::Task<void> BaseEngineNotificationService::CheckPermission() {
    // The answer changes nothing: without the permission the device may simply not show them.
    auto request = permissionService->RequestPermission(PermissionRequest::Notification);
    co_await request;
}

void BaseEngineNotificationService::SetUpNotification() {
    if (!isInitialized) return;
    try {
        // Clears earlier reminders first, so that running the set-up again does not pile up
        // duplicates. If it fails, the error is logged and scheduling still goes ahead.
        CancelNotification();
    } catch (const std::exception& e) {
        logger->Error(std::string("orvLog: Notification cancel failed: ") + e.what());
    }
    // The texts are read at once (they are not localised), so one set-up never overlaps another.
    std::vector<std::pair<const QentroNotificationRecord*, NotificationContent>> prepared;
    for (const auto& [id, row] : *notificationBlueprint) {
        if (!row.RandomAble) continue;
        try {
            // PrepareRemind does not look at these lists, but the scheduling below indexes two
            // hours and three time parts unchecked. The throw lands in the catch just below, so a
            // short row costs a warning and the loop moves on.
            if (row.HourRangeShow.size() < 2 || row.TimeToShow.size() < 3) {
                throw engine::FormatException("it needs two hours in HourRangeShow and hours, minutes and seconds in TimeToShow");
            }
            // Keeps the row's address rather than a copy, so the table must stay unchanged until
            // the second loop has finished.
            prepared.emplace_back(&row, PrepareRemind(row));
        } catch (const std::exception& e) {
            // One bad row must not cost the player the other reminders.
            logger->Warning("orvLog: Notification " + id + " skipped: " + e.what());
        }
    }
    for (const auto& [row, content] : prepared) {
        try {
            ScheduleNotification(*row, engine::TimeSpan(row->TimeToShow[0], row->TimeToShow[1], row->TimeToShow[2]),
                                 content);
        } catch (const std::exception& e) {
            logger->Error("orvLog: Notification " + row->Id + " was not scheduled: " + e.what());
        }
    }
}

// Draws one text row and uses it for both title and body, so a row with "Random" in both cells
// gets a matching pair. The draw is made for each call, so two reminders may show the same text.
NotificationContent BaseEngineNotificationService::PrepareRemind(const QentroNotificationRecord& row) {
    std::vector<const QentroNotificationDataRecord*> randomAble;
    for (const auto& [id, text] : *notificationDataBlueprint) {
        if (text.RandomAble) randomAble.push_back(&text);
    }
    const QentroNotificationDataRecord* picked = nullptr;
    if (randomAble.empty()) {
        logger->Warning("There is no item can random in QentroNotificationDataBlueprint, ignore random");
    } else {
        picked = randomAble[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(randomAble.size())))];
    }
    return NotificationContent(TextOf(row.Title, picked, true), TextOf(row.Body, picked, false));
}

std::string BaseEngineNotificationService::TextOf(const std::string& idOrRandom, const QentroNotificationDataRecord* picked,
                                                  bool title) const {
    if (idOrRandom == RandomText) {
        // Nothing could be picked, so this part of the notification stays empty; the reminder
        // itself is still scheduled.
        if (picked == nullptr) return {};
        return notificationMappingHelper->GetFormatString(title ? picked->Title : picked->Body);
    }
    const QentroNotificationDataRecord& text = notificationDataBlueprint->GetDataById(idOrRandom);
    return notificationMappingHelper->GetFormatString(title ? text.Title : text.Body);
}

void BaseEngineNotificationService::ScheduleNotification(const QentroNotificationRecord& row, engine::TimeSpan delay,
                                                         const NotificationContent& content) {
    const engine::DateTime fireTime = engine::DateTime::Now() + delay;
    logger->Log(engine::Format("orvLog: Notification Schedule: {0} - {1} - {2}", content.Title, content.Body,
                               fireTime.ToString()),
                foundation::LogLevel::LOG);
    const int hour = fireTime.Hour();
    // Both ends are exclusive and the hour is that of the fire time, not of the present. With
    // hours 8 and 22, fire hours 9 to 21 pass. At 20:00 a delay of three hours gives 23, and the
    // notification is dropped, not moved.
    if (row.HourRangeShow[0] < hour && hour < row.HourRangeShow[1]) {
        SendNotification(content.Title, content.Body, fireTime, delay);
    }
}

void BaseEngineNotificationService::SendNotification(const std::string&, const std::string&, engine::DateTime,
                                                     engine::TimeSpan) {}

void BaseEngineNotificationService::SetupCustomNotification(std::string notificationId,
                                                            std::optional<engine::TimeSpan> delayTime) {
    try {
        const QentroNotificationRecord* row = notificationBlueprint->Find(notificationId);
        const QentroNotificationDataRecord* text = notificationDataBlueprint->Find(notificationId);
        // The same id has to exist in both tables; if either lacks it, the request ends quietly
        // without a log entry.
        if (row == nullptr || text == nullptr) return;
        // The row's own time is read only when the caller gives no delay, so an incomplete
        // TimeToShow matters only then. The two hours are always needed by ScheduleNotification.
        if (row->HourRangeShow.size() < 2 || (!delayTime && row->TimeToShow.size() < 3)) {
            logger->Warning("orvLog: Notification " + notificationId + " skipped: its hours or delay are incomplete");
            return;
        }
        const NotificationContent content(notificationMappingHelper->GetFormatString(text->Title),
                                          notificationMappingHelper->GetFormatString(text->Body));
        const engine::TimeSpan delay =
            delayTime ? *delayTime : engine::TimeSpan(row->TimeToShow[0], row->TimeToShow[1], row->TimeToShow[2]);
        ScheduleNotification(*row, delay, content);
    } catch (const std::exception& e) {
        logger->Error("orvLog: Notification " + notificationId + " was not scheduled: " + e.what());
    }
}

// The title becomes the parameter's name and the body its value, so differently worded titles are
// reported under different parameters.
void BaseEngineNotificationService::TrackEventClick(const NotificationContent& content) {
    auto parameters = std::make_shared<services::EventParameters>();
    parameters->Add(ToParameterName(content.Title), services::AnalyticValue(content.Body));
    auto opened = std::make_shared<services::CustomEvent>();
    opened->EventName = "LocalNotificationOpened";
    opened->EventProperties = std::move(parameters);
    analyticServices->Track(std::move(opened));
    logger->Log("orvLog: Notification Opened: " + content.Title + " - " + content.Body, foundation::LogLevel::LOG);
}

// Each run of other characters becomes one "_", and none is kept at either end. "24h Gift!" turns
// into "24h_Gift_", loses its last "_", and gets the prefix because it starts with a digit:
// "n_24h_Gift". Letters outside ASCII count as separators.
std::string BaseEngineNotificationService::ToParameterName(std::string_view title) {
    std::string name;
    for (const char c : title) {
        if (engine::ascii::IsAlpha(c) || engine::ascii::IsDigit(c)) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    static constexpr std::array<std::string_view, 3> reserved{"firebase_", "google_", "ga_"};
    bool prefix = name.empty() || !engine::ascii::IsAlpha(name.front());
    for (const std::string_view start : reserved) prefix = prefix || name.starts_with(start);
    // Guarantees a leading letter, so the final trimming loop can never empty the name and its
    // back() needs no check. A title without usable characters becomes "n_" and ends as "n";
    // "google_play" becomes "n_google_play".
    if (prefix) name = "n_" + name;
    // Cut after the prefix is added, so "n_" counts towards the limit: 39 characters become 41 and
    // are cut to 40. The cut may leave a "_" at the end, hence the second trimming.
    if (name.size() > MaxParameterName) name.resize(MaxParameterName);
    while (name.back() == '_') name.pop_back();
    return name;
}

ENGINE_REGISTER_TYPE(INotificationService, "Qentro.Notification.") {
    module.Interface<INotificationService>(names);
}
ENGINE_REGISTER_TYPE(BaseEngineNotificationService, "Qentro.Notification.") {
    module.Class<BaseEngineNotificationService>(names)
        .Abstract()
        .Interface<INotificationService, foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace game_template
