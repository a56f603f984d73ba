/*
 * Answers permission queries from a map and plays out requests from scripted answers. A request is
 * logged at once, but its result reaches the map and the caller only when the dispatcher runs it.
 */
#include "platform/permissions/LocalPermissions.h"

#include <utility>

namespace platform {

// A permission without an entry counts as held.
bool LocalPermissions::HasUserAuthorizedPermission(const std::string& permission) const {
    const auto found = authorized_.find(permission);
    return found == authorized_.end() || found->second;
}

void LocalPermissions::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) {
    requests_.push_back(permission);
    const auto found = answers_.find(permission);
    // The answer is fixed here, so a later SetAnswer does not alter a pending request.
    const auto answer = found == answers_.end() ? PermissionAnswer::Granted : found->second;
    dispatcher_.Deliver(timing_.Next(), [this, permission, answer, callbacks = std::move(callbacks)] {
        // Recorded before the callback runs, so a callback that queries the permission sees the
        // new state. Both kinds of denial store false.
        authorized_[permission] = answer == PermissionAnswer::Granted;
        const auto& callback = answer == PermissionAnswer::Granted ? callbacks.PermissionGranted
                               : answer == PermissionAnswer::Denied ? callbacks.PermissionDenied
                                                                    : callbacks.PermissionDeniedAndDontAskAgain;
        if (callback) callback(permission);
    });
}

} // namespace platform
