#pragma once

#include "platform/names/INameGenerator.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One naming style: a given name and a family name drawn from its lists, written in the style's
// order.
struct NameStyle {
    std::vector<std::string> givenNames;
    std::vector<std::string> familyNames;
    bool familyFirst = false;
};

// Names from the lists in the packed resource "Names/PersonNames" (one style per kind, in kind
// order), drawn from the engine's shared random source, so a seed repeats them. A missing or
// broken list file is one warning; a kind without a style or without given names gives "Player".
class LocalNameGenerator final : public INameGenerator {
public:
    static constexpr std::string_view ResourcePath = "Names/PersonNames";
    static constexpr std::string_view FallbackName = "Player";

    LocalNameGenerator();
    explicit LocalNameGenerator(std::vector<NameStyle> styles);

    std::string GetRandomName(int kind) override;

    // The styles of a list document: {"styles": [{"given": [...], "family": [...], "familyFirst": bool}]}.
    // Anything else is an empty list and a warning naming `source`.
    static std::vector<NameStyle> ParseStyles(std::string_view text, std::string_view source);

    const std::vector<NameStyle>& Styles() const { return styles_; }

private:
    std::vector<NameStyle> styles_;
};

} // namespace platform
