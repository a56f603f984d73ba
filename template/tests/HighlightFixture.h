#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "screens/signals/FinishLoadingNewSceneSignal.h"
#include "screens/views/RootUICanvas.h"
#include "template/highlight/HighlightController.h"
#include "template/highlight/HighlightElement.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/ScriptedTouches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game_template::testing {

// A screen as the highlight sees one: its view.
class ViewOnlyPresenter : public screens::IScreenPresenter {
public:
    const std::string& ScreenId() const override { return id; }
    bool IsClosePrevious() const override { return false; }
    screens::ScreenStatus GetScreenStatus() const override { return screens::ScreenStatus::Opened; }
    void SetViewParent(engine::Transform*) override {}
    // Unwraps the reference for the caller; the target is whatever SetUp or a test stored in
    // `view`.
    engine::RectTransform* CurrentTransform() const override { return view.TryGet(); }
    engine::Task<void> BindData() override { co_return; }
    engine::Task<void> OpenViewAsync() override { co_return; }
    engine::Task<void> CloseViewAsync() override { co_return; }
    void CloseView() override {}
    void HideView() override {}
    void OnOverlap() override {}
    void SetView(screens::IUIView*) override {}
    void Dispose() override {}

    std::string id = "Test/ViewOnly";
    engine::Ref<engine::RectTransform> view;
};

// The roots and the active screen, set by the test; opening screens is not the highlight's business.
class RootsOnlyScreenManager : public screens::IScreenManager {
public:
    // Handed out by reference, so a value set on `active` reaches whoever observes the screen
    // manager.
    foundation::ObservableValue<std::shared_ptr<screens::IScreenPresenter>>& CurrentActiveScreen() override { return active; }
    screens::RootUICanvas* GetRootUICanvas() override { return root.TryGet(); }
    engine::Transform* CurrentRootScreen() override { return nullptr; }
    engine::Transform* CurrentHiddenRoot() override { return nullptr; }
    // The canvas itself serves as the overlay root. The check lets this be called before SetUp has
    // filled `root`, giving null instead of a dereference.
    engine::Transform* CurrentOverlayRoot() override { return root ? root->GetTransform() : nullptr; }
    engine::Task<std::shared_ptr<screens::IScreenPresenter>> GetScreen(engine::TypeKey) override { co_return nullptr; }
    engine::Task<std::shared_ptr<screens::IScreenPresenter>> OpenScreen(engine::TypeKey) override { co_return nullptr; }
    engine::Task<void> CloseCurrentScreen() override { co_return; }
    engine::Task<void> CloseAllLastOverlayScreenAsync() override { co_return; }
    void CloseAllScreen() override {}
    engine::Task<void> CloseAllScreenAsync() override { co_return; }
    void CleanUpAllScreen() override {}

    foundation::ObservableValue<std::shared_ptr<screens::IScreenPresenter>> active;
    engine::Ref<screens::RootUICanvas> root;

protected:
    engine::Task<std::shared_ptr<screens::IScreenPresenter>> PrepareModelOpen(engine::TypeKey) override { co_return nullptr; }
};

// An unscaled root UI canvas (world units are screen pixels) holding PlayButton (with a Badge
// button inside), CoinBar and the active screen's view ShopScreen with its ShopButton; a decoy
// ShopButton outside the view comes first. The overlay is the shipped template, placed as a
// scene load places it.
class HighlightFixture : public testkit::ProjectScopeFixture {
protected:
    void SetUp() override {
        // The canvas is unscaled, so this size fixes the pixel space for the positions below: x
        // runs to 1080 and y to 1920.
        engine::Screen::SetResolution(1080, 1920);
        engine::ui::Sprite::Install(*engine::AssetStore::Default());
        project = BuildProject();
        bus = project->Resolve<foundation::SignalBus>();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        engine::SceneObject* canvas = engine::SceneObject::Create("RootUICanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        screens_->root = canvas->AddComponent<screens::RootUICanvas>();

        // The result is dropped on purpose: `shop` holds the other ShopButton, at (540, 400), so a
        // lookup that ignores the active view and takes the first match ends on a different
        // object.
        MakeElement("ShopButton", canvas, {900, 200}, true);
        play = MakeElement("PlayButton", canvas, {200, 1600}, true);
        // The centre counts from PlayButton's lower-left corner. PlayButton is 200 x 100 around
        // (200, 1600), so that corner is (100, 1550) and Badge's centre lands at (120, 1570).
        // Being as large as its parent, Badge spans x 20 to 220 and y 1520 to 1620, which includes
        // PlayButton's own centre.
        badge = MakeElement("Badge", play->GetSceneObject(), {20, 20}, true);
        // The one element here without a Button, for highlighting something that cannot be clicked
        // by itself.
        coin = MakeElement("CoinBar", canvas, {800, 1800}, false);
        // The view fills the canvas, so positions inside it equal screen positions and
        // ShopButton's (540, 400) needs no conversion.
        engine::RectTransform* view = Stretched("ShopScreen", canvas);
        shop = MakeElement("ShopButton", view->GetSceneObject(), {540, 400}, true);
        auto presenter = std::make_shared<ViewOnlyPresenter>();
        // Set before the presenter becomes the active value, so nobody who reads the active screen
        // meets a presenter without its view.
        presenter->view = view;
        screens_->active.SetValue(presenter);

        // Kept in a member, so the loaded prototype lives as long as the fixture and not just for
        // this call.
        prototype_ = engine::content::LoadDocument("HighlightController");
        overlay = engine::content::Instantiate(*prototype_.Root())->GetComponent<HighlightController>();
        // Must come before the signal below: the overlay gets the bus here, so it could not hear
        // anything fired earlier. The root canvas and active screen are already in place by now.
        overlay->Construct(screens_, bus);
        bus->Fire(screens::FinishLoadingNewSceneSignal{});
    }
    void TearDown() override { project->Dispose(); }

    // Anchors on opposite corners of the parent with a zero size delta make the rect exactly as
    // large as its parent, whatever that size is.
    static engine::RectTransform* Stretched(const std::string& name, engine::SceneObject* parent) {
        auto* rect = engine::SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }
    // A 200 x 100 highlightable image centred at `centre` from its parent's lower-left corner.
    static engine::RectTransform* MakeElement(const std::string& name, engine::SceneObject* parent,
                                              engine::Vector2 centre, bool button) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // With both anchors on the same corner the size delta is the absolute size and the
        // anchored position is an offset from that corner, so resizing the parent does not resize
        // the element.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition(centre);
        object->AddComponent<engine::ui::Image>();
        if (button) object->AddComponent<engine::ui::Button>();
        // Added whether or not there is a button, so plain images can be highlighted as well.
        object->AddComponent<HighlightElement>();
        return rect;
    }
    // Corners 0 and 2 are the lower-left and upper-right ones, so their mean is the centre. For
    // Badge that is ((20 + 220) / 2, (1520 + 1620) / 2) = (120, 1570), which can be used directly
    // as a touch position.
    static engine::Vector2 ScreenCentre(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // True only if every part of the lift is present together: the element's own canvas, sorting
    // overridden on layer "UI" at order 1, and its own raycaster. An element with just some of
    // these counts as not lifted.
    static bool Lifted(const engine::RectTransform& rect) {
        const auto* canvas = rect.GetComponent<engine::ui::Canvas>();
        return canvas != nullptr && canvas->OverrideSorting() && canvas->SortingLayerName() == "UI" &&
               canvas->SortingOrder() == 1 && rect.GetComponent<engine::ui::GraphicRaycaster>() != nullptr;
    }
    // Runs the highlight's lookup to its end.
    void Highlight(const std::string& path, bool clickable, std::function<void()> onButtonDown = {}) {
        auto task = overlay->SetHighlight(path, clickable, std::move(onButtonDown));
        // The limit keeps a lookup that never finishes from hanging the test. A failed ASSERT
        // leaves only this helper, not the calling test, so the caller's next checks still run.
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }, 200));
        // Takes the result even though there is no value, because an exception from the lookup
        // would come out here.
        task.GetResult();
    }
    void Tap(const engine::RectTransform& rect) { testkit::ScriptedTouches(runtime).TapAt(ScreenCentre(rect)); }
    // Reads the overlay's own active flag, independent of its parents.
    bool OverlayShown() const { return overlay->GetSceneObject()->ActiveSelf(); }

    // Declared ahead of the scope, screens and prototype, so it is destroyed after them.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<foundation::SignalBus> bus;
    // Created with the fixture, so SetUp can fill in its root before handing the same object to
    // the overlay.
    std::shared_ptr<RootsOnlyScreenManager> screens_ = std::make_shared<RootsOnlyScreenManager>();
    engine::content::Prototype prototype_;
    // These plain pointers own nothing; they refer to components on scene objects and stay null
    // until SetUp has run.
    HighlightController* overlay = nullptr;
    engine::RectTransform* play = nullptr;
    engine::RectTransform* badge = nullptr;
    engine::RectTransform* coin = nullptr;
    engine::RectTransform* shop = nullptr;
};

} // namespace game_template::testing
