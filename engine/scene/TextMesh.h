#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Describe.h"

#include <string>

namespace engine {

// Text shown in the world (not on a canvas): what the renderer draws and timelines count on.
class TextMesh : public Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;

    BOOST_DESCRIBE_CLASS(TextMesh, (Component), (), (), (text))
};

} // namespace engine
