#include "screens/widgets/TextLayoutElement.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens {

bool TextLayoutElement::ComputeValid() { return text && Rect() != nullptr; }

float TextLayoutElement::SourceSize(int axis) { return axis == 0 ? text->PreferredWidth() : text->PreferredHeight(); }

} // namespace screens
