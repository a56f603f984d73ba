#pragma once

#include "engine/tasks/Task.h"
#include "template/permissions/PermissionRequest.h"

namespace game_template {

class IPermissionService {
public:
    virtual ~IPermissionService() = default;
    // True when the permission is held at the end; a start and a complete signal frame the request.
    virtual engine::Task<bool> RequestPermission(PermissionRequest request) = 0;
};

} // namespace game_template
