#pragma once

#include "platform/deeplinks/IDeepLinks.h"
#include "platform/sdk/SdkDispatcher.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace platform {

// Deep links on Linux, fed by tests or the runner. A URL is outside input: one that is empty,
// longer than kMaxUrlBytes, not well-formed UTF-8 or holding control characters is refused with a
// log line (which never quotes it) and goes no further.
class LocalDeepLinks final : public IDeepLinks {
public:
    static constexpr std::size_t kMaxUrlBytes = 8192;

    explicit LocalDeepLinks(engine::Runtime& runtime) : dispatcher_(runtime, CallbackThread::Main) {}

    std::string AbsoluteURL() const override { return launchUrl_; }
    engine::Action<std::string>& DeepLinkActivated() override { return activated_; }

    // Test and runner controls: the launch URL; a link activated while running (delivered as the
    // timing says, at the next frame by default). False when the URL was refused.
    bool SetLaunchUrl(std::string_view url);
    bool Activate(std::string_view url, const ScriptedAnswer& timing = ScriptedAnswer::Succeed());

    // Why a URL is refused, or none.
    static std::optional<std::string> Refusal(std::string_view url);

private:
    std::string launchUrl_;
    engine::Action<std::string> activated_;
    SdkDispatcher dispatcher_;
};

} // namespace platform
