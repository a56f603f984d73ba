/*
 * Binds CollapsibleMrecService into the container as one shared instance, reachable through the
 * interfaces it implements and built by a factory that resolves its assets, signal bus and ad
 * facade.
 */
#include "template/ads/CollapsibleMrecInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/signals/SignalBus.h"
#include "template/ads/CollapsibleMrecService.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <memory>

namespace game_template::CollapsibleMrecInstaller {

void RegisterCollapsibleMREC(engine::di::ContainerBuilder& builder, engine::Transform* parent) {
    builder.Register<CollapsibleMrecService>(
               [parent](engine::di::IObjectResolver& resolver) {
                   // The factory holds `parent` as a raw pointer until it runs, so the transform
                   // must outlive that moment; the service then keeps it as a Ref.
                   return std::make_shared<CollapsibleMrecService>(
                       parent, resolver.Resolve<foundation::IGameAssets>(), resolver.Resolve<foundation::SignalBus>(),
                       resolver.Resolve<QentroAdServiceWrapper>());
               },
               engine::di::Lifetime::Singleton)
        .AsImplementedInterfaces();
}

} // namespace game_template::CollapsibleMrecInstaller
