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
#include <vector>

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

// Every cell quoted, quotes doubled: reading this back must give the same records.
void AppendQuoted(std::string& out, std::string_view cell) {
    out.push_back('"');
    for (char c : cell) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void Tokenize(std::string_view text) {
    datatables::CsvReader reader(text, "fuzz");
    std::vector<std::vector<std::string>> records;
    std::string written;
    std::size_t line = 0;
    while (reader.ReadRecord()) {
        // Lines only move forward; every cell byte must be readable.
        if (reader.Line() < line) __builtin_trap();
        line = reader.Line();
        if (reader.CellCount() == 0) __builtin_trap();
        auto& record = records.emplace_back();
        for (std::size_t i = 0; i < reader.CellCount(); ++i) {
            record.emplace_back(reader.Cell(i));
            if (i > 0) written.push_back(',');
            AppendQuoted(written, reader.Cell(i));
        }
        if (!reader.Cell(reader.CellCount()).empty()) __builtin_trap();
        written.push_back('\n');
    }

    datatables::CsvReader again(written, "fuzz");
    for (const auto& record : records) {
        if (!again.ReadRecord() || again.CellCount() != record.size()) __builtin_trap();
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (again.Cell(i) != record[i]) __builtin_trap();
        }
    }
    if (again.ReadRecord()) __builtin_trap();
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
