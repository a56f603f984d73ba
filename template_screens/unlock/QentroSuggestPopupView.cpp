/*
 * Passes the item's name and icon straight to and from the text and image widgets, and registers
 * the view as a component. The widgets hold the only copy, so the getters return whatever is
 * displayed at that moment.
 */
#include "template_screens/unlock/QentroSuggestPopupView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace template_screens {

std::string QentroSuggestPopupView::ItemName() const { return textItemName.Get()->GetText(); }
void QentroSuggestPopupView::SetItemName(std::string name) { textItemName.Get()->SetText(std::move(name)); }
std::shared_ptr<const engine::ui::Sprite> QentroSuggestPopupView::ItemIcon() const { return imageItemIcon.Get()->GetSprite(); }
void QentroSuggestPopupView::SetItemIcon(std::shared_ptr<const engine::ui::Sprite> icon) {
    imageItemIcon.Get()->SetSprite(std::move(icon));
}

ENGINE_REGISTER_TYPE(QentroSuggestPopupView, "Qentro.") {
    engine::content::RegisterComponent<QentroSuggestPopupView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
