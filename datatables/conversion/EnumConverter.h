#pragma once

#include "datatables/conversion/CellNumbers.h"
#include "datatables/conversion/CellSplit.h"
#include "datatables/conversion/DefaultTypeConverter.h"
#include "datatables/conversion/ITypeConverter.h"
#include "engine/text/Ascii.h"
#include "engine/types/Describe.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace datatables {

// Marks an enum whose cells may combine several names with ",". Specialise for flag enums.
template <class E>
struct IsFlagsEnum : std::false_type {};

// An enum: a member name in exact case (described enums), or a number of the underlying type,
// which need not name a member; flag enums also take several names separated by ",". White space
// around the text and around each name is ignored. Anything else goes to JSON (a number there too).
template <class E>
class EnumConverter : public TypeConverter<E> {
public:
    using Underlying = std::underlying_type_t<E>;

    std::optional<E> Convert(std::string_view text) const override {
        const std::string_view trimmed = engine::ascii::Trim(text);
        if (!trimmed.empty() && (engine::ascii::IsDigit(trimmed[0]) || trimmed[0] == '-' || trimmed[0] == '+')) {
            if (auto number = ParseNumber(trimmed)) return number;
        } else if (!trimmed.empty()) {
            if constexpr (IsFlagsEnum<E>::value) {
                Underlying bits{};
                bool all = true;
                for (const auto piece : SplitCell(trimmed, ",")) {
                    const auto one = FindName(engine::ascii::Trim(piece));
                    if (!one) {
                        all = false;
                        break;
                    }
                    bits = static_cast<Underlying>(bits | static_cast<Underlying>(*one));
                }
                if (all) return static_cast<E>(bits);
            } else {
                if (auto named = FindName(trimmed)) return named;
            }
        }
        return DefaultTypeConverter<E>::Parse(text);
    }

private:
    static std::optional<E> ParseNumber(std::string_view text) {
        if constexpr (std::is_signed_v<Underlying>) {
            std::int64_t value = 0;
            if (TryParseSignedCell(text, value) && std::in_range<Underlying>(value)) return static_cast<E>(value);
        } else {
            std::uint64_t value = 0;
            if (TryParseUnsignedCell(text, value) && std::in_range<Underlying>(value)) return static_cast<E>(value);
        }
        return std::nullopt;
    }

    static std::optional<E> FindName(std::string_view name) {
        std::optional<E> found;
        if constexpr (engine::IsDescribedEnum<E>) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
                if (!found && name == member.name) found = member.value;
            });
        }
        return found;
    }
};

} // namespace datatables
