/*
 * Loads a clear picture and its blurred twin for a chat message and decides which one shows. Awake
 * must have fetched the asset service before InitImage starts the load; the load and UnlockImage
 * then meet in the unlocked flag, whichever finishes first.
 */
#include "minigames/chat/BoxImageChat.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Sprite.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"

#include <utility>

namespace minigames {

void BoxImageChat::Awake() {
    // If the service is not found, gameAssets stays null and LoadSprite returns no picture.
    foundation::DIExtensions::GetCurrentContainer()->TryResolve(gameAssets);
}

void BoxImageChat::InitImage(const std::string& address) { LoadImages(address, GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<void> BoxImageChat::LoadImages(std::string address, engine::CancellationToken life) {
    auto content = co_await LoadSprite(address);
    // The component may have been destroyed during the wait, so this must come before its images
    // are touched.
    life.ThrowIfCancellationRequested();
    if (content) contentImage->SetSprite(content);
    // For example, "chat/cat" also loads "chat/cat_blur".
    auto blur = co_await LoadSprite(address + "_blur");
    life.ThrowIfCancellationRequested();
    if (blur) blurImage->SetSprite(blur);
    // An unlock that came during the load keeps the clear picture.
    if (!unlocked) contentImage->SetEnabled(false);
}

engine::Task<std::shared_ptr<const engine::ui::Sprite>> BoxImageChat::LoadSprite(std::string key) {
    if (gameAssets == nullptr) co_return nullptr;
    auto handle = gameAssets->LoadAssetAsync<engine::ui::Sprite>(key);
    // Refused (a key leaving content/) or missing: the store has logged why.
    if (handle.IsEmpty()) co_return nullptr;
    try {
        co_return co_await handle.Task();
    } catch (const engine::OperationCanceledException&) {
        // Passed on so that a cancelled load stops instead of counting as a missing picture.
        throw;
    } catch (const std::exception&) {
        co_return nullptr;
    }
}

void BoxImageChat::UnlockImage() {
    // Never set back, so a later InitImage also leaves the clear picture on.
    unlocked = true;
    contentImage->SetEnabled(true);
    blurImage->GetSceneObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(BoxImageChat, "Lumbrix.") {
    engine::content::RegisterComponent<BoxImageChat>(module, names).Base<engine::Component>();
}

} // namespace minigames
