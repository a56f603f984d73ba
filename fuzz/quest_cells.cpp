// The quest table's typed cells and tag sets: a selector byte picks the cell type (conditions,
// rewards, redirect targets, one condition, tags), the rest is the cell text. Bad text must end
// in one of the engine's exceptions; anything else is a finding.
#include "datatables/conversion/CsvHelper.h"
#include "engine/core/Exceptions.h"
#include "engine/types/TypeRegistry.h"
#include "meta/MetaTypes.h"
#include "meta/quest/QentroQuestBlueprint.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class T>
void Convert(std::string_view text) {
    volatile bool has = datatables::CsvHelper::ConvertFromString<T>(text).has_value();
    (void)has;
}

void ConvertAs(std::uint8_t selector, std::string_view text) {
    switch (selector % 5) {
    case 0: Convert<std::vector<std::shared_ptr<meta::ICondition>>>(text); break;
    case 1: Convert<std::vector<std::shared_ptr<meta::IReward>>>(text); break;
    case 2: Convert<std::vector<std::shared_ptr<meta::IRedirectTarget>>>(text); break;
    case 3: Convert<std::shared_ptr<meta::ICondition>>(text); break;
    default: Convert<std::set<std::string>>(text); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    meta::RegisterTypes(engine::TypeRegistry::Global());
    meta::QentroQuestBlueprint::RegisterConverters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        ConvertAs(data[0], text);
    } catch (const engine::Exception&) {
    }
    return 0;
}
