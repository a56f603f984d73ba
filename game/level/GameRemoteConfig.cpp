/*
 * Holds the remote settings as public strings, and the level order also as a parsed list of
 * numbers. Initialize subscribes to the fetched signal and parses the default text; each signal
 * then re-reads the three strings and parses the order again. The parser gives a whole list or
 * nothing, so a bad text cannot leave a half-filled order behind.
 */
#include "game/level/GameRemoteConfig.h"

#include "engine/log/Log.h"
#include "engine/text/Parse.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"

#include <algorithm>
#include <utility>

namespace game {

GameRemoteConfig::GameRemoteConfig(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<services::IRemoteConfig> remoteConfig)
    : signalBus(std::move(signalBus)), remoteConfig(std::move(remoteConfig)) {}

void GameRemoteConfig::Initialize() {
    subscriptions.Add(signalBus->SubscribeScoped<services::RemoteConfigFetchedSucceededSignal>(
        foundation::SignalBus::Action::Bind(this, &GameRemoteConfig::OnRemoteConfigFetchedSucceeded,
                                            "OnRemoteConfigFetchedSucceeded")));
    // Parsed at once so that lookups work before the first fetch; until this runs the list is
    // empty and each lookup gives -1.
    SetListOrderLevel();
}

void GameRemoteConfig::Dispose() { subscriptions.EndAll(); }

void GameRemoteConfig::OnRemoteConfigFetchedSucceeded() {
    // The value in force is passed as the fallback, here and in the next two reads.
    RemoteConfigVariable = remoteConfig->GetRemoteConfigStringValue("remote_config_key", RemoteConfigVariable);
    OrderLevel = remoteConfig->GetRemoteConfigStringValue("order_level_normal", OrderLevel);
    skin_event = remoteConfig->GetRemoteConfigStringValue("skin_event", skin_event);
    SetListOrderLevel();
}

void GameRemoteConfig::SetListOrderLevel() {
    std::string reason;
    // After a refusal OrderLevel still holds the refused text while ListOrderLevel keeps the
    // earlier numbers, so the two can differ.
    if (auto parsed = ParseOrderLevel(OrderLevel, &reason)) {
        ListOrderLevel = std::move(*parsed);
        engine::Log::Info("Order level: " + OrderLevel);
    } else {
        // The text itself may be huge or not text at all: only the reason is written.
        engine::Log::Warning("Order level rejected (" + reason + "); the order in force stays.");
    }
}

int GameRemoteConfig::GetLevelFromRemote(int level) const {
    // For the order 3,1,2 the number 1 gives 1 and the number 4 gives -1. LevelManager adds one to
    // get a row key, so -1 becomes 0.
    const auto found = std::find(ListOrderLevel.begin(), ListOrderLevel.end(), level);
    return found == ListOrderLevel.end() ? -1 : static_cast<int>(found - ListOrderLevel.begin());
}

std::optional<std::vector<int>> GameRemoteConfig::ParseOrderLevel(std::string_view order, std::string* reason) {
    const auto refuse = [reason](std::string why) -> std::optional<std::vector<int>> {
        if (reason != nullptr) *reason = std::move(why);
        return std::nullopt;
    };
    if (order.size() > kMaxOrderLength) return refuse("longer than " + std::to_string(kMaxOrderLength) + " bytes");
    std::vector<int> loops;
    std::size_t start = 0;
    while (true) {
        // Without a further comma, find gives npos and min turns it into the text's size, which
        // marks the last entry. A trailing comma leaves one more, empty entry: "1,2," is refused
        // at entry 3.
        const std::size_t comma = std::min(order.find(',', start), order.size());
        const std::string_view entry = order.substr(start, comma - start);
        const auto refuseEntry = [&](const char* why) { return refuse("entry " + std::to_string(loops.size() + 1) + why); };
        if (entry.empty()) return refuseEntry(" is empty");
        int loop = 0;
        if (!engine::TryParseInt(entry, loop)) return refuseEntry(" is not a decimal integer");
        loops.push_back(loop);
        if (comma == order.size()) return loops;
        start = comma + 1;
    }
}

ENGINE_REGISTER_TYPE(GameRemoteConfig, "Lumbrix.") {
    module.Class<GameRemoteConfig>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<GameRemoteConfig>();
}

} // namespace game
