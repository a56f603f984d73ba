/*
 * Registers the simple home presenter and ties it to its view key; apart from that key, its
 * behaviour is the template's.
 */
#include "game/screens/HomeSimpleScreenPresenter.h"

#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"

namespace game {

ENGINE_REGISTER_TYPE(HomeSimpleScreenPresenter, "Lumbrix.") {
    module.Class<HomeSimpleScreenPresenter>(names)
        .Base<template_screens::QentroHomeSimpleScreenPresenter>()
        .Attribute(screens::ScreenInfoAttribute("HomeSimpleScreenView"));
}

} // namespace game
