#pragma once

// The template's tests name the test kit's scene fixture as their own.
#include "testkit/TemplateSceneFixture.h"

namespace game_template::testing {
using TemplateSceneFixture = testkit::TemplateSceneFixture;
} // namespace game_template::testing
