#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "testkit/TestRuntime.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// A test runtime with a scene manager on it, destroyed before the runtime.
struct SceneFixture {
    TestRuntime rt;
    engine::SceneManager scenes{rt.GetRuntime()};
};

// Writes "label:Hook" for every hook it receives; optional actions run inside Update.
class Recorder : public engine::Component {
public:
    Recorder() = default;
    Recorder(std::string label, std::vector<std::string>* log) : label_(std::move(label)), log_(log) {}

    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onLateUpdate;
    bool recordFixed = false;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (recordFixed) Write("FixedUpdate");
    }
    void Update() override {
        Write("Update");
        // A copy: the action may replace itself.
        if (auto action = onUpdate) action(*this);
    }
    void LateUpdate() override {
        Write("LateUpdate");
        if (auto action = onLateUpdate) action(*this);
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) {
        if (log_ != nullptr) log_->push_back(label_ + ":" + hook);
    }
    std::string label_;
    std::vector<std::string>* log_ = nullptr;
};

} // namespace testkit
