#pragma once

#include <algorithm>
#include <string_view>

namespace datatables {

// A record marks members read from the same row by their own record reader by listing their
// names in a static member:
//     static constexpr std::array<std::string_view, 1> NestedBlueprint{"Pack"};
// (C++ has no member attributes; the list is the member-level form of the attribute.)
template <class TRecord>
bool IsNestedBlueprintMember(std::string_view member) {
    if constexpr (requires { TRecord::NestedBlueprint; }) {
        return std::find(std::begin(TRecord::NestedBlueprint), std::end(TRecord::NestedBlueprint), member) !=
               std::end(TRecord::NestedBlueprint);
    } else {
        return false;
    }
}

} // namespace datatables
