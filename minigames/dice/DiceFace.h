#pragma once

#include "engine/scene/Component.h"

namespace minigames {

// One face of the die: an object on the face's side of the die, carrying the number it stands for.
class DiceFace : public engine::Component {
public:
    int faceValue = 0;

private:
    BOOST_DESCRIBE_CLASS(DiceFace, (engine::Component), (faceValue), (), ())
};

} // namespace minigames
