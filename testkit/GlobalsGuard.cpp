/*
 * Returns the shared state of the program to its start, one class after another, for the
 * constructor and destructor of the guard. The calls go from the ad, screen and game classes
 * through the platform to the engine, with the log at the end. The guard has no data of its own:
 * what changes is static state in the classes called.
 */
#include "testkit/GlobalsGuard.h"

#include "engine/app/Application.h"
#include "engine/app/ApplicationEvents.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/content/Document.h"
#include "engine/core/Random.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Screen.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiLoop.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/SystemLanguage.h"
#include "platform/paths/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "foundation/app/SwipeManager.h"
#include "foundation/audio/AudioService.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/SceneScope.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "datatables/conversion/CsvHelper.h"
#include "screens/manager/SceneDirector.h"
#include "screens/widgets/CameraStacker.h"
#include "services/ads/AdPlacement.h"
#include "template_screens/base/QentroBaseScreenUtils.h"
#include "game/scopes/MainSceneScope.h"
#include "game/helpers/CharacterVocativeHelper.h"

namespace testkit {

// New process-wide state needs a line here, placed ahead of whatever it may hold on to. Without
// one, its value carries over from one test to the next.
void GlobalsGuard::ResetAll() {
    services::AdPlacement::ResetForTests();

    screens::CameraStacker::ResetShared();
    // Emptied in place, unlike the other entries, which go through a reset function.
    screens::SceneDirector::CurrentSceneName.clear();

    datatables::CsvHelper::ResetTypeConverterCache();

    foundation::SwipeManager::ResetShared();
    foundation::AudioService::ResetInstance();
    foundation::ObjectPoolManager::ResetInstance();
    foundation::DIExtensions::ResetCurrentSceneContext();
    foundation::SceneScope::ResetProjectScope();
    template_screens::QentroBaseScreenUtils::ResetInstance();
    game::CharacterVocativeHelper::Reset();
    game::MainSceneScope::ResetUpperLayerInstallers();

    // Drops what a test may have put in place of the machine's own preferences, data directory,
    // language and device model.
    platform::PreferenceStore::ResetDefault();
    platform::DataDirectory::ResetOverride();
    platform::SystemLanguage::ResetOverride();
    platform::DeviceProfile::ResetModelOverride();

    engine::TypeRegistry::Global().Reset();
    engine::di::InjectableRegistry::Global().Reset();
    // This covers the root that GameFlowFixture sets on the default store in its constructor.
    engine::AssetStore::ResetDefault();
    engine::Resources::ResetRoot();
    engine::content::Documents::ResetRoot();
    engine::ui::LayoutRebuilder::Reset();
    engine::ui::UiLoop::Reset();
    engine::ui::SortingLayer::Reset();
    engine::ui::EventSystem::ResetCurrent();
    engine::Screen::Reset();
    engine::Application::Reset();
    engine::ApplicationEvents::Reset();
    engine::Random::ResetShared();
    engine::Clock::Reset();
    // Last, so that anything the resets above write still meets the log as the test set it up.
    engine::Log::Reset();
}

} // namespace testkit
