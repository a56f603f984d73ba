#pragma once

#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"

namespace game {

// The template's simple home screen under the game's own view key "HomeSimpleScreenView". No
// code of the game opens it.
class HomeSimpleScreenPresenter : public template_screens::QentroHomeSimpleScreenPresenter {
public:
    using QentroHomeSimpleScreenPresenter::QentroHomeSimpleScreenPresenter;
};

} // namespace game
