/*
 * Registers the collection screen's view as a component over BaseView; the behaviour of the screen
 * is in its presenter, and the view only holds the references.
 */
#include "template_screens/collection_new/QentroNewCollectionScreen.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens::CollectionNew {

ENGINE_REGISTER_TYPE_AS(QentroNewCollectionScreen, "QentroNewCollectionScreen",
                        "Qentro.CollectionNew.QentroNewCollectionScreen") {
    engine::content::RegisterComponent<QentroNewCollectionScreen>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens::CollectionNew
