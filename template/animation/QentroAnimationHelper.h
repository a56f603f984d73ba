#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::tween {
class Tween;
}

namespace game_template {

// Swaps a watch-ad button and a free-claim object by scaling them, bringing a no-thanks button in
// late. A new sequence kills the running one's tweens and cancels its waits (scaled time).
class QentroAnimationHelper {
public:
    static constexpr float NoThanksDelay = 2.0f;
    static constexpr float ScaleDuration = 0.5f;

    ~QentroAnimationHelper();

    // isActive: the free object replaces the watch-ad button (and the no-thanks button goes);
    // otherwise the watch-ad button comes back, the no-thanks button after it. forced: the
    // buttons take their scales at once, the no-thanks button still coming in late.
    engine::Task<void> PlayScaleSequence(engine::Ref<engine::Transform> watchAdButton,
                                         engine::Ref<engine::Transform> freeObject,
                                         engine::Ref<engine::Transform> noThanksButton, bool isActive, bool forced);

private:
    void ScaleTo(const engine::Ref<engine::Transform>& target, float scale, bool easeIn);
    void KillAll();

    std::vector<std::shared_ptr<engine::tween::Tween>> tweens;
    std::optional<engine::CancellationTokenSource> cancellationTokenSource;
};

} // namespace game_template
