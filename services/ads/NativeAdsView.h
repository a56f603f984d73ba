/*
 * Keeps references to the parts of a native ad layout in a scene component and hands out only the
 * two holder objects. The layout references are described for reflection, while the service,
 * flags, subscription and screen pointers are plain members.
 */
#pragma once

#include "engine/broker/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/INativeAdsService.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace screens {
// Declarations are enough here, because the view only keeps shared pointers to these types.
class IScreenManager;
class IScreenPresenter;
} // namespace screens

namespace services {

// Holds the views of a native ad as the scene sets them; it shows nothing by itself.
class NativeAdsView : public engine::Component {
public:
    engine::SceneObject* NoAdHolder() const { return noAdHolder.TryGet(); }
    engine::SceneObject* AdHolder() const { return adHolder.TryGet(); }

private:
    engine::Ref<engine::SceneObject> noAdHolder;
    engine::Ref<engine::SceneObject> adHolder;
    engine::Ref<engine::ui::Image> adIcon;
    engine::Ref<engine::ui::Image> adChoices;
    engine::Ref<engine::ui::Text> adHeadline;
    engine::Ref<engine::ui::Text> adAdvertiser;
    engine::Ref<engine::ui::Text> adCallToAction;

    // From here on the members are absent from the describe list, so code that walks described
    // members does not see them.
    std::shared_ptr<INativeAdsService> nativeAdsService;
    bool isEnable = false;
    bool isInit = false;
    engine::Subscription subscription;
    std::shared_ptr<screens::IScreenPresenter> visibleScreenPresenter;
    std::shared_ptr<screens::IScreenManager> screenManager;

    // The last group names the private members; a new layout reference has to be added there to be
    // visible to reflection.
    BOOST_DESCRIBE_CLASS(NativeAdsView, (engine::Component), (), (),
                         (noAdHolder, adHolder, adIcon, adChoices, adHeadline, adAdvertiser, adCallToAction))
};

} // namespace services
