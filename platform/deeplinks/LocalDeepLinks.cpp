/*
 * Screens links before the application sees them. SetLaunchUrl and Activate both ask Refusal
 * first; an accepted launch URL is stored, while an accepted activation is raised later through
 * the dispatcher.
 */
#include "platform/deeplinks/LocalDeepLinks.h"

#include "engine/log/Log.h"
#include "platform/sdk/OutsideText.h"

namespace platform {

std::optional<std::string> LocalDeepLinks::Refusal(std::string_view url) {
    if (url.empty()) return std::string("empty");
    if (url.size() > kMaxUrlBytes) return "longer than " + std::to_string(kMaxUrlBytes) + " bytes";
    if (!OutsideText::IsValidUtf8(url)) return std::string("not well-formed UTF-8");
    for (const char c : url) {
        // Where char is signed, the UTF-8 byte 0xC3 would be -61 and count as a control character
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return std::string("holds control characters");
    }
    return std::nullopt;
}

bool LocalDeepLinks::SetLaunchUrl(std::string_view url) {
    if (const auto refusal = Refusal(url)) {
        engine::Log::Warning("DeepLinks: launch URL refused: " + *refusal);
        // A refused URL also wipes an earlier accepted one.
        launchUrl_.clear();
        return false;
    }
    launchUrl_ = std::string(url);
    return true;
}

bool LocalDeepLinks::Activate(std::string_view url, const ScriptedAnswer& timing) {
    if (const auto refusal = Refusal(url)) {
        engine::Log::Warning("DeepLinks: activation refused: " + *refusal);
        return false;
    }
    // Copies the text, since the caller's view may be gone at delivery.
    dispatcher_.Deliver(timing, [this, url = std::string(url)] { activated_.Invoke(url); });
    return true;
}

} // namespace platform
