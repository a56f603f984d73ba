#pragma once

#include "engine/events/Action.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine::ui {

// A single-line text a player types into. A click focuses it; while focused, whoever feeds the
// keyboard (the runner, a test) calls AppendText and ProcessKey. Characters the content type does
// not accept, and those beyond characterLimit (code points; 0 for none), are dropped. Return ends
// the edit, Escape ends it and restores the text it had at focus; both raise onEndEdit. The text
// component shows the text.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    const std::string& GetText() const { return text; }
    // Filtered by the content type and cut to the limit like typed text.
    void SetText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    int CharacterLimit() const { return characterLimit; }
    // Cuts the current text to the new limit.
    void SetCharacterLimit(int value);
    ContentType GetContentType() const { return contentType; }
    // Filters the current text by the new type.
    void SetContentType(ContentType value);

    Text* TextComponent() const { return textComponent.TryGet(); }
    void SetTextComponent(Text* value);

    Action<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Action<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit, raising onEndEdit, if focused.
    void DeactivateInputField();

    // Typed text, UTF-8, while focused.
    void AppendText(const std::string& input);
    // Return, Escape and Backspace while focused; other keys are ignored.
    void ProcessKey(KeyCode key);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void SetText(const std::string& value, bool sendCallback);
    // value with every character this field refuses dropped, at most characterLimit long.
    std::string Filter(const std::string& value) const;
    bool Accepts(std::string_view codePoint, const std::string& before, int count) const;
    void Changed(bool sendCallback);

    Ref<Text> textComponent;
    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;

    bool focused_ = false;
    std::string originalText_;
    Action<const std::string&> onValueChanged_;
    Action<const std::string&> onEndEdit_;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable), (), (), (textComponent, text, characterLimit, contentType))
};
BOOST_DESCRIBE_ENUM(InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

} // namespace engine::ui
