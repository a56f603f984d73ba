#pragma once

#include "datatables/flow/BlueprintInfoData.h"

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/userdata/IHandleUserDataServices.h"

#include <memory>
#include <string>
#include <string_view>

namespace datatables {

// Asks the table server which archive belongs to the configured table version. Dispose ends its
// requests: one whose reply comes back after it fails with OperationCanceledException.
class FetchBlueprintInfo : public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::IHandleUserDataServices>;
    explicit FetchBlueprintInfo(std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices)
        : handleUserDataServices(std::move(handleUserDataServices)) {}
    ~FetchBlueprintInfo() override = default;

    // Main thread. The reply's "blueprint" object; null when the reply has none. Fails only when
    // disposed meanwhile: any other error is logged and answers the stored info (a fresh one when
    // nothing was stored).
    virtual engine::Task<std::shared_ptr<BlueprintInfoData>> GetBlueprintInfo(std::string fetchUri);

    // The reply body read as {"data": {"blueprint": {"Hash", "Url"}}}, names in any letter case.
    // Null for no value, null, or a null or missing "blueprint"; a body that is not JSON or lacks
    // "data" throws.
    static std::shared_ptr<BlueprintInfoData> ParseReply(std::string_view body);

    void Dispose() override { lifespan.End(); }

private:
    const std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
    engine::Lifespan lifespan;
};

} // namespace datatables
