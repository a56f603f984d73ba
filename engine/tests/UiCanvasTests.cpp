/*
 * Checks how a canvas is scaled, how images and text are measured, and what ends up in the flat
 * list of draw items. The usual path is to make a canvas, put rects with an Image or Text under
 * it, set properties, then call DrawList::Build and compare the items. Build can be called without
 * stepping the runtime, but the two tests with a CanvasScaler step first so that its settings
 * reach the canvas. Expected rects assume a 1080 x 1920 screen unless a test sets another
 * resolution.
 */
#include "testkit/UiTestSupport.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDirectory.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::uitest {

using testkit::UiTest;

namespace {

class UiCanvasTests : public UiTest {};

// The scale blends the logarithms of the width and height ratios, not the ratios themselves. For
// ratios 2 and 1 at match 0.5 that is 2^(0.5 * 1 + 0.5 * 0) = sqrt(2), about 1.414, where a plain
// average would give 1.5.
TEST_F(UiCanvasTests, ScalerMatchesWidthOrHeightInLogSpace) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // Against the 1080 x 1920 reference, 1440 x 2560 has the ratio 4/3 on both axes, so the match
    // has no influence there. The rows with unequal ratios tell the settings apart: match 0 takes
    // the width ratio and match 1 the height ratio.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},  {1080, 1920, 1.0f, 1.0f},  {540, 960, 0.5f, 0.5f},
        {1440, 2560, 0.5f, 4.0f / 3.0f},
        // A wider screen: width ratio 2, height ratio 1.
        {2160, 1920, 0.0f, 2.0f},  {2160, 1920, 1.0f, 1.0f},  {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {720, 1920, 0.0f, 2.0f / 3.0f}, {720, 1920, 0.5f, std::sqrt(2.0f / 3.0f)},
    };
    ui::Canvas* canvas = MakeCanvas();
    auto* scaler = ObjectOf(canvas)->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        Screen::SetResolution(c.width, c.height);
        scaler->matchWidthOrHeight = c.match;
        fixture_.rt.Step();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        auto* rect = dynamic_cast<RectTransform*>(canvas->GetTransform());
        // The rect is measured in canvas units, so units times scale must give back the pixels. At
        // 2160 px and a scale of sqrt(2) it is about 1527.4 units wide.
        EXPECT_NEAR(rect->Rect().width * c.scale, static_cast<float>(c.width), 0.01f);
        EXPECT_NEAR(rect->Rect().height * c.scale, static_cast<float>(c.height), 0.01f);
    }
    scaler->screenMatchMode = ui::ScreenMatchMode::Expand;
    Screen::SetResolution(2160, 1920);
    // Expand takes the smaller ratio, min(2, 1) = 1, and Shrink below takes the larger, 2.
    // ScaleFactorFor works from the size it is given, so no step is needed after changing the
    // mode.
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({2160, 1920}), 1.0f);
    scaler->screenMatchMode = ui::ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({2160, 1920}), 2.0f);
}

// Canvases sort by their order first; within one, a parent comes before its children and siblings
// follow in turn. Top is made before Bottom so that creation order alone would give the wrong
// result.
TEST_F(UiCanvasTests, DrawListOrdersCanvasesThenHierarchyAndAppliesGroupAlpha) {
    ui::Canvas* top = MakeCanvas("Top", 5);
    ui::Canvas* bottom = MakeCanvas("Bottom", 0);
    MakeRect("TopImage", ObjectOf(top))->GetSceneObject()->AddComponent<ui::Image>();
    // Anchors (0, 0) and (1, 1) with no extra size stretch the panel over its canvas, hence the
    // 1080 x 1920 rect expected below.
    RectTransform* panel = MakeRect("Panel", ObjectOf(bottom), {0, 0}, {1, 1}, {0, 0});
    auto* group = panel->GetSceneObject()->AddComponent<ui::CanvasGroup>();
    group->alpha = 0.5f;
    auto* panelImage = panel->GetSceneObject()->AddComponent<ui::Image>();
    panelImage->SetColor({1, 0, 0, 0.8f});
    auto* label = MakeRect("Label", ObjectOf(panel))->GetSceneObject()->AddComponent<ui::Text>();
    label->SetText("Go");
    label->SetFontSize(40);
    auto* hidden = MakeRect("Hidden", ObjectOf(bottom))->GetSceneObject()->AddComponent<ui::Image>();
    auto* hiddenGroup = ObjectOf(hidden)->AddComponent<ui::CanvasGroup>();
    // An alpha of 0 removes the image from the list instead of adding an invisible item.
    hiddenGroup->alpha = 0.0f;
    // A nested canvas without its own sorting draws inside its parent's order.
    ui::Canvas* nested = MakeCanvas("Nested");
    ObjectOf(nested)->GetTransform()->SetParent(ObjectOf(bottom)->GetTransform());
    MakeRect("NestedImage", ObjectOf(nested))->GetSceneObject()->AddComponent<ui::Image>();

    const auto items = ui::DrawList::Build();
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Label", "NestedImage", "TopImage"}));
    ASSERT_EQ(items.size(), 4u);
    // The group's alpha multiplies the colour's own: 0.8 * 0.5 = 0.4. Label has no group itself
    // but inherits the panel's, so it ends at 0.5.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    EXPECT_EQ(items[0].kind, ui::DrawKind::Image);
    EXPECT_EQ(items[0].rect, Rect(0, 0, 1080, 1920));
    EXPECT_EQ(items[1].kind, ui::DrawKind::Text);
    EXPECT_EQ(items[1].text, "Go");
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    EXPECT_EQ(items[3].sortingOrder, 5);
    EXPECT_EQ(items[1].rect, Rect(490, 910, 100, 100));

    // Sorting for itself, the nested canvas is compared with Top, 10 against 5, and its image
    // moves from inside Bottom's items to the end.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    const auto reordered = ui::DrawList::Build();
    ASSERT_EQ(reordered.size(), 4u);
    EXPECT_EQ(reordered.back().name, "NestedImage");
}

TEST_F(UiCanvasTests, MaskClipsDrawnChildrenAndDropsThoseOutside) {
    ui::Canvas* canvas = MakeCanvas();
    // A 200 x 200 rect centred at (100, 100) covers 0 to 200 on both axes, which is the clip rect.
    // Children are placed from its lower left corner: Inside covers 125 to 175, Outside 375 to
    // 425, entirely beyond the clip.
    RectTransform* viewport = MakeRect("Viewport", ObjectOf(canvas), {0, 0}, {0, 0}, {200, 200}, {100, 100});
    ObjectOf(viewport)->AddComponent<ui::Image>();
    // Hiding the mask's graphic keeps Viewport out of the list while it still clips, so Inside is
    // the single item.
    ObjectOf(viewport)->AddComponent<ui::Mask>()->SetShowMaskGraphic(false);
    MakeRect("Inside", ObjectOf(viewport), {0, 0}, {0, 0}, {50, 50}, {150, 150})
        ->GetSceneObject()
        ->AddComponent<ui::Image>();
    MakeRect("Outside", ObjectOf(viewport), {0, 0}, {0, 0}, {50, 50}, {400, 400})
        ->GetSceneObject()
        ->AddComponent<ui::Image>();
    const auto items = ui::DrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "Inside");
    EXPECT_TRUE(items[0].clipped);
    EXPECT_EQ(items[0].clipRect, Rect(0, 0, 200, 200));
}

TEST_F(UiCanvasTests, ImageFillIsClampedAndSpriteGivesPreferredSize) {
    ui::Canvas* canvas = MakeCanvas();
    auto* image = MakeRect("Bar", ObjectOf(canvas))->GetSceneObject()->AddComponent<ui::Image>();
    image->SetType(ui::ImageType::Filled);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    image->SetFillAmount(0.25f);
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = "Coin";
    sprite->size = {64, 32};
    // A density of 200 halves the size in units: 64 * 100 / 200 = 32 and 32 * 100 / 200 = 16.
    sprite->pixelsPerUnit = 200;
    image->SetSprite(sprite);
    // Sprite pixels at the default 100 reference pixels per unit.
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 32.0f);
    EXPECT_FLOAT_EQ(image->PreferredHeight(), 16.0f);
    const auto items = ui::DrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    // The sprite was built here without a key, so the item carries its name instead.
    EXPECT_EQ(items[0].sprite, "Coin");
    EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
}

TEST_F(UiCanvasTests, ItemsCarryTheirScaleOnTheScreenAndSlicedBorders) {
    // Half the reference resolution: the canvas shows every unit as half a pixel.
    Screen::SetResolution(540, 960);
    ui::Canvas* canvas = MakeCanvas();
    auto* scaler = ObjectOf(canvas)->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* panel = MakeRect("Panel", ObjectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200})
                      ->GetSceneObject()
                      ->AddComponent<ui::Image>();
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = "Frame";
    sprite->size = {64, 64};
    sprite->pixelsPerUnit = 50;
    sprite->border = {8, 6, 4, 2};
    panel->SetSprite(sprite);
    auto* plain = MakeRect("Plain", ObjectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100})
                      ->GetSceneObject()
                      ->AddComponent<ui::Image>();
    plain->SetSprite(sprite);
    // Applies the scaler, 540 / 1080 = 0.5 on both axes, before any item is built.
    fixture_.rt.Step();

    // Returns a copy, so an item found earlier stays valid when the list is rebuilt. A missing
    // name gives a default item instead of dereferencing end().
    const auto find = [](const std::vector<ui::DrawItem>& items, const std::string& name) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const ui::DrawItem& i) { return i.name == name; });
        return it != items.end() ? *it : ui::DrawItem{};
    };

    panel->SetType(ui::ImageType::Sliced);
    auto items = ui::DrawList::Build();
    const ui::DrawItem sliced = find(items, "Panel");
    // Screen pixels over canvas units: 200 / 400 = 0.5. The border itself is passed on unscaled,
    // with borderUnits carrying its factor separately.
    EXPECT_NEAR(sliced.pixelScale, 0.5f, 1e-5f);
    EXPECT_NEAR(sliced.rect.width, 200.0f, 1e-3f);
    EXPECT_EQ(sliced.border, Vector4(8, 6, 4, 2));
    // 100 reference pixels per unit over the sprite's 50.
    EXPECT_FLOAT_EQ(sliced.borderUnits, 2.0f);
    // Without a width the height gives the scale.
    EXPECT_NEAR(find(items, "Plain").pixelScale, 0.5f, 1e-5f);

    panel->SetType(ui::ImageType::Simple);
    items = ui::DrawList::Build();
    EXPECT_EQ(find(items, "Panel").border, Vector4()) << "only a sliced image draws its border";
    EXPECT_NEAR(find(items, "Panel").pixelScale, 0.5f, 1e-5f);
}

TEST_F(UiCanvasTests, ATextWrapsInItsItemOnlyWhenItsOverflowSaysWrap) {
    ui::Canvas* canvas = MakeCanvas();
    auto* text = MakeRect("Label", ObjectOf(canvas))->GetSceneObject()->AddComponent<ui::Text>();
    text->SetText("a long line");
    ASSERT_EQ(ui::DrawList::Build().size(), 1u);
    EXPECT_TRUE(ui::DrawList::Build()[0].wrap);
    text->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    EXPECT_FALSE(ui::DrawList::Build()[0].wrap);
}

TEST_F(UiCanvasTests, ASpriteSetByCodeDrawsUnderTheKeyItWasLoadedFrom) {
    testkit::TempDirectory content;
    content.Write("Sprites/Shop/Coin.sprite", R"({"width": 10, "height": 10})");
    auto store = std::make_shared<AssetStore>();
    store->SetRoot(content.Path());
    ui::Sprite::Install(*store);
    const auto loaded = store->LoadAssetAsync<ui::Sprite>("Sprites/Shop/Coin").WaitForCompletion();
    ASSERT_NE(loaded, nullptr);
    // The key is the whole address and the name just its last part. An item prefers the key, so
    // sprites with equal names in different folders stay distinct.
    EXPECT_EQ(loaded->name, "Coin");
    EXPECT_EQ(loaded->key, "Sprites/Shop/Coin");
    ui::Canvas* canvas = MakeCanvas();
    auto* image = MakeRect("Icon", ObjectOf(canvas))->GetSceneObject()->AddComponent<ui::Image>();
    image->SetSprite(loaded);
    ASSERT_EQ(ui::DrawList::Build().size(), 1u);
    EXPECT_EQ(ui::DrawList::Build()[0].sprite, "Sprites/Shop/Coin");
}

TEST_F(UiCanvasTests, AGraphicsMaterialAndItsShaderAreRecordedForTheFrontEnd) {
    testkit::TempDirectory content;
    content.Write("Materials/Gray.mat", R"({"shader": "UI/Grayscale"})");
    content.Write("Materials/Broken.mat", R"({"shader": 3})");
    // The image is given a key and no store, so its material has to be installed in the default
    // store rather than in a local one.
    AssetStore::Default()->SetRoot(content.Path());
    ui::Material::Install(*AssetStore::Default());
    ui::Canvas* canvas = MakeCanvas();
    auto* image = MakeRect("Icon", ObjectOf(canvas))->GetSceneObject()->AddComponent<ui::Image>();
    EXPECT_EQ(ui::DrawList::Build()[0].material, "");
    EXPECT_EQ(ui::DrawList::Build()[0].shader, "") << "the default material";

    image->SetMaterialKey("Materials/Gray");
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetMaterial()->key, "Materials/Gray");
    const auto items = ui::DrawList::Build();
    EXPECT_EQ(items[0].material, "Materials/Gray");
    EXPECT_EQ(items[0].shader, ui::Material::GrayscaleShader);
    EXPECT_EQ(items[0].kind, ui::DrawKind::Image) << "the image still fills in its own part";

    // A material that does not load draws with the default shader, logged once.
    testkit::LogCapture log;
    // The shader is a number where a name belongs, so the load fails. The item keeps the key but
    // has no shader, and the two builds below still leave a single warning.
    image->SetMaterialKey("Materials/Broken");
    EXPECT_EQ(ui::DrawList::Build()[0].shader, "");
    EXPECT_EQ(ui::DrawList::Build()[0].material, "Materials/Broken");
    EXPECT_EQ(log.Count(LogSeverity::Warning, "material 'Materials/Broken' did not load"), 1u);
    image->SetMaterialKey("");
    EXPECT_EQ(image->GetMaterial(), nullptr);
    EXPECT_EQ(ui::DrawList::Build()[0].material, "");
}

TEST_F(UiCanvasTests, TextMetricCountsCodePointsAndLines) {
    ui::Canvas* canvas = MakeCanvas();
    auto* text = MakeRect("Label", ObjectOf(canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100})
                     ->GetSceneObject()
                     ->AddComponent<ui::Text>();
    text->SetFontSize(20);
    text->SetLineSpacing(1.5f);
    // The accented e is two UTF-8 bytes but one code point, so the longest line counts 5. At font
    // size 20 each takes 10 units, giving 50, and two lines of 20 * 1.5 give 60. A hex escape
    // swallows any hex digits after it, so a letter from a to f directly behind \xA9 would need a
    // split literal.
    text->SetText("h\xC3\xA9llo\nab");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 50.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 60.0f);
    // Ten characters fit in 100 wide: "one two three" wraps after "two".
    text->SetText("one two three");
    EXPECT_EQ(text->Lines(100), (std::vector<std::string>{"one two", "three"}));
    text->SetText("abcdefghijklmnop");
    // A single word wider than the line is cut where the width runs out: 16 letters become 10 and
    // 6.
    EXPECT_EQ(text->Lines(100), (std::vector<std::string>{"abcdefghij", "klmnop"}));
    // Overflow ignores the width, so one line remains and the height falls to 20 * 1.5 = 30.
    text->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->Lines(100).size(), 1u);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 30.0f);
}

} // namespace
} // namespace engine::uitest
