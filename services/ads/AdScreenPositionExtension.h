#pragma once

#include "services/ads/AdScreenPosition.h"

namespace services {

// Canvas positions of MRECs to the networks' coordinates. A network position is its conversion of
// CanvasToEngineCoordinateSystem(position) plus FlipY(offset). The screen is read at each call; an
// unknown dpi (0) counts as the 160 of one point per pixel.
class AdScreenPositionExtension {
public:
    // y measured from the top of the safe area.
    static AdScreenPosition CanvasToEngineCoordinateSystem(AdScreenPosition position);
    // Pixels to points, y negated: converts offsets.
    static AdScreenPosition FlipY(AdScreenPosition position);
    static float PixelToDp(float pixel);
    // The anchor of a 300 x 250 point MREC moved left and up in proportion to its place in the safe
    // area, so that it still ends inside the screen at the right or bottom edge; density is the
    // mediation SDK's pixels per point.
    static AdScreenPosition ToApplovinPosition(AdScreenPosition position, float density);
    // The same for the second network, in points of the full screen.
    static AdScreenPosition ToAdmobPosition(AdScreenPosition position);
    static float GetScaleFactor() { return 1.0f; }
};

} // namespace services
