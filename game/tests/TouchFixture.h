#pragma once

// The main scene with a level from game/tests/fixtures loaded through the scene's container, a
// main camera and the level cameras at (0, 0, -10) looking down +z, orthographic with half a
// height of 5: a world point (x, y) is the screen pixel (540 + 192 x, 960 + 192 y). The
// fixtures' events write their notes through TouchLog.
#include "engine/content/Document.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/di/DIExtensions.h"
#include "game/tests/MainSceneFixture.h"

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace game::fixtures {

inline std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// Writes what a fixture's event says into Notes(), so notes outlive a destroyed level.
class TouchLog : public engine::Component {
public:
    void Note(std::string text) { Notes().push_back(std::move(text)); }

private:
    BOOST_DESCRIBE_CLASS(TouchLog, (engine::Component), (), (), ())
};

class TouchFixture : public MainSceneFixture {
protected:
    TouchFixture() {
        Notes().clear();
        engine::content::RegisterComponent<TouchLog>(engine::TypeRegistry::Global().Module("gametests"),
                                                      engine::TypeNames{"TouchLog", "Tests.TouchLog"})
            .Base<engine::Component>()
            .Operation("Note", &TouchLog::Note);
        engine::SceneObject* eye = engine::SceneObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        mainCamera = eye->AddComponent<engine::Camera>();
        mainCamera->SetOrthographic(true);
        mainCamera->SetOrthographicSize(5);
    }
    ~TouchFixture() override { Notes().clear(); }

    // A fixture document instantiated through the scene's container, as the level manager does.
    engine::SceneObject* Load(const std::string& key) {
        std::ifstream file(testkit::GameFlowFixtures() / (key + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        prototypes.push_back(engine::content::LoadDocumentText(text.str(), key));
        return foundation::DIExtensions::GetCurrentContainer()->InstantiatePrefab(*prototypes.back().Root());
    }
    template <class T>
    T* LoadLevel(const std::string& key) {
        level = Load(key);
        return level->GetComponent<T>();
    }
    template <class T>
    void Init(T* controller) {
        auto init = controller->InitLevel();
        Await(init);
    }
    engine::SceneObject* At(const std::string& path) const {
        return level->GetTransform()->Find(path)->GetSceneObject();
    }
    static engine::Vector2 Pixel(float x, float y) { return {540.0f + 192.0f * x, 960.0f + 192.0f * y}; }

    engine::Camera* mainCamera = nullptr;
    engine::SceneObject* level = nullptr;
    std::deque<engine::content::Prototype> prototypes;
};

} // namespace game::fixtures
