/*
 * Declares the signal that carries an opened link's URL and the service that fires it. The service
 * gets the signal bus and the platform's link source through its constructor, and listens to
 * nothing until Initialize runs.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "platform/deeplinks/IDeepLinks.h"

#include <memory>
#include <string>

namespace game_template {

class OnDeepLinkActiveSignal {
public:
    explicit OnDeepLinkActiveSignal(std::string url) : Url(std::move(url)) {}
    std::string Url;
};

// Turns the link that opened the game, and every later one, into OnDeepLinkActiveSignal.
class DeepLinkService final : public foundation::IInitializable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, platform::IDeepLinks>;
    DeepLinkService(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<platform::IDeepLinks> deepLinks);

    void Initialize() override;
    void OnDeepLinkActivated(const std::string& url);

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<platform::IDeepLinks> deepLinks;
    // Holds the link handler, which captures this, so the subscription must not outlive the
    // service.
    engine::Subscriptions subscriptions;
};

} // namespace game_template
