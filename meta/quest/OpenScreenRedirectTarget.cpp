/*
 * Opens a screen that quest data names by its presenter's short name. Handle searches the global
 * type registry for that name, narrows the results to one type and passes its key to the screen
 * manager. The redirect target types are registered here as well.
 */
#include "meta/quest/OpenScreenRedirectTarget.h"

#include "engine/core/Exceptions.h"
#include "engine/json/JsonFactory.h"
#include "engine/types/RegisterType.h"
#include "screens/manager/IScreenManager.h"
#include "screens/presenters/IScreenPresenter.h"
#include "screens/views/PopupInfoAttribute.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <vector>

namespace meta {

OpenScreenRedirectTarget::Handler::Handler(std::shared_ptr<const OpenScreenRedirectTarget> target,
                                           std::shared_ptr<screens::IScreenManager> screenManager)
    : BaseHandler(std::move(target)), screenManager(std::move(screenManager)) {}

engine::Task<void> OpenScreenRedirectTarget::Handler::Handle() {
    // The manager and the name are copied into the coroutine, so nothing after the suspension
    // reads the handler.
    const auto manager = screenManager;
    const std::string name = RedirectTarget()->PresenterName;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    std::vector<engine::TypeKey> matches;
    // A screen presenter is a concrete class the screen manager can open: one with its view's
    // screen or popup attribute.
    for (const engine::TypeInfo* type : registry.FindByName(name)) {
        // Either attribute is enough, so popups and full screens are found alike.
        const bool screen = registry.GetAttribute<screens::ScreenInfoAttribute>(type->Key()) != nullptr ||
                            registry.GetAttribute<screens::PopupInfoAttribute>(type->Key()) != nullptr;
        if (type->IsConcrete() && screen) matches.push_back(type->Key());
    }
    // Short names need not be unique: two concrete presenters with the same name in different
    // namespaces give two matches and throw, while an abstract class of that name is not counted.
    if (matches.size() != 1) {
        throw engine::InvalidOperationException(matches.empty() ? "Sequence contains no matching element"
                                                                : "Sequence contains more than one matching element");
    }
    auto opening = manager->OpenScreen(matches.front());
    co_await opening;
}

ENGINE_REGISTER_TYPE(IRedirectTarget, "OrvaneStudio.Lumbrix.Quests.") {
    module.Interface<IRedirectTarget>(names);
}

ENGINE_REGISTER_TYPE(BaseRedirectTarget, "OrvaneStudio.Lumbrix.Quests.") {
    // Registered as abstract, so only its concrete kinds carry factories.
    module.Class<BaseRedirectTarget>(names).Interface<IRedirectTarget>().Abstract();
}

ENGINE_REGISTER_TYPE(OpenScreenRedirectTarget, "OrvaneStudio.Lumbrix.Quests.") {
    module.Class<OpenScreenRedirectTarget>(names)
        .Base<BaseRedirectTarget>()
        .Factory()
        .Attribute(engine::json::JsonFactory::For<OpenScreenRedirectTarget>());
}

} // namespace meta
