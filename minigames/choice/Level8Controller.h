#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/controllers/BaseActionGameplayController.h"

#include <memory>
#include <string>
#include <vector>

namespace minigames {

class PopupLevel8ScreenPresenter;

// Level 8, guess the food: touching a food asks whether the food shown is the one touched (the
// touched one 6 times in 10, else any food). Once every food is judged the level is won when the
// right judgements reach 40 percent of the foods.
class Level8Controller : public game::BaseActionGameplayController {
public:
    // Remembers the touched food and switches input off.
    void OnTargetCompleted(game::BaseGameTarget* target) override;
    // Bound after a food's touch. Not awaited.
    void Guess();
    void OnClickAccept();
    void OnClickReject();

    int SuccessCount() const { return successCount; }
    const std::string& RandomChoiceId() const { return randomChoiceId; }

    // The foods: each the name of its target's object and the key of its picture.
    std::vector<std::string> listModel;
    engine::Ref<engine::Transform> Dialog;

private:
    static engine::Task<void> OpenGuess(engine::Ref<Level8Controller> self, std::string shown);
    void CheckWin();

    std::shared_ptr<PopupLevel8ScreenPresenter> presenter;
    std::string lastSuccessId;
    std::string randomChoiceId;
    int successCount = 0;

    BOOST_DESCRIBE_CLASS(Level8Controller, (game::BaseActionGameplayController), (listModel, Dialog), (), ())
};

} // namespace minigames
