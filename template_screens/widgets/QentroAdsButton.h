#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game_template {
class QentroAdServiceWrapper;
}

namespace template_screens {

// A button that waits for a rewarded ad: bound to a placement, it is not interactable until the
// facade has an ad ready for it, checked once per frame.
class QentroAdsButton : public engine::ui::Button {
public:
    void OnViewReady(std::shared_ptr<game_template::QentroAdServiceWrapper> adService);
    // Ends the wait of an earlier binding and starts a new one.
    void BindData(std::string place);
    // Ends the pending wait; the button is not touched afterwards.
    void Dispose();

protected:
    void OnDestroy() override;

private:
    engine::Task<void> WaitUntilReady(std::function<bool()> isReady, engine::CancellationToken token);

    std::shared_ptr<game_template::QentroAdServiceWrapper> adServices;
    std::optional<engine::CancellationTokenSource> cancellation;

    BOOST_DESCRIBE_CLASS(QentroAdsButton, (engine::ui::Button), (), (), ())
};

} // namespace template_screens
