/*
 * Runs the message rows from their first contact to the win or the loss. OnViewReady builds the
 * pool of contacts, BindData starts the first fill, and a row that reports through RemoveSucceed
 * is counted and then given a new contact after a random delay. The pool has to be built before a
 * fill or refill draws from it. Loading an avatar suspends, so the code after each load checks
 * again that what it is about to touch still exists.
 */
#include "minigames/phone/MiniGameDeleteMessageUIPresenter.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/SliderTweens.h"
#include "engine/ui/Sprite.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/extensions/ListExtension.h"
#include "game/data/UserLocalData.h"
#include "game/level/LevelManager.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/smallservices/IVibrationService.h"

#include <exception>
#include <utility>

namespace minigames {

using game_template::VibrationPresetType;

namespace {
// Delays handed to InitView, in milliseconds. A first contact gets 100, and a refill gets a random
// value from 1000 to 2999, as the upper bound is left out.
constexpr int kFirstArrivalMs = 100;
constexpr int kShortestRefillMs = 1000;
constexpr int kLongestRefillMsExclusive = 3000;
constexpr float kProgressSeconds = 1.0f;
} // namespace

MiniGameDeleteMessageUIPresenter::MiniGameDeleteMessageUIPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<game_template::IVibrationService> vibrationService, std::shared_ptr<game::LevelManager> levelManager,
    std::shared_ptr<game::UserLocalData> userLocalData, std::shared_ptr<foundation::IGameAssets> gameAssets)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      vibrationService(std::move(vibrationService)), levelManager(std::move(levelManager)),
      userLocalData(std::move(userLocalData)), gameAssets(std::move(gameAssets)) {}

void MiniGameDeleteMessageUIPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // Emptied first so that a second call would not list the same contacts twice.
    listPickCharacter.clear();
    for (const auto& character : View()->ListCharacter()) {
        if (character.Gender != userLocalData->ECharacterGender) listPickCharacter.push_back(character);
    }
}

engine::Task<void> MiniGameDeleteMessageUIPresenter::BindData() {
    // Awaiting this would hold BindData until every avatar had loaded, because InitMessage loads
    // them one after another.
    InitMessage().Forget();
    UpdateProgressBar();
    co_return;
}

int MiniGameDeleteMessageUIPresenter::targetRemoveCount() const { return View()->targetRemoveCount; }

engine::Task<void> MiniGameDeleteMessageUIPresenter::InitMessage() {
    // The running task does not keep the presenter alive, so a weak pointer tells it after each
    // load whether this still exists.
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    // A copy of the list, so the loop's iterators stay valid if the view is destroyed while an
    // avatar loads.
    const std::vector<engine::Ref<MessageItem>> rows = View()->ListMessageItem();
    for (const auto& row : rows) {
        if (!row) continue;
        // No contact of the other gender: nothing can start, and the failure is logged.
        const PhoneCharacterModel contact = foundation::ListExtension::PickRandom(listPickCharacter);
        auto load = LoadAvatar(contact.AvatarAddress);
        auto sprite = co_await load;
        // A closed popup ends the whole loop, while a lost row or a missing sprite below skips
        // just that row. A skipped row gets no listener, so it takes no part in the count or the
        // refills.
        if (self.expired() || !HasLiveView()) co_return;
        if (!row || sprite == nullptr) continue;
        row->InitView(std::move(sprite), contact.Name, kFirstArrivalMs);
        // Added once for each row, here and not in RefillMessage, so a deletion is counted once
        // however often the row has been refilled.
        row->RemoveSucceed.Add([this, self](MessageItem* item, bool deleted) {
            if (!self.expired()) OnRemoveSucceed(item, deleted);
        });
    }
}

// The key is taken by value because the coroutine may suspend after the caller's string is gone.
engine::Task<std::shared_ptr<const engine::ui::Sprite>> MiniGameDeleteMessageUIPresenter::LoadAvatar(std::string key) {
    auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(key);
    // Refused or missing: the store has logged why, and the row stays empty.
    if (handle.IsEmpty()) co_return nullptr;
    // Cancellation is passed on so that the awaiting fill stops too. Other load errors become
    // null, which callers treat like a missing avatar.
    try {
        co_return co_await handle.Task();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        co_return nullptr;
    }
}

void MiniGameDeleteMessageUIPresenter::OnRemoveSucceed(MessageItem* item, bool deleted) {
    vibrationService->PlayPresetType(VibrationPresetType::Selection);
    vibrationService->PlayPresetType(deleted ? VibrationPresetType::Success : VibrationPresetType::Failure);
    // An exception from counting or from ending the game is logged here and goes no further, so
    // the refill below still starts.
    try {
        CheckRemoveMessage(item, deleted);
    } catch (const std::exception&) {
        Logger()->Log("Cancel", foundation::LogLevel::LOG);
    }
    // The raw pointer becomes a Ref, which lets the refill see after its load whether the row has
    // been destroyed.
    RefillMessage(engine::Ref<MessageItem>(item)).Forget();
}

engine::Task<void> MiniGameDeleteMessageUIPresenter::RefillMessage(engine::Ref<MessageItem> item) {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    const PhoneCharacterModel contact = foundation::ListExtension::PickRandom(listPickCharacter);
    auto load = LoadAvatar(contact.AvatarAddress);
    auto sprite = co_await load;
    // Without a sprite the row is left as it is, and no other contact is tried.
    if (self.expired() || !item || sprite == nullptr) co_return;
    item->InitView(std::move(sprite), contact.Name,
                   engine::Random::Shared().Range(kShortestRefillMs, kLongestRefillMsExclusive));
}

void MiniGameDeleteMessageUIPresenter::CheckRemoveMessage(MessageItem* /*item*/, bool deleted) {
    // The game ends once: a tap after a loss could otherwise still reach the target and win it.
    if (deleted) {
        // Both counters keep running after the end, so isGameEnded decides whether a limit still
        // matters. With 11 deletions and 3 misses the level is lost; a twelfth deletion then
        // brings the count to 12, yet MiniGameCompleted is not called.
        ++currentSuccessCount;
        UpdateProgressBar();
        if (currentSuccessCount == targetRemoveCount() && !isGameEnded) MiniGameCompleted();
    } else {
        ++currentFailedCount;
        if (currentFailedCount == maxFailedCount && !isGameEnded) MiniGameFail();
    }
}

void MiniGameDeleteMessageUIPresenter::UpdateProgressBar() {
    MiniGameDeleteMessageUIView* view = View();
    const int target = targetRemoveCount();
    // With 3 deletions of 12 the text reads 3/12 and the bar moves to 0.25 within a second. The
    // casts matter, since integer division would give 0 until the target is reached. The target is
    // the divisor and must be above zero.
    view->RemoveProgressValue->SetText(engine::Format("{0}/{1}", currentSuccessCount, target));
    engine::tween::TweenValue(view->RemoveProgressBar.Get(),
                              static_cast<float>(currentSuccessCount) / static_cast<float>(target), kProgressSeconds);
}

void MiniGameDeleteMessageUIPresenter::MiniGameCompleted() {
    // Set before the rows and the level manager are called, so that a removal reported during
    // those calls cannot end the game a second time.
    isGameEnded = true;
    DisposeRows();
    levelManager->WinLevel().Forget();
}

void MiniGameDeleteMessageUIPresenter::MiniGameFail() {
    isGameEnded = true;
    DisposeRows();
    levelManager->LoseLevel().Forget();
}

// Leaves the RemoveSucceed listeners in place, so a row that leaves after the end is still
// counted. Dispose is what clears them.
void MiniGameDeleteMessageUIPresenter::DisposeRows() {
    for (const auto& row : View()->ListMessageItem()) {
        if (row) row->Dispose();
    }
}

void MiniGameDeleteMessageUIPresenter::Dispose() {
    QentroBasePopupPresenter::Dispose();
    if (!HasLiveView()) return;
    // The rows are reached through the view, so their listeners, which hold a plain this, have to
    // be cleared before DestroyView.
    for (const auto& row : View()->ListMessageItem()) {
        if (row) row->RemoveSucceed.Clear();
    }
    DestroyView();
}

ENGINE_REGISTER_TYPE(MiniGameDeleteMessageUIPresenter, "Lumbrix.") {
    module.Class<MiniGameDeleteMessageUIPresenter>(names).Attribute(
        screens::PopupInfoAttribute("MiniGameDeleteMessageUIView", true, true, false));
}

} // namespace minigames
