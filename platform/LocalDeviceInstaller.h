#pragma once

#include "platform/sdk/SdkJournal.h"

#include <memory>

namespace engine {
class Runtime;
}
namespace engine::di {
class ContainerBuilder;
}

namespace platform::LocalDeviceInstaller {

// Registers the Linux stand-in of every outside SDK and phone service the game calls, each a
// singleton under its interface and as itself (so tools and tests reach its controls). The
// analytics, attribution and third SDK share `journal`. The stand-ins are made on first use on
// `runtime`, which must outlive the container.
void RegisterLocalDevice(engine::di::ContainerBuilder& builder, engine::Runtime& runtime,
                         std::shared_ptr<SdkJournal> journal);

} // namespace platform::LocalDeviceInstaller
