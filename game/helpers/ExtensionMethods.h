#pragma once

// Small helpers of the game's screens and levels.
namespace game::ExtensionMethods {

// The vertical margin of an MREC above the screen's bottom for the current screen: 32 on a short
// screen, 120 on a tall one, 50 between, the thresholds scaled by the screen's density. The
// argument is not read. An unknown dpi counts as 160.
int OffsetDistance(int value);

} // namespace game::ExtensionMethods
