/*
 * Fills and animates a single chat bubble. The view has a player side (Option) and a contact side
 * (Response, which also serves pictures); InitText or InitImage stores the model and switches on
 * the matching side, then PlayTweenAnimation reads that model to pick what to pop in, so it has to
 * be called after one of them.
 */
#include "minigames/chat/TextingItemPresenter.h"

#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/helpers/AudioHelper.h"

#include <utility>

namespace minigames {

using ETextType = game::StaticEnum::ETextType;

namespace {
constexpr const char* kNewMessageSound = "SFX_NewMessage";
constexpr float kPopSeconds = 0.25f;

// Callers set the text first, so the rebuild measures the bubble with its new content. A container
// without a RectTransform is only switched on.
void Show(engine::SceneObject& container) {
    container.SetActive(true);
    if (auto* rect = container.GetComponent<engine::RectTransform>()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void Opaque(engine::SceneObject& container) {
    if (auto* group = container.GetComponent<engine::ui::CanvasGroup>()) group->alpha = 1.0f;
}
} // namespace

TextingItemPresenter::TextingItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                           std::shared_ptr<game::AudioHelper> audioHelper)
    : BaseUIItemPresenter(std::move(gameAssets)), audioHelper(std::move(audioHelper)) {}

engine::Task<void> TextingItemPresenter::InitText(TextingItemModel textModel) {
    model = std::move(textModel);
    audioHelper->PlaySound(kNewMessageSound);
    TextingItemView* view = View();
    if (model.TextType == ETextType::Option) {
        view->OptionTxt->SetText(model.TextValue);
        Show(*view->Option);
    } else {
        view->ResponseTxt->SetText(model.TextValue);
        Show(*view->Response);
    }
    co_return;
}

engine::Task<engine::Ref<BoxImageChat>> TextingItemPresenter::InitImage(TextingItemModel imageModel) {
    // Never set back, so a presenter serves one bubble; the chat makes a new one for each.
    isImg = true;
    model = std::move(imageModel);
    audioHelper->PlaySound(kNewMessageSound);
    TextingItemView* view = View();
    view->BoxImageChat->InitImage(model.TextValue);
    view->Response->SetActive(true);
    // Handed back so that the chat can unblur this picture after a later ad reply.
    co_return view->BoxImageChat;
}

engine::Task<void> TextingItemPresenter::PlayTweenAnimation() {
    TextingItemView* view = View();
    if (view == nullptr) co_return;
    engine::Transform* response = view->Response->GetTransform();
    engine::Transform* option = view->Option->GetTransform();
    engine::Transform* popped = nullptr;
    if (model.TextType == ETextType::Response && isImg) {
        popped = view->BoxImageChat->GetTransform();
    } else if (model.TextType == ETextType::Response) {
        Opaque(*view->Response);
        popped = response;
    } else {
        Opaque(*view->Option);
        popped = option;
    }
    // Both sides start at zero and one target grows to full size in 0.25 s; for a player's bubble
    // the contact side stays at zero.
    response->SetLocalScale(engine::Vector3{0, 0, 0});
    option->SetLocalScale(engine::Vector3{0, 0, 0});
    auto pop = engine::tween::TweenLocalScale(popped, engine::Vector3{1, 1, 1}, kPopSeconds);
    pop->WithEase(engine::tween::Ease::Linear);
    co_await pop->Await();
}

} // namespace minigames
