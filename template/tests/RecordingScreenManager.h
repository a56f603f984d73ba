/*
 * Replaces the screen system with objects that draw nothing and remember what was asked of them. A
 * test puts presenters into the manager's map under their type keys, and services under test then
 * open them through the ordinary interface. The manager logs the requested key, looks the
 * presenter up and makes it the active screen, while the presenter keeps its status and, in the
 * model variant, the models it was opened with. The tasks complete without waiting for time or
 * frames of their own.
 */
#pragma once

#include "engine/types/TypeKey.h"
#include "screens/manager/IScreenManager.h"
#include "screens/presenters/IScreenPresenter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game_template::testing {

// A presenter that only keeps its status: a stand-in for the screens a layer above the template
// defines, which the template's services open and recognise by name.
class StubPresenter : public virtual screens::IScreenPresenter {
public:
    const std::string& ScreenId() const override { return screenId; }
    bool IsClosePrevious() const override { return false; }
    screens::ScreenStatus GetScreenStatus() const override { return status; }
    void SetViewParent(engine::Transform*) override {}
    engine::RectTransform* CurrentTransform() const override { return nullptr; }
    engine::Task<void> BindData() override { co_return; }
    engine::Task<void> OpenViewAsync() override {
        status = screens::ScreenStatus::Opened;
        co_return;
    }
    engine::Task<void> CloseViewAsync() override {
        // Goes through CloseView, so both ways of closing leave the same status.
        CloseView();
        co_return;
    }
    void CloseView() override { status = screens::ScreenStatus::Closed; }
    void HideView() override { status = screens::ScreenStatus::Hide; }
    void OnOverlap() override {}
    void SetView(screens::IUIView*) override {}
    void Dispose() override {}

    std::string screenId = "Main/Stub";
    screens::ScreenStatus status = screens::ScreenStatus::Closed;
};

// Keeps every model it is opened with, in order, so a test can count the openings and call back
// into a model as the real screen would.
template <class TModel>
class StubPresenterWithModel : public StubPresenter, public screens::IScreenPresenterWithModel<TModel> {
public:
    // The model is stored before the view opens and without a null check, so a null model still
    // counts as an opening.
    engine::Task<void> OpenView(std::shared_ptr<TModel> model) override {
        models.push_back(std::move(model));
        co_await OpenViewAsync();
    }
    std::vector<std::shared_ptr<TModel>> models;
};

// Opens the presenters it was given, by key, and records every opening.
class RecordingScreenManager final : public screens::IScreenManager {
public:
    foundation::ObservableValue<std::shared_ptr<screens::IScreenPresenter>>& CurrentActiveScreen() override {
        return active;
    }
    screens::RootUICanvas* GetRootUICanvas() override { return nullptr; }
    engine::Transform* CurrentRootScreen() override { return nullptr; }
    engine::Transform* CurrentHiddenRoot() override { return nullptr; }
    engine::Transform* CurrentOverlayRoot() override { return nullptr; }
    // A lookup that opens nothing and leaves no trace in the record of openings.
    engine::Task<std::shared_ptr<screens::IScreenPresenter>> GetScreen(engine::TypeKey type) override {
        co_return Find(type);
    }
    engine::Task<std::shared_ptr<screens::IScreenPresenter>> OpenScreen(engine::TypeKey type) override {
        // Logged before the lookup, so a request for a key without a presenter is recorded too,
        // though it returns null and leaves the active screen as it was.
        opened.push_back(type);
        auto presenter = Find(type);
        if (presenter) {
            co_await presenter->OpenViewAsync();
            // Set after the view has opened, so observers of the active screen see a presenter
            // whose status is already Opened.
            active.SetValue(presenter);
        }
        co_return presenter;
    }
    using IScreenManager::OpenScreen;
    // The closing calls below do nothing: the active screen stays set until a test or another
    // opening changes it.
    engine::Task<void> CloseCurrentScreen() override { co_return; }
    engine::Task<void> CloseAllLastOverlayScreenAsync() override { co_return; }
    void CloseAllScreen() override {}
    engine::Task<void> CloseAllScreenAsync() override { co_return; }
    void CleanUpAllScreen() override {}

    // Filled by the test; a key that is not here resolves to null.
    std::map<engine::TypeKey, std::shared_ptr<screens::IScreenPresenter>> presenters;
    std::vector<engine::TypeKey> opened;
    foundation::ObservableValue<std::shared_ptr<screens::IScreenPresenter>> active;

protected:
    // Logs and activates like OpenScreen but does not open the view. The status changes when the
    // presenter's OpenView is called with its model, so here the screen becomes active first.
    engine::Task<std::shared_ptr<screens::IScreenPresenter>> PrepareModelOpen(engine::TypeKey type) override {
        opened.push_back(type);
        auto presenter = Find(type);
        if (presenter) active.SetValue(presenter);
        co_return presenter;
    }

private:
    // Matches the exact key: a presenter stored under a derived type is not found through its
    // base.
    std::shared_ptr<screens::IScreenPresenter> Find(engine::TypeKey type) const {
        const auto it = presenters.find(type);
        return it == presenters.end() ? nullptr : it->second;
    }
};

} // namespace game_template::testing
