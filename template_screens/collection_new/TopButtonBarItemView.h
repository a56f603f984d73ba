#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"

#include <functional>

namespace template_screens::CollectionNew {

// A category button of the collection's bar: one look for the shown category, one for the others.
class TopButtonBarItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::ui::Button> btnChoose;
    engine::Ref<engine::ui::Button> btnNormal;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtTittle;

    std::function<void()> OnButtonClick;

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(TopButtonBarItemView, (screens::TViewComponent), (btnChoose, btnNormal, imgIcon, txtTittle), (),
                         ())
};

} // namespace template_screens::CollectionNew
