/*
 * Measures and breaks text with a fixed width per code point, without consulting a font. Lines
 * splits at '\n' and passes each piece to WrapLine when wrapping applies; PreferredHeight counts
 * the result, while PreferredWidth measures the unwrapped pieces. The setters here mark the layout
 * dirty because their values feed these sizes. Drawing gets the raw text and a wrap flag, not the
 * computed lines.
 */
#include "engine/ui/Text.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
int Text::CodePointCount(std::string_view value) {
    int count = 0;
    for (const char c : value) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

namespace {

// Byte length of the first `points` code points.
std::size_t PrefixBytes(std::string_view value, int points) {
    std::size_t i = 0;
    int seen = 0;
    while (i < value.size()) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) {
            // Stops at the first byte of the next code point, so a multi-byte character is never
            // split.
            if (seen == points) break;
            ++seen;
        }
        ++i;
    }
    return i;
}

// Needs perLine of at least 1, so that each round shortens the line. For "hello big world" and 9,
// the search covers ten bytes and finds the space just after "big", giving "hello big" and
// "world"; searching only nine would break after "hello".
void WrapLine(std::string_view line, int perLine, std::vector<std::string>& out) {
    while (Text::CodePointCount(line) > perLine) {
        const std::size_t fits = PrefixBytes(line, perLine);
        // Break at the last space that keeps the line within the width, else inside the word.
        std::size_t cut = line.substr(0, fits + 1).find_last_of(' ');
        std::size_t next;
        // A space at index 0 would produce an empty line, so it is treated like no space at all.
        if (cut == std::string_view::npos || cut == 0) {
            cut = fits;
            next = fits;
        } else {
            // Skips just the space broken at; others before it stay at the end of the line.
            next = cut + 1;
        }
        out.emplace_back(line.substr(0, cut));
        line = line.substr(next);
    }
    // Also runs for an empty line, so blank lines keep their height.
    out.emplace_back(line);
}

} // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetLayoutDirty();
}

void Text::SetFontSize(int value) {
    // At size 0 the character width is 0, and Lines then does not wrap, which avoids dividing by
    // it.
    fontSize = std::max(value, 0);
    SetLayoutDirty();
}

void Text::SetLineSpacing(float value) {
    lineSpacing = value;
    SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    horizontalOverflow = value;
    SetLayoutDirty();
}

// The small amount added before rounding down keeps float error from costing a character: a
// quotient of 9.99995 still gives 10 per line.
std::vector<std::string> Text::Lines(float width) const {
    std::vector<std::string> lines;
    const float charWidth = CharacterWidth();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f && charWidth > 0.0f;
    // At least one character a line, so a narrow rectangle cannot loop forever.
    const int perLine = wrap ? std::max(1, static_cast<int>(std::floor(width / charWidth + 1e-4f))) : 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (wrap) {
            WrapLine(line, perLine, lines);
        } else {
            lines.emplace_back(line);
        }
        // Checked after the line is added, so "a\n" gives two lines and an empty text gives one.
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
    }
    return lines;
}

float Text::PreferredWidth() const {
    int widest = 0;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        widest = std::max(widest, CodePointCount(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
    }
    return static_cast<float>(widest) * CharacterWidth();
}

float Text::PreferredHeight() const {
    // Lines returns one empty line for an empty text, which would otherwise count as a full line's
    // height.
    if (text.empty()) return 0.0f;
    const RectTransform* rect = GetRectTransform();
    // Without a rectangle the width is 0, which turns wrapping off.
    const float width = rect != nullptr ? rect->Rect().width : 0.0f;
    return static_cast<float>(Lines(width).size()) * LineHeight();
}

void Text::PopulateDrawItem(DrawItem& item) const {
    item.kind = DrawKind::Text;
    item.text = text;
    item.fontSize = fontSize;
    item.alignment = alignment;
    item.lineSpacing = lineSpacing;
    item.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
}

ENGINE_REGISTER_TYPE(Text, "Engine.UI.") {
    content::RegisterComponent<Text>(module, names).Base<MaskableGraphic>().Interface<ILayoutElement>();
}

} // namespace engine::ui
