#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace foundation {

// The build label: at its first frame it writes GameVersion::FullInfo into the UI text on its own
// object, then deactivates that object, which stays hidden until something activates it. Without
// a text on the object the first frame fails (logged) and the object stays as it is.
class GameInfoComponent : public engine::Component {
public:
    // The UI text it writes to; empty before its first frame.
    const engine::Ref<engine::ui::Text>& GameInfoText() const { return gameInfoText; }

protected:
    void Start() override;

private:
    engine::Ref<engine::ui::Text> gameInfoText;

    BOOST_DESCRIBE_CLASS(GameInfoComponent, (engine::Component), (), (), ())
};

} // namespace foundation
