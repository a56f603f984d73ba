/*
 * Turns a JSON document of name styles into random display names. The default constructor loads
 * and parses the resource once, then hands the list to the other constructor. GetRandomName only
 * reads that list, using the kind as a position in it. Trouble with the document ends in an empty
 * list instead of an exception, and GetRandomName then falls back to a fixed name.
 */
#include "platform/names/LocalNameGenerator.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"

#include <boost/json.hpp>

#include <algorithm>

namespace platform {

namespace {

// Null or a non-array gives an empty list, and entries that are not text or are empty are skipped:
// ["Ann", "", 5] yields just "Ann".
std::vector<std::string> Texts(const boost::json::value* list) {
    std::vector<std::string> texts;
    if (list == nullptr || !list->is_array()) return texts;
    for (const auto& item : list->get_array()) {
        if (item.is_string() && !item.get_string().empty()) texts.emplace_back(item.get_string());
    }
    return texts;
}

// The list must not be empty, as there would be no element to return; GetRandomName checks each
// list before drawing from it.
const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(list.size())))];
}

std::vector<NameStyle> LoadResourceStyles() {
    std::optional<std::string> text = engine::Resources::LoadText(LocalNameGenerator::ResourcePath);
    if (!text) {
        engine::Log::Warning("LocalNameGenerator: no name lists at " + std::string(LocalNameGenerator::ResourcePath));
        return {};
    }
    return LocalNameGenerator::ParseStyles(*text, LocalNameGenerator::ResourcePath);
}

} // namespace

LocalNameGenerator::LocalNameGenerator() : LocalNameGenerator(LoadResourceStyles()) {}

LocalNameGenerator::LocalNameGenerator(std::vector<NameStyle> styles) : styles_(std::move(styles)) {
    // Too few styles is only worth a warning, since GetRandomName checks the index itself. Styles
    // past the seventh are kept, but no kind reaches them.
    if (static_cast<int>(styles_.size()) < MaxNameKind) {
        engine::Log::Warning("LocalNameGenerator: " + std::to_string(styles_.size()) + " name styles for " +
                             std::to_string(MaxNameKind) + " kinds; the others give \"" + std::string(FallbackName) + "\"");
    }
}

std::vector<NameStyle> LocalNameGenerator::ParseStyles(std::string_view text, std::string_view source) {
    boost::json::value json;
    try {
        json = engine::json::Parse(text);
    } catch (const engine::FormatException& e) {
        engine::Log::Warning("LocalNameGenerator: " + std::string(source) + " is not JSON (" + e.what() + ")");
        return {};
    }
    const boost::json::value* styles = json.is_object() ? json.get_object().if_contains("styles") : nullptr;
    if (styles == nullptr || !styles->is_array()) {
        engine::Log::Warning("LocalNameGenerator: " + std::string(source) + " has no list of styles");
        return {};
    }
    std::vector<NameStyle> result;
    for (const auto& entry : styles->get_array()) {
        NameStyle style;
        if (const auto* object = entry.if_object()) {
            style.givenNames = Texts(object->if_contains("given"));
            style.familyNames = Texts(object->if_contains("family"));
            const auto* familyFirst = object->if_contains("familyFirst");
            style.familyFirst = familyFirst != nullptr && familyFirst->is_bool() && familyFirst->get_bool();
        }
        // An entry that is not an object still adds an empty style, so the ones after it keep
        // their kinds: in [A, 5, B], B stays at index 2 and serves kind 3.
        result.push_back(std::move(style));
    }
    return result;
}

std::string LocalNameGenerator::GetRandomName(int kind) {
    // Kind 1 gives index 0, and kind 9 is clamped to 7 and gives index 6, which falls back when
    // only three styles were loaded.
    const int index = std::clamp(kind, MinNameKind, MaxNameKind) - MinNameKind;
    if (index >= static_cast<int>(styles_.size())) return std::string(FallbackName);
    const NameStyle& style = styles_[static_cast<std::size_t>(index)];
    if (style.givenNames.empty()) return std::string(FallbackName);
    // The given name is drawn before the family name whatever the written order; swapping the
    // draws would change the names a seed repeats.
    const std::string& given = Pick(style.givenNames);
    if (style.familyNames.empty()) return given;
    const std::string& family = Pick(style.familyNames);
    return style.familyFirst ? family + " " + given : given + " " + family;
}

} // namespace platform
