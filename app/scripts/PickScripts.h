#pragma once

#include "app/scripts/LevelScript.h"

#include <optional>

namespace app {

// The scripted player's plays of the pick levels, none of which can be lost: the dress level
// accepts every outfit, the gift picks the ring's box once the gift screen takes taps, and the
// box level taps the first box. The gender chooser needs none: nothing shows it.
class PickScripts : public LevelScript {
public:
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    std::optional<ScriptedTap> NextDressTap();
    std::optional<ScriptedTap> NextGiftTap();
    std::optional<ScriptedTap> NextBoxTap();
};

} // namespace app
