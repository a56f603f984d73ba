#pragma once

#include "engine/time/DateTime.h"
#include "foundation/userdata/ILocalData.h"
#include "template/data/IQentroLocalData.h"

#include <boost/describe/class.hpp>

namespace game_template {

// The session counter, owned by QentroGameSessionDataController.
class QentroGameSessionData : public foundation::ILocalData, public IQentroLocalData {
public:
    // Memory only: when this object was made.
    engine::DateTime FirstInstallDate = engine::DateTime::Now();
    // Sessions so far: raised once each time all player data has loaded.
    int OpenTime = 0;

    void Init() override {}
    engine::TypeKey ControllerType() const override;

    BOOST_DESCRIBE_CLASS(QentroGameSessionData, (), (OpenTime), (), ())
};

} // namespace game_template
