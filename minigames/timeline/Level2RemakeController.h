#pragma once

#include "game/controllers/BaseTimelineGameplayController.h"

#include <string>

namespace minigames {

// Level 2: a timeline level whose choice offers outfits. The option standing for the default
// outfit shows the remote outfit event's icon instead; choosing an outfit stores it and dresses
// the couple again.
class Level2RemakeController : public game::BaseTimelineGameplayController {
public:
    // The first option whose icon is "default" takes the remote outfit's name as its icon, then
    // the base opens or rebinds the popup.
    void OnTimelineFinish(game::AutoDeactiveTimelineWithModel* model) override;
    // Stored with the next save of all player data.
    void OnChangeSkin(const std::string& skinName);
    // The remote value of `key` through the remote-config settings of the current scene: "default"
    // when empty; "default" and false when it cannot be read.
    bool GetStringRemote(const std::string& key, std::string& value) const;

private:
    BOOST_DESCRIBE_CLASS(Level2RemakeController, (game::BaseTimelineGameplayController), (), (), ())
};

} // namespace minigames
