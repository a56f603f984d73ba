#pragma once

#include "services/remoteconfig/IRemoteConfig.h"

namespace services {

// The provider that runs beside the resolved IRemoteConfig and only announces its updates.
class IInGameRemoteConfig : public IRemoteConfig {};

} // namespace services
