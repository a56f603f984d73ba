/*
 * Draws small scenes offscreen and checks the resulting pixels along with the renderer's counts of
 * items, draw calls and rasterised texts. The fixture writes its own PNG sprites to a temporary
 * folder, opens a target on that folder and puts a canvas over it. A test adds objects, calls Draw
 * to step the runtime and render, then samples points well inside or outside the expected edges.
 * Positions count from the lower-left corner, and colours are compared with a small tolerance for
 * blending.
 */
#include "engine/app/Overlay.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Camera.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/app/GameWindow.h"
#include "frontend/tests/Pixels.h"
#include "testkit/TempDirectory.h"
#include "testkit/UiTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace frontend {
namespace {

// Used both to paint the sprites and to check the screen, so the two cannot drift apart.
constexpr SDL_Color kRed{220, 30, 30, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kSize = 200;

// The renderer on an offscreen target of 200 x 200 pixels (no display needed) over an unscaled
// canvas, with sprites of the test's own.
class RendererTests : public testkit::UiTest {
protected:
    RendererTests() {
        engine::Screen::SetResolution(kSize, kSize);
        // "Sprites/Red": solid red. "Sprites/Frame": 30 x 30, a red frame 10 pixels wide round white.
        std::filesystem::create_directories(content_.Path() / "Sprites");
        SdlPtr<SDL_Surface> red(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, kRed.r, kRed.g, kRed.b, 255));
        IMG_SavePNG(red.get(), (content_.Path() / "Sprites/Red.png").c_str());
        SdlPtr<SDL_Surface> frame(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(frame.get(), nullptr, SDL_MapRGBA(frame->format, kRed.r, kRed.g, kRed.b, 255));
        // Covers pixels 10 to 19 both ways, which leaves ten pixels of red on each side of the 30.
        const SDL_Rect middle{10, 10, 10, 10};
        SDL_FillRect(frame.get(), &middle, SDL_MapRGBA(frame->format, 255, 255, 255, 255));
        IMG_SavePNG(frame.get(), (content_.Path() / "Sprites/Frame.png").c_str());
        // "Sprites/Half": 20 x 10, its left half white and its right half red.
        SdlPtr<SDL_Surface> half(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(half.get(), nullptr, SDL_MapRGBA(half->format, kRed.r, kRed.g, kRed.b, 255));
        const SDL_Rect left{0, 0, 10, 10};
        SDL_FillRect(half.get(), &left, SDL_MapRGBA(half->format, 255, 255, 255, 255));
        IMG_SavePNG(half.get(), (content_.Path() / "Sprites/Half.png").c_str());
        engine::AssetStore::Default()->SetRoot(content_.Path());
        // Has to come after the PNGs are saved: TextureCache reads the folder once, when it is
        // made, and would not find sprites added later.
        target_ = std::make_unique<OffscreenTarget>(kSize, kSize, content_.Path());

        canvas_ = ObjectOf(MakeCanvas());
    }

    // An object of `size` pixels with its lower-left corner at `at`.
    engine::SceneObject* Make(const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::SceneObject* parent = nullptr) {
        // Anchors and pivot are all zero, so `at` is the distance from the parent's lower-left
        // corner to the object's own.
        return MakeRect(name, parent != nullptr ? parent : canvas_, {0, 0}, {0, 0}, size, at, {0, 0})->GetSceneObject();
    }

    // The sprite key also names the object. An empty key has no PNG and gives the flat panel.
    engine::ui::Image* MakeImage(const std::string& sprite, engine::Vector2 at, engine::Vector2 size,
                                 engine::SceneObject* parent = nullptr) {
        auto* image = Make(sprite, at, size, parent)->AddComponent<engine::ui::Image>();
        image->SetSpriteKey(sprite);
        return image;
    }

    void Draw() {
        // The step comes first so that changes made by the test have reached the scene before it
        // is rendered.
        fixture_.rt.Step();
        target_->Render();
    }

    // The pixel at (x, y) in screen pixels from the lower-left corner.
    SDL_Color At(int x, int y) const { return test::PixelAt(target_->Surface(), x, kSize - 1 - y); }

    // Declared before target_, so the folder is removed only after the target is destroyed.
    testkit::TempDirectory content_;
    std::unique_ptr<OffscreenTarget> target_;
    engine::SceneObject* canvas_ = nullptr;
};

// Ten squares in a row from x = 0 to 100 share one texture and go out in one call. Order matters
// more than batching, though: after the frame is added, the last red square touches nothing else
// and still may not join the first run.
TEST_F(RendererTests, ImagesOnOneSpriteShareADrawCallInTheirOrder) {
    for (int i = 0; i < 10; ++i) MakeImage("Sprites/Red", {static_cast<float>(10 * i), 0}, {10, 10});
    Draw();
    EXPECT_EQ(target_->GetRenderer().LastFrame().items, 10);
    EXPECT_EQ(target_->GetRenderer().LastFrame().drawCalls, 1);
    EXPECT_TRUE(test::Near(At(95, 5), kRed));

    // Another sprite between them breaks the run, and draws over what came before it.
    MakeImage("Sprites/Frame", {0, 0}, {30, 30});
    MakeImage("Sprites/Red", {100, 100}, {10, 10});
    Draw();
    // One call for the ten red squares, one for the frame and one for the last red square.
    EXPECT_EQ(target_->GetRenderer().LastFrame().drawCalls, 3);
    // The point lies in the frame's white middle, at 10 to 20, and also over the second red
    // square's column.
    EXPECT_TRUE(test::Near(At(15, 15), kWhite)) << "the frame's middle over the red row";
}

TEST_F(RendererTests, TheGreyscaleMaterialDrawsTheSpritesAndTheTintsLuminance) {
    std::ofstream(content_.Path() / "Gray.mat") << R"({"shader": "UI/Grayscale"})";
    // The material file is written before the loader is installed and before an image asks for it
    // by key.
    engine::ui::Material::Install(*engine::AssetStore::Default());
    // The same red sprite twice, and a tinted panel, the second and third grey.
    MakeImage("Sprites/Red", {0, 0}, {50, 50});
    MakeImage("Sprites/Red", {100, 0}, {50, 50})->SetMaterialKey("Gray");
    auto* panel = MakeImage("", {0, 100}, {50, 50});
    panel->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    panel->SetMaterialKey("Gray");
    Draw();
    EXPECT_TRUE(test::Near(At(25, 25), kRed));
    // 0.299 x 220 + 0.587 x 30 + 0.114 x 30
    const Uint8 red = 87;
    EXPECT_TRUE(test::Near(At(125, 25), SDL_Color{red, red, red, 255}));
    const Uint8 green = 150; // 0.587 x 255
    EXPECT_TRUE(test::Near(At(25, 125), SDL_Color{green, green, green, 255}));
    // The coloured sprite, its grey twin and the panel are three textures, so nothing here can be
    // batched.
    EXPECT_EQ(target_->GetRenderer().LastFrame().drawCalls, 3) << "the twin is a texture of its own";
}

TEST_F(RendererTests, ASlicedImageKeepsItsBordersAndAFilledOneShowsItsShare) {
    auto* sliced = MakeImage("Sprites/Frame", {0, 0}, {150, 90});
    sliced->SetType(engine::ui::ImageType::Sliced);
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = "Sprites/Frame";
    sprite->size = {30, 30};
    // The borders match the frame painted in the fixture; with other values the slices would cut
    // through red or white.
    sprite->border = {10, 10, 10, 10};
    sliced->SetSprite(sprite);
    auto* filled = MakeImage("Sprites/Red", {0, 120}, {100, 40});
    filled->SetType(engine::ui::ImageType::Filled);
    filled->SetFillMethod(engine::ui::FillMethod::Horizontal);
    filled->SetFillAmount(0.5f);
    Draw();
    // Ten pixels of red on every side however wide, white inside.
    EXPECT_TRUE(test::Near(At(5, 45), kRed));
    // The right border covers x from 140 to 150, and the top one, checked next, y from 80 to 90.
    EXPECT_TRUE(test::Near(At(145, 45), kRed));
    EXPECT_TRUE(test::Near(At(75, 85), kRed));
    // This tells slicing from plain stretching: stretched five times to 150 pixels, the left
    // border would reach x = 50 and this point would be red.
    EXPECT_TRUE(test::Near(At(15, 45), kWhite));
    EXPECT_TRUE(test::Near(At(135, 45), kWhite));
    EXPECT_TRUE(test::Near(At(75, 15), kWhite));
    EXPECT_TRUE(test::Near(At(45, 140), kRed));
    // Half of 100 pixels is filled from the left, so x = 45 is drawn and x = 55 is not.
    EXPECT_TRUE(test::Near(At(55, 140), Renderer::kBackground));
}

// The panel is placed relative to the viewport, so it covers 100 to 200 both ways while the mask
// ends at 150. Only the square from 100 to 150 may show.
TEST_F(RendererTests, AMaskClipsAndAFlatPanelTakesTheGraphicsTint) {
    engine::SceneObject* viewport = Make("Viewport", {50, 50}, {100, 100});
    viewport->AddComponent<engine::ui::RectMask2D>();
    // Half of it inside the mask.
    auto* panel = MakeImage("", {50, 50}, {100, 100}, viewport);
    panel->SetColor({0.0f, 1.0f, 0.0f, 0.5f});
    Draw();
    // Green is half of 255 plus half of the background's green; red and blue are just half of the
    // background's. The point is 20 pixels in from both edges, clear of the panel's rounded
    // corner.
    EXPECT_TRUE(test::Near(At(120, 120), {12, 140, 17, 255})) << "half green over the background";
    // One point past the mask's right edge and one past its top edge, both within the panel, so
    // that each side of the clipping is tested.
    EXPECT_TRUE(test::Near(At(160, 120), Renderer::kBackground)) << "outside the mask";
    EXPECT_TRUE(test::Near(At(120, 160), Renderer::kBackground)) << "outside the mask";
}

TEST_F(RendererTests, ATextIsRasterisedOncePerStringTextsBatchAndOverlayLabelsDrawOnTop) {
    engine::Overlay overlay(fixture_.rt.GetRuntime());
    auto* text = Make("Label", {0, 0}, {200, 60})->AddComponent<engine::ui::Text>();
    text->SetText("Coins 10");
    text->SetFontSize(30);
    overlay.OnGUI.Add([] { engine::Overlay::Label({0, 0, 200, 40}, "60 fps", 30, {1, 1, 1, 1}, engine::TextAnchor::UpperLeft); });
    for (int i = 0; i < 3; ++i) Draw();
    // Three frames with two texts each still give two rasterisations, not six.
    EXPECT_EQ(target_->GetRenderer().Texts().Rasterised(), 2);
    EXPECT_EQ(target_->GetRenderer().LastFrame().drawCalls, 1) << "texts share a page";
    int lightBelow = 0;
    int lightAbove = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The texts are white on a dark background, so a high red value marks a pixel of a
            // glyph.
            if (At(x, y).r < 200) continue;
            (y < 60 ? lightBelow : lightAbove) += 1;
        }
    }
    EXPECT_GT(lightBelow, 30) << "the text at the bottom";
    EXPECT_GT(lightAbove, 30) << "the overlay label at the top";
    text->SetText("Coins 20");
    Draw();
    // Only the changed string adds to the count; the overlay's label is still drawn from its
    // texture.
    EXPECT_EQ(target_->GetRenderer().Texts().Rasterised(), 3);
}

// A text of a phone screen's size: one triangle mapping most of a large texture made the
// software rasteriser read outside it, so large quads are drawn in tiles.
TEST_F(RendererTests, ATextAsLargeAsThePhonesScreenIsDrawn) {
    engine::Screen::SetResolution(1080, 1920);
    OffscreenTarget phone(1080, 1920, content_.Path());
    auto* text = Make("Huge", {0, 600}, {1080, 800})->AddComponent<engine::ui::Text>();
    text->SetText("girl");
    text->SetFontSize(600);
    // Stepped and rendered by hand because Draw would render the fixture's small target.
    fixture_.rt.Step();
    phone.Render();
    // However many tiles the text is cut into, they still go out in one call.
    EXPECT_EQ(phone.GetRenderer().LastFrame().drawCalls, 1);
    int light = 0;
    for (int y = 700; y < 1300; y += 4) {
        // Every fourth pixel is read in both directions, 220 x 150 = 33000 samples, so the 2000
        // asked for below are about six percent of them. The y is flipped by hand for this
        // target's height of 1920.
        for (int x = 100; x < 980; x += 4) light += test::PixelAt(phone.Surface(), x, 1919 - y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 2000) << "the glyphs fill much of the middle";
}

TEST_F(RendererTests, ATextHiddenForLongIsRasterisedAgainAndOneHiddenBrieflyIsNot) {
    engine::SceneObject* label = Make("Label", {0, 0}, {200, 60});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("Score");
    text->SetFontSize(30);
    Draw();
    // Hides the label for the given number of drawn frames, then shows it and draws once more, so
    // that the count read afterwards includes any new rasterising.
    const auto hideFor = [&](int frames) {
        label->SetActive(false);
        for (int i = 0; i < frames; ++i) Draw();
        label->SetActive(true);
        Draw();
    };
    // Ten frames are well within kKeepFrames, so the text comes back from its old texture.
    hideFor(10);
    EXPECT_EQ(target_->GetRenderer().Texts().Rasterised(), 1);
    // One frame more than the cache keeps an unused text, so it is forgotten and made again.
    hideFor(TextCache::kKeepFrames + 1);
    EXPECT_EQ(target_->GetRenderer().Texts().Rasterised(), 2);
    // Making the text again must not leave a second page behind.
    EXPECT_EQ(target_->GetRenderer().Texts().Pages(), 1);
}

TEST_F(RendererTests, TextMeshesTheCameraSeesDrawUnderTheCanvas) {
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // An orthographic size of 1 is half the view's height, so 2 units fill 200 pixels and one unit
    // is 100.
    camera->SetOrthographicSize(1.0f);
    engine::SceneObject* object = engine::SceneObject::Create("Score");
    // Moved along z so that the text stands in front of the camera.
    object->GetTransform()->SetPosition({0, 0, 5});
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->SetText("88");
    mesh->SetFontSize(4);
    mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
    // A line of 0.4 units: 40 pixels, about the screen's middle.
    Draw();
    int light = 0;
    for (int y = 80; y < 120; ++y) {
        for (int x = 70; x < 130; ++x) light += At(x, y).r > 200 ? 1 : 0;
    }
    // Low enough not to depend on the font's exact shapes: 50 of the 2400 pixels read.
    EXPECT_GT(light, 50);
    // A panel over the middle hides it.
    MakeImage("Sprites/Red", {50, 50}, {100, 100});
    Draw();
    // The panel covers 50 to 150 both ways, over the text's centre; red here means that the canvas
    // is drawn after the world.
    EXPECT_TRUE(test::Near(At(100, 100), kRed));
}

// Places one sprite by world position and scale, and works out the screen points by hand. It spans
// x from 120 to 180 and y from 45 to 75, with its halves meeting at x = 150, so the samples at 135
// and 165 each lie in the middle of a half.
TEST_F(RendererTests, AWorldSpriteAppearsWhereTheCameraSeesItTintedAndFlippedUnderTheCanvas) {
    engine::ui::Sprite::Install(*engine::AssetStore::Default());
    // 100 pixels per unit; the camera's point at the screen's centre.
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // As above, 2 units over 200 pixels. World (0.5, -0.4) therefore lands at 100 + 50 and 100 -
    // 40.
    camera->SetOrthographicSize(1.0f);
    camera->GetTransform()->SetPosition({0, 0, -10});
    engine::SceneObject* object = engine::SceneObject::Create("Sign");
    // 20 x 10 sprite pixels at 100 per unit, three times: 60 x 30 screen pixels about (150, 60).
    object->GetTransform()->SetPosition({0.5f, -0.4f, 0});
    object->GetTransform()->SetLocalScale({3, 3, 1});
    auto* renderer = object->AddComponent<engine::ui::SpriteRenderer>();
    renderer->SetSpriteKey("Sprites/Half");
    renderer->SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    Draw();
    // White times the tint: 0.2, 0.6 and 1.0 of 255.
    const SDL_Color tinted{51, 153, 255, 255};
    EXPECT_TRUE(test::Near(At(135, 60), tinted)) << "the white half, tinted";
    // Each channel of the red is multiplied by the tint: 220 x 0.2 = 44, 30 x 0.6 = 18 and 30 x
    // 1.0 = 30.
    EXPECT_TRUE(test::Near(At(165, 60), {44, 18, 30, 255})) << "the red half, tinted";
    EXPECT_TRUE(test::Near(At(115, 60), Renderer::kBackground)) << "left of it";
    EXPECT_TRUE(test::Near(At(150, 80), Renderer::kBackground)) << "above it";
    EXPECT_TRUE(test::Near(At(100, 100), Renderer::kBackground)) << "the camera's point";

    // Flipping mirrors the picture within the same rectangle, so the point that showed the red
    // half now shows the white one.
    renderer->SetFlipX(true);
    Draw();
    EXPECT_TRUE(test::Near(At(165, 60), tinted)) << "the white half, now on the right";

    // A canvas image over it hides it.
    MakeImage("Sprites/Red", {140, 50}, {40, 20});
    Draw();
    EXPECT_TRUE(test::Near(At(165, 60), kRed));
}

} // namespace
} // namespace frontend
