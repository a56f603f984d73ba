#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/TextAnchor.h"
#include "engine/types/Describe.h"

#include <string>

namespace engine {

// Text shown in the world (not on a canvas): what the renderer draws and timelines count on. A
// line is FontSizeOrDefault() x characterSize / 10 world units high, placed at the object by its
// anchor; a camera draws it by sorting layer (engine::ui::SortingLayer), then sortingOrder.
class TextMesh : public Component {
public:
    static constexpr int kDefaultFontSize = 13;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // 0 is the font's own size.
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value < 0 ? 0 : value; }
    int FontSizeOrDefault() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value) { characterSize = value; }
    TextAnchor Anchor() const { return anchor; }
    void SetAnchor(TextAnchor value) { anchor = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string value) { sortingLayerName = std::move(value); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    std::string text;
    int fontSize = 0;
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    Color color = Color::White();
    // The first of the project's sorting layers (engine::ui::SortingLayer::kDefault).
    std::string sortingLayerName{"Default"};
    int sortingOrder = 0;

    BOOST_DESCRIBE_CLASS(TextMesh, (Component), (), (),
                         (text, fontSize, characterSize, anchor, color, sortingLayerName, sortingOrder))
};

} // namespace engine
