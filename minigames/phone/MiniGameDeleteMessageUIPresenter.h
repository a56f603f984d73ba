#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/phone/MiniGameDeleteMessageUIView.h"
#include "minigames/phone/PhoneCharacterModel.h"
#include "template/smallservices/IVibrationService.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>
#include <vector>

namespace engine::ui {
struct Sprite;
}
namespace foundation {
class IGameAssets;
}
namespace game {
class LevelManager;
class UserLocalData;
} // namespace game
namespace minigames {

// The delete-messages game: every row of the view is filled with a contact of the other gender
// than the player's and refilled whenever it leaves. The target's deletions win the level, three
// misses lose it, through the level manager; the game ends once, so a tap after the end still
// slides its row out and counts, and changes nothing else.
class MiniGameDeleteMessageUIPresenter : public template_screens::QentroBasePopupPresenter<MiniGameDeleteMessageUIView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::IVibrationService,
                                          game::LevelManager, game::UserLocalData, foundation::IGameAssets>;
    MiniGameDeleteMessageUIPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                     std::shared_ptr<foundation::ILogService> logService,
                                     std::shared_ptr<game_template::IVibrationService> vibrationService,
                                     std::shared_ptr<game::LevelManager> levelManager,
                                     std::shared_ptr<game::UserLocalData> userLocalData,
                                     std::shared_ptr<foundation::IGameAssets> gameAssets);

    void OnViewReady() override;
    // Starts the rows (not awaited) and shows the progress.
    engine::Task<void> BindData() override;
    // Clears every row's listeners and destroys the view: a closed game is not opened again.
    void Dispose() override;

    int targetRemoveCount() const;
    void OnRemoveSucceed(MessageItem* item, bool deleted);
    void CheckRemoveMessage(MessageItem* item, bool deleted);
    void UpdateProgressBar();
    void MiniGameCompleted();
    void MiniGameFail();

    int CurrentSuccessCount() const { return currentSuccessCount; }
    int CurrentFailedCount() const { return currentFailedCount; }
    const std::vector<PhoneCharacterModel>& ListPickCharacter() const { return listPickCharacter; }

private:
    engine::Task<void> InitMessage();
    engine::Task<void> RefillMessage(engine::Ref<MessageItem> item);
    engine::Task<std::shared_ptr<const engine::ui::Sprite>> LoadAvatar(std::string key);
    void DisposeRows();

    std::shared_ptr<game_template::IVibrationService> vibrationService;
    std::shared_ptr<game::LevelManager> levelManager;
    std::shared_ptr<game::UserLocalData> userLocalData;
    std::shared_ptr<foundation::IGameAssets> gameAssets;

    int currentSuccessCount = 0;
    int currentFailedCount = 0;
    int maxFailedCount = 3;
    // Set by the first win or loss: a later leave counts but ends nothing again.
    bool isGameEnded = false;
    std::vector<PhoneCharacterModel> listPickCharacter;
};

} // namespace minigames
