/*
 * Fills the tokens of a text in two passes: Tokens collects them from the untouched input, then
 * each is looked up and replaced throughout a copy. The vocative table and the player's data sit
 * in one static that Init fills and Reset empties. The gender is read from the held data at every
 * call, so a change made in that object shows without another Init.
 */
#include "game/helpers/CharacterVocativeHelper.h"

#include "engine/core/Exceptions.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "game/data/CharacterVocativeBlueprint.h"
#include "game/data/UserLocalData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game::CharacterVocativeHelper {

namespace {

// Shared ownership keeps both objects alive after the container they came from is gone. Either one
// being null counts as not initialised.
struct Held {
    std::shared_ptr<CharacterVocativeBlueprint> characterVocativeBlueprint;
    std::shared_ptr<UserLocalData> userLocalData;
};
Held& State() {
    static Held held;
    return held;
}

// The matches of the lazy pattern "{.*?}", leftmost first: '{', then anything but a line break up
// to the first '}'.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t at = text.find('{');
    while (at != std::string_view::npos) {
        // Whichever comes first decides: "{a{b}" gives the single token "{a{b}", while in "{a",
        // line break, "{b}" the first brace is dropped and "{b}" is found.
        const std::size_t end = text.find_first_of("}\n", at + 1);
        // With neither character left, no later '{' could be closed either, so the scan ends.
        if (end == std::string_view::npos) break;
        if (text[end] == '}') {
            tokens.emplace_back(text.substr(at, end - at + 1));
            at = text.find('{', end + 1);
        } else {
            at = text.find('{', at + 1);
        }
    }
    return tokens;
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains its own token cannot
    // loop forever.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

} // namespace

void Init() { Init(*foundation::DIExtensions::GetCurrentContainer()); }

void Init(foundation::IDependencyContainer& container) {
    State().characterVocativeBlueprint = container.Resolve<CharacterVocativeBlueprint>();
    State().userLocalData = container.Resolve<UserLocalData>();
}

std::string GetFormatStringOfCurrentGender(const std::string& text) {
    const Held& held = State();
    if (!held.characterVocativeBlueprint || !held.userLocalData) {
        throw engine::InvalidOperationException("CharacterVocativeHelper is not initialised.");
    }
    std::string result = text;
    // The tokens come from text and not from result, so one that appears only inside a replacement
    // value is not looked up. A repeated token is looked up again, usually with nothing left to
    // replace.
    for (const std::string& token : Tokens(text)) {
        const CharacterVocativeRecord& record = held.characterVocativeBlueprint->GetDataById(token);
        ReplaceAll(result, token, record.CharacterGenderVocativeRecords.At(held.userLocalData->ECharacterGender).Value);
    }
    return result;
}

void Reset() { State() = {}; }

} // namespace game::CharacterVocativeHelper
