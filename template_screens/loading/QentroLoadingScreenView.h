#pragma once

#include "engine/tasks/Awaitables.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

#include <atomic>
#include <memory>
#include <string>

namespace template_screens {

// The loading screen's bar and percentage: what it shows eases toward the target every frame, on
// unscaled time. The target is written by the presenter (under its lock, from any thread) and
// read here once per frame on the main thread.
class QentroLoadingScreenView : public screens::BaseView {
public:
    float Progress() const { return progress_->load(); }
    void SetProgress(float value) { progress_->store(value); }
    // The target as the presenter's progress raises it, from any thread.
    const std::shared_ptr<std::atomic<float>>& ProgressTarget() const { return progress_; }
    float VisibleProgress() const { return visibleProgress; }

    // The percentage's format, one placeholder for a whole number ("Loading {0}%"); empty: no text.
    const std::string& LoadingText() const { return loadingText_; }
    void SetLoadingText(std::string format) { loadingText_ = std::move(format); }

    // Sets the target to 1; the wait ends on the first frame on which the bar shows at least 0.999.
    [[nodiscard]] engine::PredicateAwaitable CompleteLoading();

protected:
    void Update() override;

private:
    // May be absent.
    engine::Ref<engine::ui::Slider> LoadingSlider;
    engine::Ref<engine::ui::Text> loadingProgressTxt;

    float visibleProgress = 0.0f;
    std::shared_ptr<std::atomic<float>> progress_ = std::make_shared<std::atomic<float>>(0.0f);
    std::string loadingText_;

    BOOST_DESCRIBE_CLASS(QentroLoadingScreenView, (screens::BaseView), (), (), (LoadingSlider, loadingProgressTxt))
};

} // namespace template_screens
