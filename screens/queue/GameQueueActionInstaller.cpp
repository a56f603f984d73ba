/*
 * Registers the queue's service and its context as singletons, so code that resolves either from
 * this container works on the same lists of actions.
 */
#include "screens/queue/GameQueueActionInstaller.h"

#include "engine/di/Lifetime.h"
#include "screens/queue/GameQueueActionContext.h"
#include "screens/queue/GameQueueActionServices.h"

namespace screens::GameQueueActionInstaller {

void RegisterGameQueueActionService(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    builder.Register<GameQueueActionServices>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    builder.Register<GameQueueActionContext>(Lifetime::Singleton).AsSelf();
}

} // namespace screens::GameQueueActionInstaller
