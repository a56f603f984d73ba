/*
 * Holds references to the parts of a popup and hands them out as plain pointers, while opening,
 * fading and closing come from BaseView.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

namespace screens {

// The stock popup's view: title, text, the three buttons and the two groups shown by mode.
class NotificationPopupUIView : public BaseView {
public:
    // The getters go through TryGet, which can give null, so callers check the pointer before
    // using it.
    engine::ui::Text* TxtTitle() const { return txtTitle.TryGet(); }
    engine::ui::Text* TxtContent() const { return txtContent.TryGet(); }
    engine::ui::Button* BtnOk() const { return btnOk.TryGet(); }
    engine::ui::Button* BtnOkNotice() const { return btnOkNotice.TryGet(); }
    engine::ui::Button* BtnCancel() const { return btnCancel.TryGet(); }
    engine::SceneObject* NoticeObj() const { return noticeObj.TryGet(); }
    engine::SceneObject* CloseObj() const { return closeObj.TryGet(); }

private:
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Text> txtContent;
    engine::Ref<engine::ui::Button> btnOk;
    engine::Ref<engine::ui::Button> btnOkNotice;
    engine::Ref<engine::ui::Button> btnCancel;
    engine::Ref<engine::SceneObject> noticeObj;
    engine::Ref<engine::SceneObject> closeObj;

    // The fields have no setters and are described by name, so renaming one also changes the name
    // that reflection sees.
    BOOST_DESCRIBE_CLASS(NotificationPopupUIView, (BaseView), (), (),
                         (txtTitle, txtContent, btnOk, btnOkNotice, btnCancel, noticeObj, closeObj))
};

} // namespace screens
