#include "template_screens/collection_new/TopButtonBarItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens::CollectionNew {

void TopButtonBarItemView::Awake() {
    for (auto* button : {btnChoose.TryGet(), btnNormal.TryGet()}) {
        if (button == nullptr) continue;
        button->OnClick().Add([this] {
            // A copy: the call refreshes the bar, which replaces the action it runs.
            if (const std::function<void()> call = OnButtonClick) call();
        });
    }
}

ENGINE_REGISTER_TYPE_AS(TopButtonBarItemView, "TopButtonBarItemView", "Qentro.CollectionNew.TopButtonBarItemView") {
    engine::content::RegisterComponent<TopButtonBarItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens::CollectionNew
