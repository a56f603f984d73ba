#pragma once

#include "app/scripts/LevelScript.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// The scripted plays of the phone mini-games: the chats, the tap levels, secret texting, the
// guess and the naming. Held, touched and typed levels drive the input themselves.
class PhoneScripts : public LevelScript {
public:
    bool Drive(engine::InputSystem& input, bool losing) override;
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    // The live level's buttons a player would tap next, best first; the first pressable is tapped.
    std::vector<engine::ui::Button*> NextTaps(bool losing);
    std::vector<engine::ui::Button*> LuckyTap(bool losing);
    std::vector<engine::ui::Button*> GuessTaps(bool losing);
    bool Hold(engine::InputSystem& input, bool losing);
    bool TouchFood(engine::InputSystem& input);
    bool TypeName(engine::InputSystem& input);
    // Down now, up at the next frame.
    void Touch(engine::InputSystem& input, engine::Vector2 at);

    engine::Ref<engine::ui::Button> chosen;
    std::optional<engine::Vector2> holdingAt;
    std::optional<engine::Vector2> liftAt;
    int waitFrames = 0;
    // The food touched last, to judge the guess shown.
    std::string touchedFood;
};

} // namespace app
