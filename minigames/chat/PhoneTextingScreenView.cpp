/*
 * Registers the chat's view as an engine component based on BaseView; the behaviour is in its
 * presenter.
 */
#include "minigames/chat/PhoneTextingScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(PhoneTextingScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<PhoneTextingScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames
