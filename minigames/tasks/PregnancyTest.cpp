/*
 * Counts trigger stays towards a target and raises finishTest when the count passes it, then
 * switches off the mesh collider to end the counting.
 */
#include "minigames/tasks/PregnancyTest.h"

#include "engine/content/RegisterComponent.h"
#include "engine/log/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

namespace minigames {

void PregnancyTest::OnEnable() { currentProgress = 0.0f; }

void PregnancyTest::OnTriggerStay(engine::Collider& /*other*/) {
    currentProgress += 1.0f;
    // Strictly past the target: with 100, the stay that brings the count to 101 finishes the test.
    if (PregnancyTestTarget < currentProgress && !finished) {
        // Set before the event, so it is in force while listeners run.
        finished = true;
        finishTest.Invoke();
        // Without a mesh collider the stays go on, counted and logged, raising nothing.
        if (auto* mesh = GetComponent<engine::MeshCollider>()) mesh->SetEnabled(false);
    }
    engine::Log::Info(engine::Format("Pregnancy test progress: {0}", currentProgress));
}

ENGINE_REGISTER_TYPE(PregnancyTest, "Lumbrix.") {
    engine::content::RegisterComponent<PregnancyTest>(module, names)
        .Base<game::EngineActionDragTargetView>();
}

} // namespace minigames
