#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"

#include <boost/describe.hpp>

namespace game_template {

// The template's overlay over the collapsible MREC: a rectangle over the MREC's area holding the
// close button.
class CollapsibleMrecView : public engine::Component {
public:
    engine::RectTransform* BgTransform() const { return bgTransform.TryGet(); }
    engine::ui::Button* BtnClose() const { return btnClose.TryGet(); }

private:
    engine::Ref<engine::RectTransform> bgTransform;
    engine::Ref<engine::ui::Button> btnClose;

    BOOST_DESCRIBE_CLASS(CollapsibleMrecView, (engine::Component), (), (), (bgTransform, btnClose))
};

} // namespace game_template
