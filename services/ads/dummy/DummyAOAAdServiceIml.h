#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "services/ads/IAOAAdService.h"

#include <memory>
#include <string>

namespace services {

// An app-open ad that is always ready and shows nothing.
class DummyAOAAdServiceIml : public IAOAAdService {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;

    explicit DummyAOAAdServiceIml(std::shared_ptr<foundation::ILogService> logService);

    bool IsAOAReady() override { return true; }
    void ShowAOAAds(const std::string& placement) override;

private:
    std::shared_ptr<foundation::ILogService> logService;
};

} // namespace services
