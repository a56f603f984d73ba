/*
 * Drives a chat from a list of row ids, one row at a time. BindData resets everything and
 * StartChatting sets up the first row; from then on each row leads to the next through NextChat,
 * either after a tapped reply (OnClickAction, OnClickOption) or after an unprompted message.
 * InitText makes the bubbles for both paths. The steps are coroutines started without being
 * awaited, so each takes the bind's cancellation token as a parameter rather than reading it
 * later, when a new bind may have replaced the source.
 */
#include "minigames/chat/PhoneTextingScreenPresenter.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Sprite.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/ConstantKeys.h"
#include "game/data/UserLocalData.h"
#include "game/helpers/AudioHelper.h"
#include "game/helpers/CharacterVocativeHelper.h"
#include "minigames/chat/PopupPreviewImageScreenPresenter.h"
#include "minigames/chat/TextingItemPresenter.h"
#include "screens/manager/IScreenManager.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <chrono>
#include <exception>
#include <utility>

namespace minigames {

using ETextType = game::StaticEnum::ETextType;
using namespace std::chrono_literals;

namespace {
constexpr auto kTyping = 2000ms;
constexpr auto kBeforeFollowUpLine = 1s;
constexpr auto kLayoutRefresh = 50ms;
// Added to the 0.25 s pop of a bubble, this makes about 0.35 s from the start of the pop to the
// end of InitText.
constexpr auto kSettle = 100ms;
constexpr auto kBeforeFinish = 1s;
} // namespace

PhoneTextingScreenPresenter::PhoneTextingScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<game::PhoneTextingDataBlueprint> phoneTextingDataBlueprint,
    std::shared_ptr<screens::IScreenManager> screenManager, std::shared_ptr<foundation::IDependencyContainer> container,
    std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<game::UserLocalData> userLocalData)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      phoneTextingDataBlueprint(std::move(phoneTextingDataBlueprint)), screenManager(std::move(screenManager)),
      container(std::move(container)), gameAssets(std::move(gameAssets)), adServiceWrapper(std::move(adServiceWrapper)),
      userLocalData(std::move(userLocalData)) {}

// Only prepares the chat; no row is played until StartChatting is called.
engine::Task<void> PhoneTextingScreenPresenter::BindData(std::shared_ptr<PhoneTextingScreenModel> screenModel) {
    for (const auto& item : listTextItem) {
        if (item) engine::Object::Destroy(item.Get());
    }
    listTextItem.clear();
    // Dropped together with the bubbles, so an ad reply in the new chat cannot try to unlock a
    // picture of the old one.
    newestBoxImageChat = nullptr;
    // The old chat stops before its source goes: disposing alone left its waits running, so a
    // second bind interleaved two scripts.
    CancelChat();
    if (cancellationTokenSource) cancellationTokenSource->Dispose();
    // Linked to the view's own token: the waits end when CancelChat runs or when the view is
    // destroyed, whichever comes first.
    cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(View()->GetCancellationTokenOnDestroy()));
    model = std::move(screenModel);
    index = 0;
    // The chat walks its own copy of the ids, with index as the position in it.
    listId = model->listId;
    InitIcon();
    co_return;
}

void PhoneTextingScreenPresenter::InitIcon() {
    View()->TxtTargetName->SetText(model->TargetName);
    View()->ImgTarget->SetSprite(gameAssets->ForceLoadAsset<engine::ui::Sprite>(model->TargetSpriteAddress));
}

// Before the first bind there is no token source and the call does nothing. An empty id list makes
// at() throw, which is caught and logged below, so no row is shown and the finish action is not
// reached.
void PhoneTextingScreenPresenter::StartChatting() {
    if (!cancellationTokenSource) return;
    try {
        InstantiateChat(phoneTextingDataBlueprint->GetDataById(listId.at(index)));
    } catch (const std::exception& e) {
        // The step ends; the popup stays where it stood.
        Logger()->Exception(e);
    }
}

void PhoneTextingScreenPresenter::InstantiateChat(const game::TextingDataRecord& record) {
    // Kept as a copy because OnClickOption looks up the answer in it several waits after the row
    // was set up.
    currentTextingDataRecord = record;
    InitOption(currentTextingDataRecord);
}

void PhoneTextingScreenPresenter::InitOption(const game::TextingDataRecord& record) {
    const engine::CancellationToken chat = cancellationTokenSource->Token();
    if (record.OptionRecord.IsEmpty()) {
        Logger()->Error("Texting row " + std::to_string(record.Id) + " has no options");
        // A row without options is logged and skipped, so the rows after it still play.
        NextChat(chat);
        return;
    }
    PhoneTextingScreenView* view = View();
    view->OptionParent->SetActive(true);
    std::size_t position = 0;
    bool shown = false;
    for (const auto& option : record.OptionRecord.Values()) {
        // Blank options are counted too, so a reply keeps the button of its own position: with the
        // texts "A", "" and "C", buttons 0 and 2 are bound and button 1 is passed over.
        const std::size_t at = position++;
        if (option.Option.empty()) continue;
        if (at >= view->ListOptionItemView.size()) {
            Logger()->Error("Texting row " + std::to_string(record.Id) + ": no button for option " +
                            std::to_string(option.OptionId));
            continue;
        }
        OptionItemView* item = view->ListOptionItemView[at].Get();
        item->GetSceneObject()->SetActive(true);
        OptionItemModel bound;
        bound.OptionId = option.OptionId;
        bound.OptionRecord = option;
        bound.optionTxtValue = game::CharacterVocativeHelper::GetFormatStringOfCurrentGender(option.Option);
        bound.IsAds = option.IsAds;
        // The button can outlive this presenter, so the listener holds it weakly and touches it
        // only after checking that it still exists. A shared pointer here would keep the presenter
        // alive through its own view.
        const std::weak_ptr<IScreenPresenter> self = weak_from_this();
        bound.OnClickAction = [this, self](const OptionItemModel& tapped) {
            if (!self.expired()) OnClickAction(tapped);
        };
        item->BindData(bound);
        shown = true;
    }
    // With at least one reply on screen the script pauses here, and a tap carries it on through
    // OnClickAction.
    if (shown) return;
    // The contact writes unprompted.
    for (const auto& item : view->ListOptionItemView) {
        if (item) item->GetSceneObject()->SetActive(false);
    }
    // The coroutine takes its own copy of the first option: record refers to
    // currentTextingDataRecord, which the next row overwrites.
    Unprompted(*record.OptionRecord.Values().begin(), chat).Forget();
}

engine::Task<void> PhoneTextingScreenPresenter::Unprompted(game::SelectOptionRecord first, engine::CancellationToken chat) {
    View()->AwaitTyping->SetActive(true);
    co_await engine::Delay(kTyping, chat);
    View()->AwaitTyping->SetActive(false);
    // Not awaited, unlike the answer in OnClickOption: the next row is set up while this bubble is
    // still popping in.
    InitText(first.Response, ETextType::Response, first.IsSprite, chat).Forget();
    NextChat(chat);
}

void PhoneTextingScreenPresenter::OnClickAction(const OptionItemModel& option) {
    // Taken at the tap, so that the callbacks below, which may come much later, test the chat the
    // tap belonged to and not a newer one.
    const engine::CancellationToken chat = cancellationTokenSource->Token();
    if (!option.IsAds) {
        OnClickOption(option, chat).Forget();
        return;
    }
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    adServiceWrapper->ShowRewardedAd(std::string(game::RewardAdsPlace::TextingOption), [this, self, option, chat] {
        // The ad can end after the popup is gone or bound to another chat; the reward then changes
        // nothing here.
        if (self.expired() || chat.IsCancellationRequested()) return;
        // An ad reply before any picture goes on as a plain reply: there is nothing to unlock.
        if (!newestBoxImageChat) {
            OnClickOption(option, chat).Forget();
            return;
        }
        newestBoxImageChat->UnlockImage();
        auto preview = std::make_shared<PopupPreviewImageScreenModel>();
        preview->PreviewSprite = newestBoxImageChat->contentImage->GetSprite();
        // The reply is sent on only when the preview is closed, so the script stands still while
        // the picture is open. The same two checks are repeated, since the chat may have ended in
        // the meantime.
        preview->OnCloseView = [this, self, option, chat] {
            if (!self.expired() && !chat.IsCancellationRequested()) OnClickOption(option, chat).Forget();
        };
        screenManager->OpenScreen<PopupPreviewImageScreenPresenter>(std::move(preview)).Forget();
    });
}

// Plays one reply to its end. For a reply with two follow-up lines and a text answer the steps add
// up to about 5.4 s: 0.35 for the reply bubble, twice 1.35 for the lines, 2 for the typing
// indicator and 0.35 for the answer. The option comes by value because the button's model may be
// bound anew while this is suspended.
engine::Task<void> PhoneTextingScreenPresenter::OnClickOption(OptionItemModel option, engine::CancellationToken chat) {
    // The whole reply panel goes before the first wait, so no second reply can be tapped while
    // this one plays.
    View()->OptionParent->SetActive(false);
    co_await InitText(option.optionTxtValue, ETextType::Option, false, chat);
    // The buttons are switched off one by one as well, because InitOption only switches on those
    // it binds; a button left on would show an old reply in a shorter row.
    for (const auto& item : View()->ListOptionItemView) {
        if (item) item->GetSceneObject()->SetActive(false);
    }
    if (!option.OptionRecord.ListAutoOption.empty()) co_await PlayAutoOptionText(option.OptionRecord.ListAutoOption, chat);
    // A null result or an empty response means the contact stays silent, and the chat goes
    // straight to the next row without the typing indicator.
    const game::SelectOptionRecord* answered = currentTextingDataRecord.OptionRecord.Find(option.OptionId);
    if (answered != nullptr && !answered->Response.empty()) {
        // Copied before the waits, as a new chat may overwrite the current row while this
        // coroutine is suspended.
        const game::SelectOptionRecord answer = *answered;
        View()->AwaitTyping->SetActive(true);
        co_await engine::Delay(kTyping, chat);
        View()->AwaitTyping->SetActive(false);
        co_await InitText(answer.Response, ETextType::Response, answer.IsSprite, chat);
    }
    NextChat(chat);
}

engine::Task<void> PhoneTextingScreenPresenter::PlayAutoOptionText(std::vector<std::string> lines,
                                                                   engine::CancellationToken chat) {
    for (const std::string& line : lines) {
        co_await engine::Delay(kBeforeFollowUpLine, chat);
        co_await InitText(line, ETextType::Option, false, chat);
    }
}

// Adds one bubble and returns when it has popped in and settled. For a sprite the text is the
// picture's asset key, and the picture's box becomes the one that the next ad reply unlocks. The
// presenter is held by this coroutine alone, so it lives just as long as the bubble's entrance,
// while the scene object stays in the list.
engine::Task<void> PhoneTextingScreenPresenter::InitText(std::string text, ETextType type, bool isSprite,
                                                         engine::CancellationToken chat) {
    PhoneTextingScreenView* view = View();
    const engine::CancellationToken viewLife = view->GetCancellationTokenOnDestroy();
    engine::SceneObject* item = container->InstantiatePrefab(*view->TextItemPrefab);
    item->GetTransform()->SetParent(view->TextingContent.Get(), false);
    item->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    // The template is an inactive child of the view, so the copy is switched on.
    item->SetActive(true);
    // Listed before it is filled, so a new bind also destroys a bubble whose animation is not
    // over.
    listTextItem.emplace_back(item);
    auto presenter = container->Instantiate<TextingItemPresenter>();
    ScrollToBottom();
    presenter->SetView(item->GetComponent<TextingItemView>());
    TextingItemModel bubble{std::move(text), type};
    if (isSprite) {
        newestBoxImageChat = co_await presenter->InitImage(std::move(bubble));
    } else {
        co_await presenter->InitText(std::move(bubble));
    }
    // Runs beside the pop: the column is scrolled when the bubble is added, again 50 ms after it
    // is filled, and a last time after the settle delay.
    RefreshLater(chat).Forget();
    co_await presenter->PlayTweenAnimation();
    // Not ended by a close, only by the view's end.
    co_await engine::Delay(kSettle, viewLife);
    ScrollToBottom();
}

engine::Task<void> PhoneTextingScreenPresenter::RefreshLater(engine::CancellationToken chat) {
    co_await engine::Delay(kLayoutRefresh, chat);
    ScrollToBottom();
}

void PhoneTextingScreenPresenter::NextChat(engine::CancellationToken chat) {
    // With the ids 1 to 4, index 3 plays row 4; the next call raises it to 4, the size of the
    // list, and the chat finishes.
    ++index;
    if (index < listId.size()) {
        InstantiateChat(phoneTextingDataBlueprint->GetDataById(listId[index]));
        return;
    }
    Logger()->Log("Win texting level", foundation::LogLevel::LOG);
    FinishLater(chat).Forget();
}

engine::Task<void> PhoneTextingScreenPresenter::FinishLater(engine::CancellationToken chat) {
    // Held across the wait, so the action that runs is the one this chat was bound with, even if
    // the member is replaced.
    const std::shared_ptr<PhoneTextingScreenModel> finished = model;
    co_await engine::Delay(kBeforeFinish, chat);
    if (finished->OnFinishTexting) finished->OnFinishTexting();
}

void PhoneTextingScreenPresenter::ScrollToBottom() {
    PhoneTextingScreenView* view = View();
    // The rebuild has to come first: the scroll position is relative to the content's height,
    // which must already include the newest bubble.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->TextingContent);
    view->ScrollRect->SetVerticalNormalizedPosition(0);
}

// Can be called repeatedly and before any bind; closing, disposing and destroying all end here,
// and only the first call cancels. The source itself is kept, so later readers still get a token,
// one that is already cancelled.
void PhoneTextingScreenPresenter::CancelChat() {
    if (cancellationTokenSource && !cancellationTokenSource->IsCancellationRequested()) cancellationTokenSource->Cancel();
}

void PhoneTextingScreenPresenter::CloseView() {
    QentroBasePopupPresenter::CloseView();
    CancelChat();
}

void PhoneTextingScreenPresenter::Dispose() {
    QentroBasePopupPresenter::Dispose();
    CancelChat();
}

void PhoneTextingScreenPresenter::DestroyView() {
    QentroBasePopupPresenter::DestroyView();
    CancelChat();
}

ENGINE_REGISTER_TYPE(PhoneTextingScreenPresenter, "Lumbrix.") {
    module.Class<PhoneTextingScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PhoneTextingScreenView", true, true, false));
}

} // namespace minigames
