/*
 * Registers the cell helper with the dependency container under its own type, with singleton
 * lifetime, so the cells that resolve it share one instance.
 */
#include "template_screens/collection_new/CollectionNewInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "template_screens/collection_new/QentroCollectionItemViewHelper.h"

namespace template_screens::CollectionNew::CollectionNewInstaller {

void RegisterCollectionItemViewHelper(engine::di::ContainerBuilder& builder) {
    builder.Register<QentroCollectionItemViewHelper>(engine::di::Lifetime::Singleton).AsSelf();
}

} // namespace template_screens::CollectionNew::CollectionNewInstaller
