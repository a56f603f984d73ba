// A selector byte picks the cell type, the rest is the cell text. Bad text must end in one of the
// engine's exceptions; anything else (a crash, UB, a hang, a foreign exception) is a finding.
#include "datatables/conversion/CsvHelper.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Vector3.h"
#include "engine/text/Guid.h"
#include "engine/time/DateTime.h"

#include <boost/describe.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class FuzzShape { Circle, Square, Triangle };
BOOST_DESCRIBE_ENUM(FuzzShape, Circle, Square, Triangle)

struct FuzzReward {
    std::string id;
    int amount = 0;
    std::vector<int> tiers;
    double weight = 0;
};
BOOST_DESCRIBE_STRUCT(FuzzReward, (), (id, amount, tiers, weight))

template <class T>
void Convert(std::string_view text) {
    volatile bool has = datatables::CsvHelper::ConvertFromString<T>(text).has_value();
    (void)has;
}

void ConvertAs(std::uint8_t selector, std::string_view text) {
    switch (selector % 13) {
    case 0: Convert<int>(text); break;
    case 1: Convert<float>(text); break;
    case 2: Convert<double>(text); break;
    case 3: Convert<bool>(text); break;
    case 4: Convert<engine::Guid>(text); break;
    case 5: Convert<engine::DateTime>(text); break;
    case 6: Convert<std::vector<int>>(text); break;
    case 7: Convert<std::map<std::string, int>>(text); break;
    case 8: Convert<std::pair<int, std::string>>(text); break;
    case 9: Convert<std::optional<int>>(text); break;
    case 10: Convert<FuzzShape>(text); break;
    case 11: Convert<engine::Vector3>(text); break;
    default: Convert<FuzzReward>(text); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        ConvertAs(data[0], text);
    } catch (const engine::Exception&) {
    }
    return 0;
}
