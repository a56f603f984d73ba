#pragma once

namespace engine::di {
class ContainerBuilder;
}

// The daily reward popup's replaceable helpers, handed to the template's composition root, which
// runs this at its place (QentroInstaller::UpperLayerInstallers).
namespace template_screens::QentroDailyRewardInstaller {

// The item helper, the pack helper and the animation helper, in that order, each as the first of
// its subclasses in registry order (a game's), else itself; singletons.
void RegisterDailyReward(engine::di::ContainerBuilder& builder);

} // namespace template_screens::QentroDailyRewardInstaller
