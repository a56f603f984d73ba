// One fixed step of a level with 200 solid colliders (180 fixed boxes, 20 falling bodies) and 20
// triggers: the solver's step alone against the whole step (poses read and written, colliders
// placed, trigger overlaps), in one run. The bodies are dropped again every 100 steps, so the
// steps mix falling, landing and rest.
#include "engine/EngineTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kStep = 0.02f;

struct PhysicsLevel : testkit::GlobalsGuard, testkit::SceneFixture {
    PhysicsLevel() {
        engine::RegisterTypes(engine::TypeRegistry::Global());
        for (int i = 0; i < 180; ++i) Box({static_cast<float>(i % 30) - 15.0f, -static_cast<float>(i / 30), 0}, false);
        for (int i = 0; i < 20; ++i) Box({static_cast<float>(i) - 10.0f, 6.0f, 0}, true)->isTrigger = true;
        for (int i = 0; i < 20; ++i) {
            auto* box = Box({static_cast<float>(i) - 10.0f, 8.0f, 0}, false);
            bodies.push_back(box->GetSceneObject()->AddComponent<engine::Rigidbody>());
        }
        engine::Physics::Simulate(kStep); // the worlds are made
    }
    engine::BoxCollider* Box(engine::Vector3 position, bool small) {
        engine::SceneObject* object = engine::SceneObject::Create("Box");
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(small ? engine::Vector3(0.5f, 0.5f, 0.5f) : engine::Vector3(0.9f, 0.9f, 0.9f));
        return box;
    }
    void Drop() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->GetTransform()->SetPosition({static_cast<float>(i) - 10.0f, 8.0f, 0});
        }
    }
    std::vector<engine::Rigidbody*> bodies;
};

template <void (*Step)(float)>
void RunSteps(benchmark::State& state) {
    PhysicsLevel level;
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 100 == 0) {
            state.PauseTiming();
            level.Drop();
            engine::Physics::Simulate(kStep);
            state.ResumeTiming();
        }
        Step(kStep);
    }
}

void BM_PhysicsSolverStepAlone(benchmark::State& state) { RunSteps<&engine::Physics::StepWorlds>(state); }
void BM_PhysicsWholeStep(benchmark::State& state) { RunSteps<&engine::Physics::Simulate>(state); }

} // namespace

BENCHMARK(BM_PhysicsSolverStepAlone);
BENCHMARK(BM_PhysicsWholeStep);
