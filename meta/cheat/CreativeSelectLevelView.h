#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace meta {

// A creative build's level jump: submits the typed level. Hidden whenever it is enabled; nothing
// shows it.
class CreativeSelectLevelView : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Button> btnSubmit;

    // A text that is not an integer of at least 1 does nothing.
    void OnSubmit();

protected:
    void Awake() override;
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(CreativeSelectLevelView, (engine::Component), (inputField, btnSubmit), (), ())
};

} // namespace meta
