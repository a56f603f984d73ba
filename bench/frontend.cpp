// One frame of a canvas with 500 images (five icon sprites, a hundred each, grouped as a screen
// groups its rows) and 100 texts, drawn by the front-end into an offscreen target at 1080 x 1920.
// BM_FrontendFrame is the draw list plus the drawing on the renderer a window uses (GL on the
// machine's software rasteriser when it has no GPU), waited for until done; BM_FrontendDraw the
// drawing of a list built once; BM_FrontendFrameSdlSoftware the frame with SDL's own software
// renderer (what headless screenshots use); BM_FrontendFrameWithWorld the first with 200 world sprites
// (two sprites, four sorting orders) under the canvas, seen by an orthographic camera. draw_calls is
// geometry submissions per frame (runs of items on one texture share one); texts_rasterised per frame
// stays 0 once every string has its texture.
#include "engine/assets/AssetStore.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "frontend/app/GameWindow.h"
#include "frontend/render/FrameItems.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kImages = 500;
constexpr int kTexts = 100;
constexpr int kWorldSprites = 200;
constexpr const char* kSprites[] = {"Sprites/Icons/coin", "Sprites/Icons/heart", "Sprites/Icons/star",
                                    "Sprites/Icons/gift", "Sprites/Icons/lock"};

RectTransform* Place(SceneObject* object, Vector2 size, Vector2 position) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

void BuildScene() {
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<ui::Canvas>();
    for (int i = 0; i < kImages; ++i) {
        SceneObject* item = SceneObject::Create("Icon", root);
        Place(item, {40, 40}, {25.0f + 43.0f * static_cast<float>(i % 25), 40.0f + 48.0f * static_cast<float>(i / 25)});
        auto* image = item->AddComponent<ui::Image>();
        image->SetSpriteKey(kSprites[i / (kImages / 5)]);
        image->SetColor({1.0f, 0.8f, 0.3f, 1.0f});
    }
    for (int i = 0; i < kTexts; ++i) {
        SceneObject* item = SceneObject::Create("Label", root);
        Place(item, {200, 40}, {110.0f + 215.0f * static_cast<float>(i % 5), 1020.0f + 44.0f * static_cast<float>(i / 5)});
        auto* text = item->AddComponent<ui::Text>();
        text->SetText("Level " + std::to_string(i + 1));
        text->SetFontSize(28);
    }
}

// A 2D level's worth of sprites: a camera 9.6 units high over a grid of them.
void BuildWorld() {
    ui::Sprite::Install(*AssetStore::Default());
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.8f);
    for (int i = 0; i < kWorldSprites; ++i) {
        SceneObject* item = SceneObject::Create("Tile");
        item->GetTransform()->SetPosition({-2.5f + 0.5f * static_cast<float>(i % 10), -4.5f + 0.45f * static_cast<float>(i / 10), 0});
        auto* renderer = item->AddComponent<ui::SpriteRenderer>();
        renderer->SetSpriteKey(kSprites[i % 2]);
        renderer->SetSortingOrder(i % 4);
    }
}

template <bool kBuildEachFrame, frontend::OffscreenTarget::Backend kBackend, bool kWorld = false>
void Frame(benchmark::State& state) {
    testkit::GlobalsGuard globals;
    Screen::SetResolution(1080, 1920);
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    {
        SceneManager scenes(runtime);
        BuildScene();
        if constexpr (kWorld) BuildWorld();
        runtime.Step();
        frontend::OffscreenTarget target(1080, 1920, AssetStore::Default()->Root(), kBackend);
        const auto build = [] { return kWorld ? frontend::FrameItems(1920) : ui::DrawList::Build(); };
        std::vector<ui::DrawItem> items = build();
        target.GetRenderer().Draw(items);
        const long long rasterisedBefore = target.GetRenderer().Texts().Rasterised();
        for (auto _ : state) {
            if constexpr (kBuildEachFrame) items = build();
            target.GetRenderer().Draw(items);
            target.Finish();
        }
        const frontend::FrameStats& stats = target.GetRenderer().LastFrame();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["items"] = stats.items;
        state.counters["texts_rasterised"] = benchmark::Counter(
            static_cast<double>(target.GetRenderer().Texts().Rasterised() - rasterisedBefore),
            benchmark::Counter::kAvgIterations);
    }
}

using Backend = frontend::OffscreenTarget::Backend;
void BM_FrontendFrame(benchmark::State& state) { Frame<true, Backend::Gpu>(state); }
void BM_FrontendDraw(benchmark::State& state) { Frame<false, Backend::Gpu>(state); }
void BM_FrontendFrameSdlSoftware(benchmark::State& state) { Frame<true, Backend::Software>(state); }
void BM_FrontendFrameWithWorld(benchmark::State& state) { Frame<true, Backend::Gpu, true>(state); }
BENCHMARK(BM_FrontendFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontendDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontendFrameSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontendFrameWithWorld)->Unit(benchmark::kMillisecond);

} // namespace
