/*
 * Pins down which converter TypeConverterCache picks for a type, which ones it keeps, and what
 * Reset and bad arguments do. Most tests use their own cache and register converters with
 * recognisable answers, so the converted value reveals who served the cell. The last test goes
 * through CsvHelper, whose registry is shared, and therefore guards and resets it.
 */
#include "datatables/conversion/CsvHelper.h"
#include "datatables/conversion/TypeConverterCache.h"
#include "testkit/GlobalsGuard.h"

#include <boost/describe/enum.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace datatables::tests {
namespace {

// Described so the built-in rule can convert it by name, which the tests then override.
enum class Mood { Calm, Angry };
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

// A converter that answers every text with the same value, to see which converter served a cell.
template <class T>
class FixedConverter : public TypeConverter<T> {
public:
    explicit FixedConverter(T value) : value_(std::move(value)) {}
    std::optional<T> Convert(std::string_view) const override { return value_; }

private:
    T value_;
};

// An untyped converter, as a table registers for its own cell types.
class AnyEnumConverter : public ITypeConverter {
public:
    // Answers "grr" with Angry and other text with Calm, so even "Angry" becomes Calm. An empty
    // any is returned for types other than Mood.
    std::any ConvertFromString(std::string_view text, engine::TypeKey type) const override {
        if (type == engine::TypeKey::Of<Mood>()) return text == "grr" ? Mood::Angry : Mood::Calm;
        return {};
    }
};

TEST(TypeConverterCache, ARegisteredConverterWinsOverEveryBuiltInRule) {
    TypeConverterCache cache;
    cache.AddConverter<int>(std::make_shared<FixedConverter<int>>(7));
    cache.AddConverter<Mood>(std::make_shared<FixedConverter<Mood>>(Mood::Angry));
    // The list converter takes the int converter as it is now, so int must be registered first.
    // "1;2" is split at the semicolon and each part answers 7, giving {7, 7}.
    cache.AddConverter<std::vector<int>>(std::make_shared<ListGenericConverter<int>>(";", cache.GetConverter<int>()));
    cache.AddConverter<std::set<std::string>>(std::make_shared<FixedConverter<std::set<std::string>>>(
        std::set<std::string>{"x"}));

    EXPECT_EQ(cache.Convert<int>("1"), 7);
    EXPECT_EQ(cache.Convert<Mood>("Calm"), Mood::Angry);
    EXPECT_EQ(cache.Convert<std::vector<int>>("1;2"), (std::vector<int>{7, 7}));
    EXPECT_EQ(cache.Convert<std::set<std::string>>("a;b"), (std::set<std::string>{"x"}));
    // Composites built afterwards take the registered element converter.
    EXPECT_EQ(cache.Convert<std::optional<int>>("1"), std::optional<int>(7));
}

TEST(TypeConverterCache, AConverterForAllEnumsServesEnumsWithoutTheirOwn) {
    TypeConverterCache cache;
    cache.AddConverter<AnyEnum>(std::make_shared<AnyEnumConverter>());
    EXPECT_EQ(cache.Convert<Mood>("grr"), Mood::Angry);
    // The built-in name lookup would give Angry; Calm proves that the registered converter was
    // asked.
    EXPECT_EQ(cache.Convert<Mood>("Angry"), Mood::Calm);
}

TEST(TypeConverterCache, AConverterOfTheWrongTypeIsReported) {
    TypeConverterCache cache;
    // Registering the mismatched converter is accepted; the wrong type surfaces only when a cell
    // is converted.
    cache.AddConverter<int>(std::make_shared<FixedConverter<std::string>>("seven"));
    EXPECT_THROW(cache.Convert<int>("1"), engine::InvalidOperationException);
}

TEST(TypeConverterCache, CompositeConvertersAreKeptFallbacksAreNot) {
    TypeConverterCache cache;
    // Holding this pointer keeps the first converter alive, so the equality below means the same
    // object and not a reused address.
    const auto list = cache.GetConverter<std::vector<Mood>>();
    EXPECT_EQ(cache.GetConverter<std::vector<Mood>>(), list);
    EXPECT_EQ(cache.GetConverter<Mood>(), cache.GetConverter<Mood>());

    // The JSON fallback is not stored, so a later registration still takes over.
    struct Plain {
        int a = 0;
    };
    // Converting before registering is the point: a stored fallback would still be in the way
    // afterwards. "x" is not valid JSON, hence the format error.
    EXPECT_THROW(cache.Convert<Plain>("x"), engine::FormatException);
    cache.AddConverter<Plain>(std::make_shared<FixedConverter<Plain>>(Plain{4}));
    EXPECT_EQ(cache.Convert<Plain>("x")->a, 4);
}

TEST(TypeConverterCache, ResetForgetsRegistrationsAndKeepsDefaults) {
    TypeConverterCache cache;
    cache.AddConverter<int>(std::make_shared<FixedConverter<int>>(7));
    cache.Reset();
    // The built-in int rule is back, giving 1 and not the fixed 7.
    EXPECT_EQ(cache.Convert<int>("1"), 1);
}

TEST(TypeConverterCache, MissingTypeOrConverterIsAnArgumentError) {
    TypeConverterCache cache;
    try {
        // ParamName tells the two failures apart: here the key is empty and the converter valid,
        // below it is the reverse.
        cache.AddConverter(engine::TypeKey(), std::make_shared<FixedConverter<int>>(1));
        FAIL() << "no error";
    } catch (const engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }
    try {
        cache.AddConverter<int>(nullptr);
        FAIL() << "no error";
    } catch (const engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "typeConverter");
    }
}

TEST(TypeConverterCache, ConcurrentNestedLookupsAgreeOnOneConverter) {
    using Nested = std::vector<std::map<std::string, std::vector<int>>>;
    constexpr int threads = 8;
    // Rounds on fresh registries, so the threads race on building the same composite converters.
    for (int round = 0; round < 20; ++round) {
        TypeConverterCache cache;
        // Sized up front so that each thread writes only its own slot, with no lock and no
        // reallocation.
        std::vector<std::shared_ptr<const ITypeConverter>> seen(threads);
        std::vector<std::optional<Nested>> values(threads);
        // Holds every worker until all eight have arrived, so the lookups start as close together
        // as possible.
        std::latch start(threads);
        std::vector<std::thread> workers;
        for (int i = 0; i < threads; ++i) {
            // The index is captured by value since the loop changes it; the rest is by reference
            // and outlives the workers, which are joined below.
            workers.emplace_back([&, i] {
                start.arrive_and_wait();
                seen[i] = cache.GetConverter<Nested>();
                // A semicolon-free cell: a list of one map whose values are lists of one int.
                values[i] = cache.Convert<Nested>("a:1");
            });
        }
        for (auto& worker : workers) worker.join();
        for (int i = 0; i < threads; ++i) {
            EXPECT_EQ(seen[i], seen[0]) << "thread " << i;
            // Stops the test before an empty optional is dereferenced on the next line.
            ASSERT_TRUE(values[i]);
            EXPECT_EQ(*values[i], (Nested{{{"a", {1}}}}));
        }
        EXPECT_EQ(cache.GetConverter<Nested>(), seen[0]);
    }
}

TEST(CsvHelperConversion, RegistrationsGoToTheSharedRegistry) {
    // The registry behind CsvHelper outlives this test, so the guard puts global state back even
    // if an assertion fails.
    testkit::GlobalsGuard globals;
    // By default the semicolon does not separate list items, so "a;b" stays one string until the
    // converter below is registered.
    EXPECT_EQ(CsvHelper::ConvertFromString<std::vector<std::string>>("a;b"), (std::vector<std::string>{"a;b"}));
    CsvHelper::RegisterTypeConverter<std::vector<std::string>>(std::make_shared<ListGenericConverter<std::string>>(
        ";", CsvHelper::GetTypeConverterCache().GetConverter<std::string>()));
    EXPECT_EQ(CsvHelper::ConvertFromString<std::vector<std::string>>("a;b"), (std::vector<std::string>{"a", "b"}));
    CsvHelper::ResetTypeConverterCache();
    EXPECT_EQ(CsvHelper::ConvertFromString<std::vector<std::string>>("a;b"), (std::vector<std::string>{"a;b"}));
}

} // namespace
} // namespace datatables::tests
