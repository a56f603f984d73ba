#pragma once

#include "engine/tasks/Task.h"

namespace template_screens {

class QentroDailyRewardPopupPresenter;

// The daily reward popup's claim animations: none in the template. A game puts its own here by
// deriving from this class; the installer registers the first subclass there is in its place.
class DailyRewardAnimationHelper {
public:
    virtual ~DailyRewardAnimationHelper() = default;
    virtual engine::Task<void> PlayPreClaimRewardAnimation(QentroDailyRewardPopupPresenter& popup);
    virtual engine::Task<void> PlayPostClaimRewardAnimation(QentroDailyRewardPopupPresenter& popup);
};

} // namespace template_screens
