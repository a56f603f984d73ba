#pragma once

#include "engine/types/TypeKey.h"
#include "screens/presenters/IScreenPresenter.h"

#include <optional>
#include <string>
#include <string_view>

// The template's services open and recognise screens of the template's screens, a layer above:
// they name those presenters by their registered short names.
namespace game_template::PresenterTypes {

// The presenter class registered under that short name; none when the program has no such class.
std::optional<engine::TypeKey> Find(std::string_view name);
// The presenter's registered short class name.
std::string NameOf(const screens::IScreenPresenter& presenter);
// Whether the presenter is of the class of that name or derives from it.
bool IsA(const screens::IScreenPresenter& presenter, std::string_view name);

} // namespace game_template::PresenterTypes
