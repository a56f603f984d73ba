/*
 * Describes the UI component classes to a module in one pass, so that they can be found by name.
 * Each entry ties a C++ type to a short name and a full name, then chains what else the type has:
 * its base, an interface, or an operation callable by name. The entries follow the class
 * hierarchy, with a UI base listed before the classes derived from it. RegisterUiTypes keeps no
 * state of its own; everything goes into the module it is given.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/RegisterComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VirtualizedScrollView.h"

namespace engine::ui {

// In every entry the full name is "Engine.UI." followed by the short name. The names are plain
// strings, so renaming a class in C++ leaves them as they are, and the two strings must be changed
// together.
void RegisterUiTypes(engine::ModuleBuilder& module) {
    using content::RegisterComponent;
    RegisterComponent<Canvas>(module, "Canvas", "Engine.UI.Canvas").Base<Component>();
    RegisterComponent<CanvasScaler>(module, "CanvasScaler", "Engine.UI.CanvasScaler").Base<Component>();
    RegisterComponent<CanvasGroup>(module, "CanvasGroup", "Engine.UI.CanvasGroup").Base<Component>();
    // Start of the drawing chain: Graphic, then MaskableGraphic, then Image and Text. Each entry
    // names only its direct base.
    RegisterComponent<Graphic>(module, "Graphic", "Engine.UI.Graphic").Base<Component>();
    RegisterComponent<MaskableGraphic>(module, "MaskableGraphic", "Engine.UI.MaskableGraphic").Base<Graphic>();
    // Image and Text also declare ILayoutElement, which their base chain does not mention, so the
    // interface has to be stated on each of them.
    RegisterComponent<Image>(module, "Image", "Engine.UI.Image").Base<MaskableGraphic>().Interface<ILayoutElement>();
    RegisterComponent<Text>(module, "Text", "Engine.UI.Text").Base<MaskableGraphic>().Interface<ILayoutElement>();
    RegisterComponent<Mask>(module, "Mask", "Engine.UI.Mask").Base<Component>();
    RegisterComponent<RectMask2D>(module, "RectMask2D", "Engine.UI.RectMask2D").Base<Component>();
    // Start of the layout chain. The row and column groups go through one more shared base, while
    // the grid derives from LayoutGroup directly.
    RegisterComponent<LayoutGroup>(module, "LayoutGroup", "Engine.UI.LayoutGroup").Base<Component>();
    RegisterComponent<HorizontalOrVerticalLayoutGroup>(module, "HorizontalOrVerticalLayoutGroup",
                                                       "Engine.UI.HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>();
    RegisterComponent<HorizontalLayoutGroup>(module, "HorizontalLayoutGroup", "Engine.UI.HorizontalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    RegisterComponent<VerticalLayoutGroup>(module, "VerticalLayoutGroup", "Engine.UI.VerticalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    RegisterComponent<GridLayoutGroup>(module, "GridLayoutGroup", "Engine.UI.GridLayoutGroup").Base<LayoutGroup>();
    RegisterComponent<LayoutElement>(module, "LayoutElement", "Engine.UI.LayoutElement").Base<Component>();
    RegisterComponent<ContentSizeFitter>(module, "ContentSizeFitter", "Engine.UI.ContentSizeFitter").Base<Component>();
    RegisterComponent<EventSystem>(module, "EventSystem", "Engine.UI.EventSystem").Base<Component>();
    RegisterComponent<GraphicRaycaster>(module, "GraphicRaycaster", "Engine.UI.GraphicRaycaster").Base<Component>();
    // Base of Button, Toggle, Slider and InputField below.
    RegisterComponent<Selectable>(module, "Selectable", "Engine.UI.Selectable").Base<Component>();
    // Operation publishes a member function under a string. Button and Toggle both use "Press",
    // each bound to its own method.
    RegisterComponent<Button>(module, "Button", "Engine.UI.Button").Base<Selectable>().Operation("Press", &Button::Press);
    RegisterComponent<Toggle>(module, "Toggle", "Engine.UI.Toggle").Base<Selectable>().Operation("Press", &Toggle::Press);
    RegisterComponent<ToggleGroup>(module, "ToggleGroup", "Engine.UI.ToggleGroup").Base<Component>();
    RegisterComponent<Slider>(module, "Slider", "Engine.UI.Slider").Base<Selectable>();
    RegisterComponent<ScrollRect>(module, "ScrollRect", "Engine.UI.ScrollRect").Base<Component>();
    RegisterComponent<InputField>(module, "InputField", "Engine.UI.InputField").Base<Selectable>();
    RegisterComponent<VirtualizedScrollView>(module, "VirtualizedScrollView", "Engine.UI.VirtualizedScrollView")
        .Base<Component>();
    RegisterComponent<VirtualizedGridView>(module, "VirtualizedGridView", "Engine.UI.VirtualizedGridView")
        .Base<VirtualizedScrollView>();
}

} // namespace engine::ui
