#include "minigames/chat/OptionItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

void OptionItemView::BindData(const OptionItemModel& bound) {
    model = std::make_shared<OptionItemModel>(bound);
    optionBtn->OnClick().Clear();
    // The model is held by value here: a rebind between press and call cannot swap it.
    optionBtn->OnClick().Add([held = model] {
        if (held->OnClickAction) held->OnClickAction(*held);
    });
    optionTxt->SetText(model->optionTxtValue);
    adsIcon->SetActive(model->IsAds);
}

ENGINE_REGISTER_TYPE(OptionItemView, "Lumbrix.") {
    engine::content::RegisterComponent<OptionItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace minigames
