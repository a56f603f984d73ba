/*
 * Starts a store rating through a replaceable service and keeps a mark in the preferences that it
 * was requested. The handler depends on the interface alone, so the installer decides which
 * service does the launching.
 */
#include "template/smallservices/StoreRating.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/math/Color.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace game_template {

DummyStoreRatingService::DummyStoreRatingService(std::shared_ptr<foundation::ILogService> logService)
    : logService(std::move(logService)) {}

engine::Task<void> DummyStoreRatingService::LaunchStoreRating() {
    logService->LogWithColor("Launch Rating", engine::Color::Green());
    co_return;
}

QentroStoreRatingHandler::QentroStoreRatingHandler(std::shared_ptr<IStoreRatingService> storeRatingService,
                                                   std::shared_ptr<platform::IPreferenceStore> preferences)
    : storeRatingService(std::move(storeRatingService)), preferences(std::move(preferences)) {}

void QentroStoreRatingHandler::LaunchStoreRating() {
    // Not awaited, so the mark below is written without waiting for the launch or learning its
    // outcome.
    storeRatingService->LaunchStoreRating().Forget();
    preferences->SetString(StoreRatingKey, "TRUE");
}

// The key's presence is what counts, not its text: storing "FALSE" under it would still read as
// rated.
bool QentroStoreRatingHandler::IsRated() const { return preferences->HasKey(StoreRatingKey); }

namespace StoreRatingServiceInstaller {
void RegisterStoreRatingService(engine::di::ContainerBuilder& builder) {
    // Registered under its interfaces because the handler asks for IStoreRatingService; another
    // implementation can be swapped in here without touching the handler.
    builder.Register<DummyStoreRatingService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<QentroStoreRatingHandler>(engine::di::Lifetime::Singleton).AsSelf();
}
} // namespace StoreRatingServiceInstaller

ENGINE_REGISTER_TYPE(IStoreRatingService, "Qentro.") {
    module.Interface<IStoreRatingService>(names);
}
ENGINE_REGISTER_TYPE(DummyStoreRatingService, "Qentro.") {
    module.Class<DummyStoreRatingService>(names).Interface<IStoreRatingService>();
}
ENGINE_REGISTER_TYPE(QentroStoreRatingHandler, "Qentro.") {
    module.Class<QentroStoreRatingHandler>(names);
}

} // namespace game_template
