// Arbitrary bytes through the tokenizer and through a keyed table with a sub-table. Bad input
// must end in one of the engine's exceptions; anything else (a crash, UB, a hang, a foreign
// exception) is a finding.
#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/CsvReader.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"

#include <boost/describe.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct FuzzRewardRecord {
    std::string RewardId;
    int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(FuzzRewardRecord, (), (RewardId, RewardValue))

struct FuzzDayRecord {
    int Day = 0;
    std::string PackImage;
    datatables::BlueprintByRow<std::string, FuzzRewardRecord> Rewards;
};
BOOST_DESCRIBE_STRUCT(FuzzDayRecord, (), (Day, PackImage, Rewards))

class FuzzDayBlueprint : public datatables::GenericBlueprintReaderByRow<int, FuzzDayRecord> {};

void Tokenize(std::string_view text) {
    datatables::CsvReader reader(text, "fuzz");
    std::size_t line = 0;
    volatile unsigned sum = 0;
    while (reader.ReadRecord()) {
        // Lines only move forward; every cell byte must be readable.
        if (reader.Line() < line) __builtin_trap();
        line = reader.Line();
        for (std::size_t i = 0; i <= reader.CellCount(); ++i) {
            for (char c : reader.Cell(i)) sum = sum + static_cast<unsigned char>(c);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Rejected rows are logged; printing every one would slow the run to a crawl.
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Tokenize(text);
    } catch (const engine::Exception&) {
    }
    try {
        FuzzDayBlueprint table;
        table.DeserializeFromCsv(text).GetResult();
        volatile std::size_t count = 0;
        for (const auto& [day, record] : table) count = count + record.Rewards.Count();
    } catch (const engine::Exception&) {
    }
    return 0;
}
