#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace template_screens {

// One tab of the bottom navigator bar. The selected tab lifts and grows its icon and shows its
// name; a locked tab shows its lock and, given a greyscale material, a grey icon. Tweens run on
// unscaled time.
class BottomBarNavigatorTabButtonView : public engine::Component {
public:
    // Deselects without telling anyone and hides the name.
    void Init();
    void SetActive(bool isActive);
    // The selected one.
    bool IsActive() const { return isActive; }

    virtual void SetAnimation();
    virtual void ActivateLockButton(bool isActivate);

    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Text> TabName;
    engine::Ref<engine::ui::Image> TabIcon;
    // A material asset; empty for none.
    engine::content::AssetKey grayScaleMat;

private:
    bool isActive = false;

    BOOST_DESCRIBE_CLASS(BottomBarNavigatorTabButtonView, (engine::Component),
                         (lockObj, Button, TabName, TabIcon, grayScaleMat), (), ())
};

} // namespace template_screens
