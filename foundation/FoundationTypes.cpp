/*
 * Registers the foundation's types by calling one function per entry in a fixed sequence. Nearly
 * all of them receive the same module builder, opened once under the name "foundation"; the
 * user-data types receive the registry itself. The functions are declared by hand here, so this
 * file needs none of the class headers, while the definitions sit next to the classes, such as the
 * ENGINE_REGISTER_TYPE blocks in foundation/app.
 */
#include "foundation/FoundationTypes.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h), the
// container-built ones also as injectable by key; this list only fixes their order.
namespace foundation {

// The player-data store's own types, a list of their own that its tests register alone.
void RegisterUserDataTypes(engine::TypeRegistry& registry);

// Each declaration has to agree in name, namespace and parameter with a definition elsewhere. The
// compiler cannot check that from here: a misspelled name compiles and fails only at link time,
// once it is called.
void RegisterIDependencyContainer(engine::ModuleBuilder& module);
void RegisterIPrefabInstantiator(engine::ModuleBuilder& module);
void RegisterIInitializable(engine::ModuleBuilder& module);
void RegisterITickable(engine::ModuleBuilder& module);
void RegisterILateTickable(engine::ModuleBuilder& module);
void RegisterIFixedTickable(engine::ModuleBuilder& module);
void RegisterILateDisposable(engine::ModuleBuilder& module);
void RegisterContainerWrapper(engine::ModuleBuilder& module);
void RegisterContainerAdapter(engine::ModuleBuilder& module);
void RegisterSceneScope(engine::ModuleBuilder& module);
void RegisterPrefabInstantiator(engine::ModuleBuilder& module);
void RegisterSignalBus(engine::ModuleBuilder& module);
void RegisterILogService(engine::ModuleBuilder& module);
void RegisterLogService(engine::ModuleBuilder& module);
void RegisterIGameAssets(engine::ModuleBuilder& module);
void RegisterGameAssets(engine::ModuleBuilder& module);
void RegisterObjectPoolManager(engine::ModuleBuilder& module);
void RegisterObjectPool(engine::ModuleBuilder& module);
void RegisterStartupPool(engine::ModuleBuilder& module);
void RegisterIGameConfig(engine::ModuleBuilder& module);
void RegisterVuskConfig(engine::ModuleBuilder& module);
void RegisterUserDataLoadedSignal(engine::ModuleBuilder& module);
void RegisterApplicationPauseSignal(engine::ModuleBuilder& module);
void RegisterApplicationQuitSignal(engine::ModuleBuilder& module);
void RegisterUpdateTimeAfterFocusSignal(engine::ModuleBuilder& module);
void RegisterMinimizeAppService(engine::ModuleBuilder& module);
void RegisterDetectRotateOrientation(engine::ModuleBuilder& module);
void RegisterFps(engine::ModuleBuilder& module);
void RegisterGameInfoComponent(engine::ModuleBuilder& module);
void RegisterSwipeManager(engine::ModuleBuilder& module);
void RegisterPlayableDirectorHelper(engine::ModuleBuilder& module);
void RegisterUITextCounterTrack(engine::ModuleBuilder& module);
void RegisterTextCounterTrack(engine::ModuleBuilder& module);
void RegisterSliderTrack(engine::ModuleBuilder& module);
void RegisterTimeScaleTrack(engine::ModuleBuilder& module);
void RegisterMarkerTrack(engine::ModuleBuilder& module);
void RegisterCustomAnimationTrack(engine::ModuleBuilder& module);
void RegisterTimeMachineTrack(engine::ModuleBuilder& module);
void RegisterTimelineEventTrack(engine::ModuleBuilder& module);
void RegisterIAudioService(engine::ModuleBuilder& module);
void RegisterAudioService(engine::ModuleBuilder& module);
void RegisterSoundSetting(engine::ModuleBuilder& module);

// The sequence of calls is the sequence of registration. A new type needs both a declaration above
// and a call here; with the declaration alone the program still builds, but this function does not
// register the type.
void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("foundation");
    RegisterIDependencyContainer(module);
    RegisterIPrefabInstantiator(module);
    RegisterIInitializable(module);
    RegisterITickable(module);
    RegisterILateTickable(module);
    RegisterIFixedTickable(module);
    RegisterILateDisposable(module);
    RegisterContainerWrapper(module);
    RegisterContainerAdapter(module);
    RegisterSceneScope(module);
    RegisterPrefabInstantiator(module);
    RegisterSignalBus(module);
    // ILogService goes in ahead of LogService, and the same holds for the other pairs in this list
    // whose names differ only by the leading I: IPrefabInstantiator, IGameAssets and
    // IAudioService.
    RegisterILogService(module);
    RegisterLogService(module);
    RegisterIGameAssets(module);
    RegisterGameAssets(module);
    RegisterObjectPoolManager(module);
    RegisterObjectPool(module);
    RegisterStartupPool(module);
    RegisterIGameConfig(module);
    RegisterVuskConfig(module);
    RegisterUserDataLoadedSignal(module);
    RegisterApplicationPauseSignal(module);
    RegisterApplicationQuitSignal(module);
    RegisterUpdateTimeAfterFocusSignal(module);
    // This entry and the next three register classes that name engine::Component as their base.
    // GameInfoComponent does so through engine::content::RegisterComponent, the others through
    // module.Class with a factory.
    RegisterMinimizeAppService(module);
    RegisterDetectRotateOrientation(module);
    RegisterFps(module);
    RegisterGameInfoComponent(module);
    RegisterSwipeManager(module);
    // Takes the registry and not the module, which lets tests register these types without the
    // rest of the list. The module builder stays in use for the entries that follow.
    RegisterUserDataTypes(registry);
    // Timelines: the director helper and the track families.
    RegisterPlayableDirectorHelper(module);
    // UITextCounterTrack and TextCounterTrack are separate types despite the close names, and each
    // needs its own call.
    RegisterUITextCounterTrack(module);
    RegisterTextCounterTrack(module);
    RegisterSliderTrack(module);
    RegisterTimeScaleTrack(module);
    RegisterMarkerTrack(module);
    RegisterCustomAnimationTrack(module);
    RegisterTimeMachineTrack(module);
    RegisterTimelineEventTrack(module);
    // Audio: the service and the sound settings.
    RegisterIAudioService(module);
    RegisterAudioService(module);
    RegisterSoundSetting(module);
}

} // namespace foundation
