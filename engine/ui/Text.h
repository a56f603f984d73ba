#pragma once

#include "engine/text/TextAnchor.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
BOOST_DESCRIBE_ENUM(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
BOOST_DESCRIBE_ENUM(VerticalWrapMode, Truncate, Overflow)

// A graphic that shows text. Sizes come from a fixed metric, the same on every machine: each
// UTF-8 code point is 0.5 x fontSize wide and a line is fontSize x lineSpacing high. Lines break
// at '\n', and with horizontalOverflow Wrap also at spaces (or anywhere in a word too long for
// the line) to fit the rectangle's width.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { verticalOverflow = value; }

    // The lines as laid out in a rectangle this wide (no wrapping when not Wrap or width <= 0).
    std::vector<std::string> Lines(float width) const;
    float CharacterWidth() const { return 0.5f * static_cast<float>(fontSize); }
    float LineHeight() const { return static_cast<float>(fontSize) * lineSpacing; }

    void PopulateDrawItem(DrawItem& item) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    // The widest line without wrapping.
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    // The lines' height at the rectangle's current width.
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    // Code points in a UTF-8 text (a stray continuation byte counts as none).
    static int CodePointCount(std::string_view text);

private:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    BOOST_DESCRIBE_CLASS(Text, (MaskableGraphic), (), (),
                         (text, fontSize, alignment, lineSpacing, horizontalOverflow, verticalOverflow))
};

} // namespace engine::ui
