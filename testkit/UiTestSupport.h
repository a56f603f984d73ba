#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiLoop.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace testkit {

// A scene on a test runtime, every process global reset before and put back afterwards.
class UiTest : public ::testing::Test {
protected:

    // A UI object under parent (a root without one).
    static engine::RectTransform* MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                   engine::Vector2 anchorMax = {0.5f, 0.5f}, engine::Vector2 sizeDelta = {100.0f, 100.0f},
                                   engine::Vector2 anchoredPosition = {}, engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    static engine::ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    static engine::SceneObject* ObjectOf(engine::Component* component) { return component->GetSceneObject(); }

private:
    // Destroyed after the scene, whose teardown still marks layouts.
    GlobalsGuard globals_;

protected:
    SceneFixture fixture_;
};

} // namespace testkit
