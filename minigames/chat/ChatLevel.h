#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/controllers/BaseGameplayController.h"

#include <memory>
#include <string>
#include <vector>

namespace screens {
class IScreenManager;
}

namespace minigames {

class PhoneTextingScreenPresenter;

// What the two chat levels share: open the chat popup on a contact and rows, the level won when
// the chat ends (while the level lives).
namespace ChatLevel {

engine::Task<std::shared_ptr<PhoneTextingScreenPresenter>> OpenChat(screens::IScreenManager& screenManager,
                                                                      game::BaseGameplayController& level,
                                                                      std::string name, std::string avatar,
                                                                      std::vector<int> rows);

} // namespace ChatLevel

} // namespace minigames
