#pragma once

#include "engine/ui/Button.h"
#include "services/analytics/IAnalyticServices.h"

#include <memory>
#include <string>
#include <vector>

namespace template_screens {

// The one click tracker of the process: every click of a button bound to it reaches analytics as
// a ButtonClick naming the screen (the scene read at click time, "/", the view's class) and the
// button's object. Made by the first click-tracking presenter and kept for the rest of the run.
// Main thread only.
class QentroBaseScreenUtils : public std::enable_shared_from_this<QentroBaseScreenUtils> {
public:
    // Null until the first Init.
    static const std::shared_ptr<QentroBaseScreenUtils>& Instance();
    // Makes the tracker when there is none, resolving the analytics service from the current
    // scene's container; a failure to resolve propagates and leaves no tracker.
    static void Init();
    // Forgets the tracker (tests).
    static void ResetInstance();

    explicit QentroBaseScreenUtils(std::shared_ptr<services::IAnalyticServices> analyticService)
        : analyticService(std::move(analyticService)) {}

    // One tracking listener per button, added in order after the listeners it already has.
    void BindOnClickButton(const std::string& screenName, const std::vector<engine::ui::Button*>& buttons);
    void OnClickButton(const std::string& screenName, const engine::ui::Button& button);

private:
    std::shared_ptr<services::IAnalyticServices> analyticService;
};

} // namespace template_screens
