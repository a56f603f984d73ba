#pragma once

#include "engine/content/Argument.h"

#include <string_view>

namespace engine::anim {

// Reads a text (a marker's or a timeline event's argument) as the argument of a bindable
// operation taking `kind`, invariantly. False when it does not read (the argument then holds the
// kind's zero value) and for kinds a text cannot give (objects).
bool TryReadArgument(content::ArgumentKind kind, std::string_view text, content::Argument& argument);

} // namespace engine::anim
