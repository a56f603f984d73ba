#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}
namespace engine::di {
class ContainerBuilder;
}

// The template's composition root: every template service, the ad, analytics and remote-config
// services, the player's data and its controllers, and the template's signals. It only
// registers; the container builds each singleton on first resolution (or at start, for the ones
// bound under IInitializable). The game's project scope calls it right after RegisterCorvale.
namespace game_template::QentroInstaller {

// The registrations of the template screens, which the template cannot call itself: the
// composition root that sees every layer hands them in, and each runs at its step. An empty one
// is skipped.
struct UpperLayerInstallers {
    // Step 3: the collection cells' view helper.
    std::function<void(engine::di::ContainerBuilder&)> RegisterCollectionItemViewHelper;
    // Step 9: the daily-reward view helpers.
    std::function<void(engine::di::ContainerBuilder&)> RegisterDailyReward;
};

// rootTransform is the project scope's own object; toastTemplate the asset key of the toast's
// scene-object template.
void RegisterQentro(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform,
                    const std::string& toastTemplate, const UpperLayerInstallers& upperLayers = {});

} // namespace game_template::QentroInstaller

namespace game_template::QentroThirdPartyInstaller {
// The ad, analytics and remote-config services, the three settings assets, the analytics-event
// factory and the trackers.
void RegisterQentroThirdPartyServices(engine::di::ContainerBuilder& builder);
} // namespace game_template::QentroThirdPartyInstaller

namespace game_template::QentroServicesInstaller {
void RegisterQentroServices(engine::di::ContainerBuilder& builder, engine::Transform* rootTransform,
                            const std::string& toastTemplate);
} // namespace game_template::QentroServicesInstaller
