/*
 * Wires table loading into the container: the services, a configuration built on demand, the table
 * classes found in the type registry, and the signals the load fires. The reader manager receives
 * the tables through their shared interface, so a newly registered table class needs no line here.
 */
#include "datatables/flow/BlueprintsInstaller.h"

#include "datatables/flow/BlueprintConfig.h"
#include "datatables/flow/BlueprintDownloader.h"
#include "datatables/flow/FetchBlueprintInfo.h"
#include "datatables/flow/BlueprintReaderManager.h"
#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "datatables/flow/PreProcessBlueprintMobile.h"
#include "datatables/flow/ReadBlueprintProgressSignal.h"
#include "datatables/reader/IGenericBlueprintReader.h"

#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/signals/SignalBusInstaller.h"

namespace datatables::BlueprintsInstaller {

using engine::di::Lifetime;

void RegisterBlueprints(engine::di::ContainerBuilder& builder) {
    builder.Register<PreProcessBlueprintMobile>(Lifetime::Singleton).AsSelf();
    builder.Register<FetchBlueprintInfo>(Lifetime::Singleton).AsSelf();
    builder.Register<BlueprintDownloader>(Lifetime::Singleton).AsSelf();
    builder.Register<BlueprintReaderManager>(Lifetime::Singleton).AsSelf();
    // The factory runs when the configuration is resolved, not here, so VuskConfig must be
    // resolvable by then.
    builder.Register<BlueprintConfig>(
        [](engine::di::IObjectResolver& resolver) {
            return resolver.Resolve<foundation::VuskConfig>()->GetGameConfigOrDefault<BlueprintConfig>();
        },
        Lifetime::Singleton).AsSelf();
    // The registry is read during this call, so a table type registered later is not picked up.
    // Registering each one under its interfaces and its own class lets the manager fill the same
    // singleton that other code resolves by class.
    for (const engine::TypeInfo* table :
         engine::TypeRegistry::Global().ConcreteTypesAssignableTo(engine::TypeKey::Of<IGenericBlueprintReader>())) {
        builder.Register(table->Key(), Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    }
    foundation::SignalBusInstaller::DeclareSignal<ReadBlueprintProgressSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<LoadBlueprintDataProgressSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<LoadBlueprintDataSucceedSignal>(builder);
}

} // namespace datatables::BlueprintsInstaller
