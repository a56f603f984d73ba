#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/di/IInitializable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class SignalBus;
}
namespace services {
class IRemoteConfig;
}

namespace game {

// The game's remote values: the level order, the remote-config marker and the outfit event. Each
// is re-read whenever a provider's values arrive; a key the provider lacks keeps its value.
class GameRemoteConfig : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, services::IRemoteConfig>;
    GameRemoteConfig(std::shared_ptr<foundation::SignalBus> signalBus,
                     std::shared_ptr<services::IRemoteConfig> remoteConfig);

    // Listens for remote values, then parses the default order.
    void Initialize() override;
    void Dispose() override;

    void OnRemoteConfigFetchedSucceeded();
    // ListOrderLevel becomes OrderLevel parsed; an order that does not parse leaves it as it was.
    void SetListOrderLevel();
    // The zero-based first position of the loop number in ListOrderLevel; -1 when absent.
    int GetLevelFromRemote(int level) const;

    // The loop numbers of an order text: decimal integers (white space around them and a sign
    // allowed) separated by single commas. Empty entries, anything else in an entry, numbers beyond
    // an int and texts over kMaxOrderLength bytes are refused (nullopt, with the reason when asked).
    static std::optional<std::vector<int>> ParseOrderLevel(std::string_view order, std::string* reason = nullptr);
    // Far above any level table's order (33 rows take 89 bytes).
    static constexpr std::size_t kMaxOrderLength = 8192;

    std::string OrderLevel =
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33";
    // Read by nothing in the game.
    std::string RemoteConfigVariable = "default_value_android";
    std::string skin_event = "default";
    std::vector<int> ListOrderLevel;

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<services::IRemoteConfig> remoteConfig;
    engine::Subscriptions subscriptions;
};

} // namespace game
