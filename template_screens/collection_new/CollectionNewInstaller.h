#pragma once

namespace engine::di {
class ContainerBuilder;
}

// What the template's composition root registers of the collection screen, handed to it by the
// runner (game_template::QentroInstaller::UpperLayerInstallers).
namespace template_screens::CollectionNew::CollectionNewInstaller {

// QentroCollectionItemViewHelper as itself, a singleton.
void RegisterCollectionItemViewHelper(engine::di::ContainerBuilder& builder);

} // namespace template_screens::CollectionNew::CollectionNewInstaller
