#pragma once

#include "engine/text/TextAnchor.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <boost/describe/enum.hpp>

#include <array>
#include <string>

namespace engine::ui {

class Graphic;

enum class DrawKind { Graphic, Image, Text };
enum class ImageType { Simple, Sliced, Tiled, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// One graphic as a front-end draws it this frame: where on the screen (pixels, origin
// lower-left), in what colour (the groups' alpha applied) and what it shows.
struct DrawItem {
    DrawKind kind = DrawKind::Graphic;
    // Valid until the scene changes; for identification in the frame it was built.
    const Graphic* graphic = nullptr;
    std::string name;
    // Lower-left, upper-left, upper-right, lower-right, and their bounds.
    std::array<Vector2, 4> corners;
    engine::Rect rect;
    Color color;
    int sortingOrder = 0;
    // Position in the frame's draw order, from 0.
    int depth = 0;
    // Screen pixels per unit of the graphic's own rectangle (its canvas's scale on the screen):
    // what a front-end sizes fonts and sliced borders by.
    float pixelScale = 1.0f;
    // The graphic's material (asset key, empty for the default) and the shader it names, which a
    // front-end draws it with.
    std::string material;
    std::string shader;
    // The masks' rectangle it is clipped to, when clipped.
    bool clipped = false;
    engine::Rect clipRect;

    // Images.
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    // The sprite's border (left, bottom, right, top; sprite pixels) and the rectangle's units per
    // sprite pixel, for sliced images.
    Vector4 border;
    float borderUnits = 1.0f;

    // Texts.
    std::string text;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    // Whether lines break to fit the rectangle's width.
    bool wrap = true;
};

} // namespace engine::ui
