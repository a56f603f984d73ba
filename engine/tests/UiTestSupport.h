/*
 * Provides the base fixture for UI tests: it holds a test runtime with a scene and offers static
 * builders for rectangles and canvases. A test builds its objects with them, then steps the
 * runtime in fixture_ to let frames pass. The screen and the UI's state outlive a single test, so
 * they are reset around each one.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/tests/SceneTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::uitest {

// A scene on a test runtime, with the screen and the UI's process state put back afterwards.
class UiTest : public ::testing::Test {
protected:
    UiTest() { Screen::Reset(); }
    // This body runs before fixture_ is destroyed, so the resets happen while the scene still
    // exists.
    ~UiTest() override {
        ui::LayoutRebuilder::Reset();
        ui::UiLoop::Reset();
        Screen::Reset();
    }

    // A UI object under parent (a root without one).
    static RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 anchorMin = {0.5f, 0.5f},
                                   Vector2 anchorMax = {0.5f, 0.5f}, Vector2 sizeDelta = {100.0f, 100.0f},
                                   Vector2 anchoredPosition = {}, Vector2 pivot = {0.5f, 0.5f}) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        // With equal anchors, as by default, this is the rectangle's own size; with stretched
        // anchors it is added to the anchored area.
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    static ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    static SceneObject* ObjectOf(Component* component) { return component->GetSceneObject(); }

    scenetest::SceneFixture fixture_;
};

} // namespace engine::uitest
