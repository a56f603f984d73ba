/*
 * Widget references for the two baby screens, with no logic of their own; the presenters wire the
 * buttons and read the input field. A reference must also stand in its class's describe list to be
 * visible by name.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/views/BaseView.h"

namespace minigames {

class Level28ChooseBabyGenderScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnChooseBoy;
    engine::Ref<engine::ui::Button> btnChooseGirl;

private:
    BOOST_DESCRIBE_CLASS(Level28ChooseBabyGenderScreenView, (screens::BaseView), (btnChooseBoy, btnChooseGirl), (), ())
};

class Level28NameBabyScreenView : public screens::BaseView {
public:
    engine::Ref<engine::ui::InputField> inputNameBaby;
    engine::Ref<engine::ui::Button> btnConfirm;

private:
    BOOST_DESCRIBE_CLASS(Level28NameBabyScreenView, (screens::BaseView), (inputNameBaby, btnConfirm), (), ())
};

} // namespace minigames
