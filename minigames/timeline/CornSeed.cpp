/*
 * Looks up the sound helper on waking, then lets Pop show the popcorn and push it. Nothing records
 * that a seed has popped, so every further call plays the sound and adds the force again.
 */
#include "minigames/timeline/CornSeed.h"

#include "engine/content/RegisterComponent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/helpers/AudioHelper.h"

namespace minigames {

void CornSeed::Awake() { foundation::DIExtensions::GetCurrentContainer()->TryResolve(audioHelper); }

void CornSeed::Pop() {
    if (!popcorn) return;
    popcorn->SetActive(true);
    auto* body = popcorn->GetComponent<engine::Rigidbody>();
    // Without a rigid body the popcorn shows silently.
    if (body == nullptr) return;
    // The lookup in Awake may have found no helper; the push still happens, only without sound.
    if (audioHelper != nullptr) audioHelper->PlaySound("SFX_PopCorn");
    body->AddForce(force);
}

ENGINE_REGISTER_TYPE(CornSeed, "Lumbrix.") {
    engine::content::RegisterComponent<CornSeed>(module, names)
        .Base<game::PointerHander>()
        .Operation("Pop", &CornSeed::Pop);
}

} // namespace minigames
