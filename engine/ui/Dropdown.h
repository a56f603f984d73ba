#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::ui {

// A Selectable holding a list of text options and the index of the selected one, shown in its
// caption. There is no list to open: a click selects the next option, wrapping round. The value
// is -1 exactly while there are no options; a change of selection is reported once.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    const std::vector<OptionData>& Options() const { return options; }
    // Empties the list; the value becomes -1 (reported when it changes).
    void ClearOptions();
    // Appends options; the first option of an empty list becomes the selected one (reported).
    void AddOptions(const std::vector<std::string>& texts);

    int Value() const { return value; }
    // Clamped to the options; reported when it changes.
    void SetValue(int input) { Set(input, true); }
    void SetValueWithoutNotify(int input) { Set(input, false); }
    // The selected option's text; empty without options.
    std::string SelectedText() const;
    Action<int>& OnValueChanged() { return onValueChanged_; }

    Text* CaptionText() const { return captionText.TryGet(); }
    void SetCaptionText(Text* value);
    // Writes the selected option's text into the caption.
    void RefreshShownValue();

    // Clicks it as a player would, if it is interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(int input, bool sendCallback);

    Ref<Text> captionText;
    std::vector<OptionData> options;
    int value = -1;
    Action<int> onValueChanged_;

    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable), (), (), (captionText, options, value))
};
BOOST_DESCRIBE_STRUCT(Dropdown::OptionData, (), (text))

} // namespace engine::ui
