#pragma once

#include <string>

namespace foundation {
class IDependencyContainer;
}

// Puts the player's form of address into texts: a brace-delimited token ("{darling}") is looked
// up in the vocative table and replaced by its form for the player's gender. Holds the table and
// the player's choices from Init on, for the whole run.
namespace game::CharacterVocativeHelper {

// From the current scene's container.
void Init();
void Init(foundation::IDependencyContainer& container);
// Every token, in order of appearance, replaced wherever it occurs. A token the table lacks fails
// with the table's missing-key error; before Init, InvalidOperationException.
std::string GetFormatStringOfCurrentGender(const std::string& text);
// Forgets what Init took (tests).
void Reset();

} // namespace game::CharacterVocativeHelper
