#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "template_screens/endgame/BaseEndGameScreenView.h"

namespace template_screens {

// The alternative lose screen: next, and a continue behind a rewarded ad.
class QentroLoseOP2Screen : public BaseEndGameScreenView {
public:
    engine::ui::Button* BtnContinue() const { return btnContinue.TryGet(); }

private:
    engine::Ref<engine::ui::Button> btnContinue;

    BOOST_DESCRIBE_CLASS(QentroLoseOP2Screen, (BaseEndGameScreenView), (), (), (btnContinue))
};

} // namespace template_screens
