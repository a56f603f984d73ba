/*
 * Gives tests a screen that can be shown and told apart by id with no view behind it. Opening,
 * closing and hiding do nothing and the status stays Opened throughout, so it cannot show whether
 * a screen was really closed.
 */
#pragma once

#include "screens/presenters/IScreenPresenter.h"

#include <string>
#include <utility>

namespace screens::testing {

// A full screen that only has an id.
class FakeScreen : public IScreenPresenter {
public:
    explicit FakeScreen(std::string id) : id_(std::move(id)) {}
    void SetView(IUIView*) override {}
    const std::string& ScreenId() const override { return id_; }
    bool IsClosePrevious() const override { return false; }
    ScreenStatus GetScreenStatus() const override { return ScreenStatus::Opened; }
    void SetViewParent(engine::Transform*) override {}
    engine::RectTransform* CurrentTransform() const override { return nullptr; }
    // The co_return makes this a coroutine, so the caller gets a task with no work in it.
    engine::Task<void> BindData() override { co_return; }
    engine::Task<void> OpenViewAsync() override { co_return; }
    engine::Task<void> CloseViewAsync() override { co_return; }
    void CloseView() override {}
    void HideView() override {}
    void OnOverlap() override {}
    void Dispose() override {}

private:
    std::string id_;
};

} // namespace screens::testing
