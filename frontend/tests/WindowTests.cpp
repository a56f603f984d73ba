#include "engine/assets/AssetStore.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/app/GameWindow.h"
#include "frontend/tests/Pixels.h"
#include "testkit/TempDirectory.h"
#include "testkit/UiTestSupport.h"
#include "testkit/XvfbDisplay.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace frontend {
namespace {

constexpr SDL_Color kSpriteColour{230, 120, 30, 255};
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// A window on an X server of the test's own showing a scene of the test's own: a canvas at the
// phone's reference resolution over a flat background, an orange PNG button above the middle and
// a label below it. The window draws with SDL's software renderer here: a GL driver that SDL loads
// and unloads again leaves allocations the leak checker cannot attribute.
class WindowTests : public testkit::UiTest {
protected:
    void SetUp() override {
        if (!xvfb_.Installed()) GTEST_SKIP() << "Xvfb is not installed (the set-up script installs it): no display to test the window on";
        ASSERT_TRUE(xvfb_.Ready()) << "Xvfb did not start";
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        WriteSprite();
        engine::AssetStore::Default()->SetRoot(content_.Path());
        window_ = GameWindow::Open({SDL_Point{kWidth, kHeight}, "test", content_.Path()}, fixture_.rt.GetRuntime().GetInput());
        ASSERT_NE(window_, nullptr) << SDL_GetError();

        engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
        scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        auto* background = MakeRect("Background", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetSceneObject()->AddComponent<engine::ui::Image>();
        background->SetColor({0.2f, 0.3f, 0.5f, 1.0f});
        background->SetRaycastTarget(false);
        // 480 x 240 units, 300 above the middle: 160 x 80 pixels centred 100 pixels above it.
        engine::SceneObject* button = MakeRect("Play", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 240}, {0, 300})->GetSceneObject();
        button->AddComponent<engine::ui::Image>()->SetSpriteKey("Sprites/TestButton");
        button->AddComponent<engine::ui::Button>()->OnClick().Add([this] { ++clicks_; });
        auto* label = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 150}, {0, -600})->GetSceneObject()->AddComponent<engine::ui::Text>();
        label->SetText("Level 1");
        label->SetFontSize(90);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
    }

    void TearDown() override {
        // The window goes before its display; the next test's display is another server.
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void WriteSprite() {
        std::filesystem::create_directories(content_.Path() / "Sprites");
        SdlPtr<SDL_Surface> sprite(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(sprite.get(), nullptr, SDL_MapRGBA(sprite->format, kSpriteColour.r, kSpriteColour.g, kSpriteColour.b, 255));
        ASSERT_EQ(IMG_SavePNG(sprite.get(), (content_.Path() / "Sprites/TestButton.png").c_str()), 0) << IMG_GetError();
    }

    void Frame() {
        window_->PumpEvents();
        fixture_.rt.Step();
        window_->Render();
        window_->Present();
    }

    void Push(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window_->Handle());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void ClickAt(int x, int y) {
        Push(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        Push(SDL_MOUSEBUTTONUP, x, y);
        Frame();
        Frame();
    }

    testkit::XvfbDisplay xvfb_;
    testkit::TempDirectory content_;
    std::unique_ptr<GameWindow> window_;
    int clicks_ = 0;
};

TEST_F(WindowTests, TheSceneRendersToAScreenshotWithTheButtonInItsSpritesColours) {
    EXPECT_EQ(engine::Screen::Width(), window_->OutputSize().x) << "the screen follows the window";
    for (int i = 0; i < 3; ++i) Frame();
    window_->Render();
    const std::filesystem::path shot = content_.Path() / "shot.png";
    ASSERT_TRUE(window_->SaveScreenshot(shot));
    SdlPtr<SDL_Surface> image(IMG_Load(shot.c_str()));
    ASSERT_NE(image, nullptr) << IMG_GetError();
    ASSERT_EQ(image->w, window_->OutputSize().x);
    ASSERT_EQ(image->h, window_->OutputSize().y);
    const float scale = static_cast<float>(image->w) / kWidth;
    const auto px = [scale](int points) { return static_cast<int>(static_cast<float>(points) * scale); };

    // The button's rectangle (160 x 80 points centred at (180, 220)), a little inside its edges.
    for (int y = px(220 - 37); y <= px(220 + 37); y += 4) {
        for (int x = px(180 - 77); x <= px(180 + 77); x += 4) {
            ASSERT_TRUE(test::Near(test::PixelAt(image.get(), x, y), kSpriteColour)) << "at " << x << "," << y;
        }
    }
    const SDL_Color background{51, 77, 128, 255};
    EXPECT_TRUE(test::Near(test::PixelAt(image.get(), px(180), px(220 + 50)), background)) << "below the button";
    EXPECT_TRUE(test::Near(test::PixelAt(image.get(), px(180), px(420)), background)) << "where a flipped button would be";
    // The label's text: some light pixels inside its rectangle (300 x 50 points centred at (180, 520)).
    int light = 0;
    for (int y = px(520 - 25); y <= px(520 + 25); ++y) {
        for (int x = px(180 - 150); x <= px(180 + 150); ++x) light += test::PixelAt(image.get(), x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 50) << "the label's glyphs";
}

TEST_F(WindowTests, AMouseClickAtTheButtonsCentrePressesItAndOneElsewhereDoesNot) {
    Frame();
    ClickAt(180, 420);
    EXPECT_EQ(clicks_, 0) << "the mirror image of the button's place";
    ClickAt(180, 220);
    EXPECT_EQ(clicks_, 1);
    ClickAt(180 + 70, 220 + 30);
    EXPECT_EQ(clicks_, 2) << "near its corner";
}

TEST_F(WindowTests, TheScreenAndTheCanvasFollowAResizedWindow) {
    Frame();
    SDL_SetWindowSize(window_->Handle(), 270, 480);
    // The window manager's answer comes as events; the frame's pump takes them.
    for (int i = 0; i < 3 && engine::Screen::Width() != window_->OutputSize().x; ++i) Frame();
    Frame();
    EXPECT_EQ(engine::Screen::Width(), window_->OutputSize().x);
    EXPECT_EQ(engine::Screen::Height(), window_->OutputSize().y);
    EXPECT_LT(engine::Screen::Width(), kWidth);
    // The button keeps its place on the smaller window: 120 x 60 points 75 above the middle.
    ClickAt(135, 240 - 75);
    EXPECT_EQ(clicks_, 1);
}

} // namespace
} // namespace frontend
