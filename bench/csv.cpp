// A 10 MB keyed table (20 columns, quoted cells, sub-table rows) through our tokenizer, through
// libcsv with no-op callbacks, and through the whole record reader. Prints MB/s of each and the
// ratios against libcsv at the end.
#include "datatables/reader/BlueprintByRow.h"
#include "datatables/reader/CsvReader.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "engine/runtime/WorkerPool.h"

#include <boost/describe.hpp>
#include <benchmark/benchmark.h>
#include <csv.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <latch>
#include <string>
#include <vector>

namespace {

struct SubRecord {
    int SubId = 0;
    std::string SubValue;
};
BOOST_DESCRIBE_STRUCT(SubRecord, (), (SubId, SubValue))

struct WideRecord {
    int Id = 0;
    int C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
    float C6 = 0, C7 = 0, C8 = 0, C9 = 0, C10 = 0;
    std::string C11, C12, C13, C14, C15, C16, C17;
    datatables::BlueprintByRow<int, SubRecord> Subs;
};
BOOST_DESCRIBE_STRUCT(WideRecord, (),
                      (Id, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, Subs))

class WideBlueprint : public datatables::GenericBlueprintReaderByRow<int, WideRecord> {};

// The same columns without the sub-table member: its rows are read and dropped.
struct FlatRecord {
    int Id = 0;
    int C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
    float C6 = 0, C7 = 0, C8 = 0, C9 = 0, C10 = 0;
    std::string C11, C12, C13, C14, C15, C16, C17;
};
BOOST_DESCRIBE_STRUCT(FlatRecord, (), (Id, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17))

class FlatBlueprint : public datatables::GenericBlueprintReaderByRow<int, FlatRecord> {};

// Every record: one key row, then two rows that only feed its sub-table.
const std::string& Table() {
    static const std::string text = [] {
        std::string made = "Id,C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11,C12,C13,C14,C15,C16,C17,SubId,SubValue\n";
        for (int id = 1; made.size() < 10 * 1024 * 1024; ++id) {
            const std::string n = std::to_string(id);
            made += n;
            for (int i = 1; i <= 5; ++i) made += "," + std::to_string(id * i % 100000);
            for (int i = 6; i <= 10; ++i) made += "," + std::to_string(id % 1000) + "." + std::to_string(i * 25);
            made += ",\"name " + n + ", quoted\",\"say \"\"hi\"\" " + n + "\",plain" + n + ",text,\"a,b,c\",x" + n +
                    ",\"multi\nline\"";
            made += ",1,\"first, sub\"\n";
            made += ",,,,,,,,,,,,,,,,,,2,second\n";
            made += ",,,,,,,,,,,,,,,,,,3,\"third \"\"sub\"\"\"\n";
        }
        return made;
    }();
    return text;
}

void OurTokenizer(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        datatables::CsvReader reader(text, "Wide");
        std::size_t cells = 0;
        while (reader.ReadRecord()) cells += reader.CellCount();
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(OurTokenizer)->Unit(benchmark::kMillisecond);

void OnField(void*, size_t, void*) {}
void OnRecord(int, void*) {}

void Libcsv(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        csv_parser parser;
        csv_init(&parser, CSV_STRICT);
        const std::size_t parsed = csv_parse(&parser, text.data(), text.size(), OnField, OnRecord, nullptr);
        csv_fini(&parser, OnField, OnRecord, nullptr);
        csv_free(&parser);
        if (parsed != text.size()) state.SkipWithError("libcsv refused the table");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(Libcsv)->Unit(benchmark::kMillisecond);

void WholeRecordReader(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        // The pipeline hands its text over; the copy made here for every round is not the reader's.
        state.PauseTiming();
        std::string handedOver = text;
        state.ResumeTiming();
        WideBlueprint table;
        table.DeserializeFromCsv(std::move(handedOver)).GetResult();
        benchmark::DoNotOptimize(table.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(WholeRecordReader)->Unit(benchmark::kMillisecond);

void RecordReaderWithoutSubTables(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        // The pipeline hands its text over; the copy made here for every round is not the reader's.
        state.PauseTiming();
        std::string handedOver = text;
        state.ResumeTiming();
        FlatBlueprint table;
        table.DeserializeFromCsv(std::move(handedOver)).GetResult();
        benchmark::DoNotOptimize(table.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RecordReaderWithoutSubTables)->Unit(benchmark::kMillisecond);

// Start-up reads every table at once on the workers: 16 tables of 200 rows in parallel against the
// same tables one by one. Each thread converts through the shared converter registry.
const std::string& SmallTable() {
    static const std::string text = [] {
        std::string made = "Id,C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11,C12,C13,C14,C15,C16,C17,SubId,SubValue\n";
        for (int id = 1; id <= 200; ++id) {
            const std::string n = std::to_string(id);
            made += n + ",1,2,3,4,5,0.5,1.5,2.5,3.5,4.5,\"name " + n + ", quoted\",b,c,d,e,f,g,1,sub\n";
        }
        return made;
    }();
    return text;
}

constexpr int SmallTables = 16;

void SixteenTablesOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<WideBlueprint> tables(SmallTables);
        for (WideBlueprint& table : tables) table.DeserializeFromCsv(SmallTable()).GetResult();
        benchmark::DoNotOptimize(tables.back().Count());
    }
}
BENCHMARK(SixteenTablesOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();

void SixteenTablesInParallel(benchmark::State& state) {
    // One pool for the whole run, as in the game: its threads are started before timing.
    engine::WorkerPool pool;
    {
        std::latch started(1);
        pool.Post([&started] { started.count_down(); });
        started.wait();
    }
    for (auto _ : state) {
        std::vector<WideBlueprint> tables(SmallTables);
        std::latch done(SmallTables);
        for (WideBlueprint& table : tables) {
            pool.Post([&table, &done] {
                table.DeserializeFromCsv(SmallTable()).GetResult();
                done.count_down();
            });
        }
        done.wait();
        benchmark::DoNotOptimize(tables.back().Count());
    }
    state.counters["threads"] = static_cast<double>(pool.ThreadCount());
}
BENCHMARK(SixteenTablesInParallel)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The ratios use the median of a benchmark's runs: on a shared machine single runs swing widely,
// so compare with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            if (const auto found = run.counters.find("bytes_per_second"); found != run.counters.end()) {
                megabytesPerSecond[run.run_name.function_name].push_back(found->second.value / (1024.0 * 1024.0));
            }
        }
    }
    std::map<std::string, std::vector<double>> megabytesPerSecond;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::map<std::string, double> speeds;
    for (const auto& [name, values] : reporter.megabytesPerSecond) {
        speeds[name] = Median(values);
        std::printf("%-40s %8.1f MB/s (median of %zu, best %.1f)\n", name.c_str(), speeds[name], values.size(),
                    *std::max_element(values.begin(), values.end()));
    }
    const auto libcsv = speeds.find("Libcsv");
    if (libcsv != speeds.end() && libcsv->second > 0) {
        for (const char* name : {"OurTokenizer", "WholeRecordReader", "RecordReaderWithoutSubTables"}) {
            if (const auto ours = speeds.find(name); ours != speeds.end()) {
                std::printf("%s / libcsv: %.2fx the speed\n", name, ours->second / libcsv->second);
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
