/*
 * Answers the questions LayoutSizeDriver leaves to its subclasses from a referenced text.
 */
#include "screens/widgets/TextLayoutElement.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Text.h"

namespace screens {

bool TextLayoutElement::ComputeValid() { return text && Rect() != nullptr; }

// Uses text without a check, so it relies on ComputeValid having held; axis 0 is the width.
float TextLayoutElement::SourceSize(int axis) { return axis == 0 ? text->PreferredWidth() : text->PreferredHeight(); }

ENGINE_REGISTER_TYPE(TextLayoutElement, "Corvale.") {
    engine::content::RegisterComponent<TextLayoutElement>(module, names).Base<LayoutSizeDriver>();
}

} // namespace screens
