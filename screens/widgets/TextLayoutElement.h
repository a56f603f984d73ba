#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "screens/widgets/LayoutSizeDriver.h"

namespace screens {

// Sizes its rectangle after a text's preferred width and height. The height is set on every
// vertical step, since it follows the width just set.
class TextLayoutElement : public LayoutSizeDriver {
public:
    engine::Ref<engine::ui::Text> text;

protected:
    bool ComputeValid() override;
    float SourceSize(int axis) override;
    bool SkipMatchingHeight() const override { return false; }

private:
    BOOST_DESCRIBE_CLASS(TextLayoutElement, (LayoutSizeDriver), (text), (), ())
};

} // namespace screens
