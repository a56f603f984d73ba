#pragma once

#include "engine/scene/Component.h"
#include "foundation/pool/StartupPoolMode.h"
#include "foundation/pool/StartupPoolModel.h"

#include <vector>

namespace foundation {

// A scene component that creates the configured pools (through ObjectPoolExtensions, so a
// manager must exist) at the moment its mode says, once.
class StartupPool : public engine::Component {
public:
    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
    std::vector<StartupPoolModel> startupPools;

    // Creates every configured pool, in order; later calls do nothing.
    void CreateStartupPools();
    bool StartupPoolsCreated() const { return startupPoolsCreated; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool startupPoolsCreated = false;

    BOOST_DESCRIBE_CLASS(StartupPool, (engine::Component), (startupPoolMode, startupPools), (), ())
};

} // namespace foundation
