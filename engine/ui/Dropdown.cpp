/*
 * Changes to the options, the value and clicks all end in Set, which clamps the index, stores it,
 * refreshes the caption and only then tells the listeners. A left click gets there through Press,
 * which steps to the next option.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::ClearOptions() {
    options.clear();
    Set(-1, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options.push_back(OptionData{text});
    Set(value, true);
}

std::string Dropdown::SelectedText() const {
    if (value < 0 || value >= static_cast<int>(options.size())) return std::string();
    return options[static_cast<std::size_t>(value)].text;
}

void Dropdown::SetCaptionText(Text* text) {
    captionText = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.TryGet()) caption->SetText(SelectedText());
}

void Dropdown::Set(int input, bool sendCallback) {
    const int count = static_cast<int>(options.size());
    // The empty case is split off because std::clamp needs its low bound not above its high one.
    // With three options, 5 becomes 2 and -1 becomes 0.
    const int clamped = count == 0 ? -1 : std::clamp(input, 0, count - 1);
    const bool changed = clamped != value;
    value = clamped;
    RefreshShownValue();
    if (changed && sendCallback) onValueChanged_.Invoke(value);
}

void Dropdown::Press() {
    if (!IsInteractable() || options.empty()) return;
    // With three options, index 2 goes to (2 + 1) % 3 = 0; the check above rules out a zero
    // divisor.
    SetValue((value + 1) % static_cast<int>(options.size()));
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

ENGINE_REGISTER_TYPE(Dropdown, "Engine.UI.") {
    content::RegisterComponent<Dropdown>(module, names).Base<Selectable>().Operation("Press", &Dropdown::Press);
}

} // namespace engine::ui
