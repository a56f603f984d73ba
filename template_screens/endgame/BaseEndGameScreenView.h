#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"

namespace template_screens {

// The alternative end screens: one next button, and what each adds.
class BaseEndGameScreenView : public screens::BaseView {
public:
    engine::ui::Button* BtnNext() const { return btnNext.TryGet(); }

private:
    engine::Ref<engine::ui::Button> btnNext;

    BOOST_DESCRIBE_CLASS(BaseEndGameScreenView, (screens::BaseView), (), (), (btnNext))
};

} // namespace template_screens
