/*
 * Passes deep links from the platform on to the signal bus and writes a shortened form of them to
 * the log. Initialize subscribes to later links first and then handles the link present at launch,
 * and both ways end in OnDeepLinkActivated. Listeners get the full URL, while the log gets the cut
 * form.
 */
#include "template/deeplinks/DeepLinkService.h"

#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"

#include <string_view>
#include <utility>

namespace game_template {

namespace {
// Scheme, host and path: a link's query, fragment and user part may carry tokens, and a log is
// read by people the link was not meant for.
std::string LoggedForm(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto schemeEnd = url.find("://");
    // Without "://" there is no authority to cut, so the text is logged less its query and
    // fragment.
    if (schemeEnd == std::string_view::npos) return std::string(url);
    const auto authorityStart = schemeEnd + 3;
    const auto pathStart = url.find('/', authorityStart);
    std::string_view authority = url.substr(authorityStart, pathStart == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : pathStart - authorityStart);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string logged(url.substr(0, authorityStart));
    logged += authority;
    if (pathStart != std::string_view::npos) logged += url.substr(pathStart);
    return logged;
}
} // namespace

DeepLinkService::DeepLinkService(std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<platform::IDeepLinks> deepLinks)
    : signalBus(std::move(signalBus)), deepLinks(std::move(deepLinks)) {}

void DeepLinkService::Initialize() {
    subscriptions.Add(deepLinks->DeepLinkActivated().Subscribe([this](std::string url) { OnDeepLinkActivated(url); }));
    // An empty URL fires nothing.
    if (const std::string launch = deepLinks->AbsoluteURL(); !launch.empty()) OnDeepLinkActivated(launch);
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
    signalBus->Fire(OnDeepLinkActiveSignal(url));
    engine::Log::Info("orvLog OnDeepLinkActivated: " + LoggedForm(url));
}

ENGINE_REGISTER_TYPE(OnDeepLinkActiveSignal, "Qentro.DeepLink.") {
    module.Class<OnDeepLinkActiveSignal>(names);
}
ENGINE_REGISTER_TYPE(DeepLinkService, "Qentro.DeepLink.") {
    module.Class<DeepLinkService>(names).Interface<foundation::IInitializable>();
}

} // namespace game_template
