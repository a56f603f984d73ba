/*
 * Holds one line of text that is edited while focused. Text from SetText and AppendText passes
 * through Filter, which asks Accepts about one code point at a time, and a real change goes
 * through Changed to the shown Text and the listeners. Activating takes a snapshot for Escape, and
 * deactivating ends the edit with onEndEdit_.
 */
#include "engine/ui/InputField.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine::ui {
namespace {

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest range down: 0xE2 gives 3, 0xC3 gives 2, and 0xF8 or above counts as
    // a stray byte.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool InputField::Accepts(std::string_view codePoint, const std::string& before, int count) const {
    // The count is in code points, not bytes, and a limit of 0 means none.
    if (characterLimit > 0 && count >= characterLimit) return false;
    const bool single = codePoint.size() == 1;
    const char c = codePoint.front();
    switch (contentType) {
    case ContentType::Standard:
        // One line: control characters other than tab are refused.
        return !single || c == '\t' || static_cast<unsigned char>(c) >= ' ';
    case ContentType::IntegerNumber:
        return single && (IsDigit(c) || (c == '-' && before.empty()));
    case ContentType::DecimalNumber:
        // The sign must come first and only one point is kept, so "1-2.3.4" becomes "12.34".
        return single && (IsDigit(c) || (c == '-' && before.empty()) ||
                          (c == '.' && before.find('.') == std::string::npos));
    case ContentType::Alphanumeric:
        return single && (IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    }
    return false;
}

std::string InputField::Filter(const std::string& value) const {
    std::string kept;
    int count = 0;
    for (std::size_t i = 0; i < value.size();) {
        // A sequence cut off at the end of the string is shortened to the bytes left, so the view
        // stays inside it.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(value[i])), value.size() - i);
        const std::string_view codePoint(value.data() + i, length);
        if (Accepts(codePoint, kept, count)) {
            kept.append(codePoint);
            ++count;
        }
        i += length;
    }
    return kept;
}

void InputField::SetText(const std::string& value, bool sendCallback) {
    std::string filtered = Filter(value);
    // Text that filters to the current value causes neither a redraw nor a callback.
    if (filtered == text) return;
    text = std::move(filtered);
    Changed(sendCallback);
}

void InputField::Changed(bool sendCallback) {
    // The shown text is updated first, so listeners find it already in step.
    if (Text* shown = textComponent.TryGet()) shown->SetText(text);
    if (sendCallback) onValueChanged_.Invoke(text);
}

void InputField::SetCharacterLimit(int value) {
    characterLimit = std::max(0, value);
    // Filters the current text again; listeners hear of it only if something was cut. Passing text
    // itself is fine because Filter builds a new string.
    SetText(text, true);
}

void InputField::SetContentType(ContentType value) {
    contentType = value;
    SetText(text, true);
}

void InputField::SetTextComponent(Text* value) {
    textComponent = value;
    if (value != nullptr) value->SetText(text);
}

void InputField::ActivateInputField() {
    // A second click while focused must not replace the snapshot that Escape restores.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire it
    // twice.
    focused_ = false;
    onEndEdit_.Invoke(text);
}

void InputField::AppendText(const std::string& input) {
    if (!focused_) return;
    // Appending filters against the text typed so far, so the limit and single signs hold.
    std::string filtered = Filter(text + input);
    if (filtered == text) return;
    text = std::move(filtered);
    Changed(true);
}

void InputField::ProcessKey(KeyCode key) {
    if (!focused_) return;
    switch (key) {
    case KeyCode::Return:
        DeactivateInputField();
        break;
    case KeyCode::Escape:
        if (text != originalText_) {
            text = originalText_;
            Changed(true);
        }
        DeactivateInputField();
        break;
    case KeyCode::Backspace: {
        if (text.empty()) break;
        // Removes a whole code point: for the bytes 61 C3 A9 the start moves from 2 back to 1,
        // leaving "a".
        std::size_t start = text.size() - 1;
        // Back to the lead byte of the last code point.
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        text.erase(start);
        Changed(true);
        break;
    }
    default:
        break;
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, so onEndEdit_ still fires.
    DeactivateInputField();
}

ENGINE_REGISTER_TYPE(InputField, "Engine.UI.") {
    content::RegisterComponent<InputField>(module, names).Base<Selectable>();
}

} // namespace engine::ui
