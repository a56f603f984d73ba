#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A graphic that masks above it clip when drawn (maskable). Hits are clipped by masks either way.
class MaskableGraphic : public Graphic {
public:
    bool Maskable() const { return maskable; }
    void SetMaskable(bool value) { maskable = value; }

private:
    bool maskable = true;

    BOOST_DESCRIBE_CLASS(MaskableGraphic, (Graphic), (), (), (maskable))
};

} // namespace engine::ui
