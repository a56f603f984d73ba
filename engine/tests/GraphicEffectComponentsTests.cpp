// The effect and colour-shift components as documents author them: modes named, strengths read,
// and a clone keeps them.
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/tests/ContentTestSupport.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/HsvModifier.h"

#include <gtest/gtest.h>

namespace engine::contenttest {
namespace {

using GraphicEffectComponentsTest = ContentTest;

TEST_F(GraphicEffectComponentsTest, ModesAreNamedAndStrengthsKeptThroughAClone) {
    // blurFactor and saturation are left out on purpose, so the checks below cover defaults as
    // well as authored values.
    const auto prototype = content::LoadDocumentText(R"({
      "name": "Glow", "components": [
        {"type": "RectTransform"},
        {"type": "GraphicEffect", "fields": {"effectMode": "Grayscale", "effectFactor": 0.25, "blurMode": "FastBlur"}},
        {"type": "HsvModifier", "fields": {"hue": -0.5, "value": 0.2}}
      ]})",
                                                     "Glow");
    // The checks read the clone and not the prototype, so a value has to survive both loading and
    // copying.
    SceneObject* clone = content::Instantiate(*prototype.Root(), nullptr);
    const auto* effect = clone->GetComponent<ui::GraphicEffect>();
    // The fatal form stops the test here, because the next lines dereference the pointer.
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effectMode, ui::GraphicEffect::EffectMode::Grayscale);
    EXPECT_FLOAT_EQ(effect->effectFactor, 0.25f);
    EXPECT_EQ(effect->blurMode, ui::GraphicEffect::BlurMode::FastBlur);
    EXPECT_FLOAT_EQ(effect->blurFactor, 1.0f) << "left out: the default";
    const auto* hsv = clone->GetComponent<ui::HsvModifier>();
    ASSERT_NE(hsv, nullptr);
    EXPECT_FLOAT_EQ(hsv->hue, -0.5f);
    EXPECT_FLOAT_EQ(hsv->saturation, 0.0f);
    // 0.2 has no exact binary form, so the comparison allows a few units of rounding.
    EXPECT_FLOAT_EQ(hsv->value, 0.2f);
    // An unknown mode name has to fail the load itself, and not quietly fall back to a default
    // mode.
    EXPECT_THROW(content::LoadDocumentText(R"({"name": "Bad", "components": [
        {"type": "GraphicEffect", "fields": {"effectMode": "Glowing"}}]})",
                                           "Bad"),
                 content::DocumentException);
}

} // namespace
} // namespace engine::contenttest
