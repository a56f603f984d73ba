/*
 * Covers helpers over sequences and lists: lazy shuffles and random picks, insertion and lookup,
 * for-each over values and tuples, splitting and snapshots. The random tests reseed the
 * process-wide generator, so an expected value comes from replaying the same seed, through another
 * helper or through a private generator. CountingSource shows laziness and the release of
 * iterators where the results cannot.
 */
#include "foundation/extensions/EnumerableExtension.h"
#include "foundation/extensions/IterTools.h"
#include "foundation/extensions/ListExtension.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/extensions/TupleExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "foundation/tests/CountingSource.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation {
namespace {

using testing::CountingSource;
using testing::SourceReads;

using testing::Collect;

// Takes the items by value, so the caller keeps its own order. Comparing sorted copies shows that
// two lists hold the same items, repeats included.
template <class T>
std::vector<T> Sorted(std::vector<T> items) {
    std::sort(items.begin(), items.end());
    return items;
}

class RandomTests : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 1234;
    // SetUp runs after the members are built, so globals exists before the shared generator is
    // changed.
    void SetUp() override { engine::Random::ResetShared(kSeed); }
    testkit::GlobalsGuard globals;
    // True when nothing has been drawn from the shared generator since SetUp.
    static bool SharedUntouched() {
        // Compares the next shared number with the first one of a new generator of the same seed.
        // The check itself draws from the shared generator, so a test has to reseed before it
        // relies on the sequence or asks again.
        engine::Random fresh(kSeed);
        return engine::Random::Shared().NextU64() == fresh.NextU64();
    }
};

using ShuffleTests = RandomTests;

TEST_F(ShuffleTests, ShuffleIsLazyAndGivesAPermutation) {
    SourceReads reads;
    const CountingSource source({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, reads);
    const auto shuffled = ListExtension::ShuffleSource(source);
    EXPECT_EQ(reads.begins, 0);

    const auto order = Collect(shuffled);
    EXPECT_EQ(Sorted(order), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // One enumeration of the shuffle reads the source in a single pass.
    EXPECT_EQ(reads.begins, 1);
    EXPECT_EQ(reads.live, 0);
}

TEST_F(ShuffleTests, EachEnumerationDrawsANewOrder) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const auto shuffled = ListExtension::ShuffleSource(source);
    EXPECT_TRUE(SharedUntouched());

    // The check above has used up a number, so the sequence must be restarted here.
    engine::Random::ResetShared(kSeed);
    const auto first = Collect(shuffled);
    const auto second = Collect(shuffled);
    // The second pass goes on from where the first left the generator, hence the different order.
    EXPECT_NE(first, second);
    EXPECT_EQ(Sorted(second), source);

    // The same seed gives the same orders again.
    engine::Random::ResetShared(kSeed);
    EXPECT_EQ(Collect(shuffled), first);
    // This matches only because it follows the first pass after the reseed, as it did before.
    EXPECT_EQ(Collect(shuffled), second);
}

TEST_F(ShuffleTests, PickRandomCountTakesFromTheShuffle) {
    const std::vector<std::string> source{"a", "b", "c", "d"};

    // Zero and negative counts both give an empty result, and neither may use up a random number.
    for (int count : {0, -3}) {
        EXPECT_TRUE(Collect(ListExtension::PickRandom(source, count)).empty()) << count;
    }
    EXPECT_TRUE(SharedUntouched());

    engine::Random::ResetShared(kSeed);
    const auto shuffled = Collect(ListExtension::ShuffleSource(source));
    // With the seed restored, the pick meets the same draws as the full shuffle, so two picks must
    // be the shuffle's first two elements.
    engine::Random::ResetShared(kSeed);
    const auto two = Collect(ListExtension::PickRandom(source, 2));
    EXPECT_EQ(two, (std::vector<std::string>{shuffled[0], shuffled[1]}));

    // Asking for 10 out of 4 gives all four and does not fail. The order is not checked, so no
    // reseed is needed.
    const auto all = Collect(ListExtension::PickRandom(source, 10));
    EXPECT_EQ(Sorted(all), source);
}

TEST_F(ShuffleTests, PickRandomIsTheSingleElementOfPickRandomOne) {
    const std::vector<int> source{5, 6, 7, 8, 9};
    engine::Random::ResetShared(kSeed);
    const auto one = Collect(ListExtension::PickRandom(source, 1));
    ASSERT_EQ(one.size(), 1u);
    // Replaying the seed lets the single pick be compared with the one-element sequence.
    engine::Random::ResetShared(kSeed);
    EXPECT_EQ(ListExtension::PickRandom(source), one[0]);

    // With nothing to pick, the single form throws, while the counted form can simply be empty.
    EXPECT_THROW(ListExtension::PickRandom(std::vector<int>{}), engine::InvalidOperationException);
}

TEST_F(RandomTests, RandomElementUsesTheSharedRangeDraw) {
    const std::vector<std::string> list{"a", "b", "c", "d", "e", "f", "g"};
    // Twenty seeds make it unlikely that another way of drawing would agree by chance.
    for (int i = 0; i < 20; ++i) {
        engine::Random::ResetShared(kSeed + static_cast<std::uint64_t>(i));
        engine::Random expected(kSeed + static_cast<std::uint64_t>(i));
        // The expected index comes from a private generator with the same seed, where 7 is the
        // size of the list. The helper has to make the same range draw for the two to agree.
        EXPECT_EQ(ListExtension::RandomElement(list), list[expected.Range(0, 7)]);
    }

    std::vector<int> empty;
    // An empty list offers no index to draw, and the exception names "index" rather than the list.
    try {
        ListExtension::RandomElement(empty);
        ADD_FAILURE() << "no failure";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "index");
    }
}

TEST(ListExtensionTests, TryInsertInsertsInsideTheListElseAppends) {
    struct Case {
        int index;
        std::vector<std::string> expected;
    };
    // In a list of two, 0 and 1 lie inside. Index 2 equals the size, where inserting and appending
    // are the same thing, while -1 and 99 lie outside and append instead of failing.
    const Case cases[] = {
        {0, {"x", "a", "b"}},
        {1, {"a", "x", "b"}},
        {2, {"a", "b", "x"}},
        {-1, {"a", "b", "x"}},
        {99, {"a", "b", "x"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> list{"a", "b"};
        ListExtension::TryInsert(list, std::string("x"), c.index);
        EXPECT_EQ(list, c.expected) << c.index;

        // std::list has no access by index, so the position has to be reached by moving an
        // iterator. The value is a string literal here, which must convert to the element type.
        std::list<std::string> linked{"a", "b"};
        ListExtension::TryInsert(linked, "x", c.index);
        EXPECT_EQ(std::vector<std::string>(linked.begin(), linked.end()), c.expected) << c.index;
    }
    std::vector<int> empty;
    ListExtension::TryInsert(empty, 7, 0);
    EXPECT_EQ(empty, std::vector<int>{7});
}

TEST(ListExtensionTests, TryGetItemGivesTheFirstMatchAndItsIndex) {
    const std::vector<int> source{5, 7, 9, 9};
    int item = -1;
    int index = -1;
    EXPECT_TRUE(ListExtension::TryGetItem(source, [](int x) { return x == 9; }, item, index));
    EXPECT_EQ(item, 9);
    // The value 9 stands at 2 and 3, and the first one wins.
    EXPECT_EQ(index, 2);

    item = 42;
    // A miss overwrites both outputs: item becomes the default and index the number of elements
    // looked at, 4 here and not -1. Callers must go by the returned bool.
    EXPECT_FALSE(ListExtension::TryGetItem(source, [](int x) { return x == 4; }, item, index));
    EXPECT_EQ(item, 0);
    EXPECT_EQ(index, 4);

    std::string text = "left";
    EXPECT_FALSE(ListExtension::TryGetItem(std::vector<std::string>{}, [](const std::string&) { return true; },
                                           text, index));
    EXPECT_EQ(text, "");
    EXPECT_EQ(index, 0);
}

TEST(ListExtensionTests, TryGetItemRejectsAnAbsentPredicate) {
    const std::vector<int> source{1};
    int item = 0;
    int index = 0;
    // Both an empty std::function and a null function pointer can be passed as a predicate.
    // Calling the first would throw a different exception and calling the second is undefined, so
    // they have to be rejected before use.
    const std::function<bool(int)> none;
    bool (*nullPointer)(int) = nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0) {
                ListExtension::TryGetItem(source, none, item, index);
            } else {
                ListExtension::TryGetItem(source, nullPointer, item, index);
            }
            ADD_FAILURE() << "no failure, attempt " << attempt;
        } catch (const engine::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "predicate");
        }
    }
}

TEST(ListExtensionsTests, FirstIndexAndForEach) {
    const std::vector<int> list{3, 4, 5, 6};
    const auto even = [](int x) { return x % 2 == 0; };
    EXPECT_EQ(ListExtensions::FirstIndex(list, even), 1);
    // Unlike TryGetItem, which leaves the length of the source, a miss here gives -1, for an empty
    // list as well.
    EXPECT_EQ(ListExtensions::FirstIndex(list, [](int x) { return x > 10; }), -1);
    EXPECT_EQ(ListExtensions::FirstIndex(std::vector<int>{}, even), -1);

    std::vector<int> seen;
    ListExtensions::ForEach(list, [&](int x) { seen.push_back(x); });
    EXPECT_EQ(seen, list);
}

TEST(EnumerableExtensionTests, ForEachFailureReachesTheCallerAfterTheSourceIsReleased) {
    SourceReads reads;
    const CountingSource source({1, 2, 3, 4}, reads);
    // A lazy zip holds iterators of its sources for as long as its enumeration runs.
    const auto lazy = IterTools::Zip(source, source, [](int a, int) { return a; });
    std::vector<int> seen;
    // No real count is -1, so the checks below fail if the action or the handler never ran.
    int liveDuringAction = -1;
    int liveWhenCaught = -1;
    try {
        EnumerableExtension::ForEach(lazy, [&](int x) {
            seen.push_back(x);
            liveDuringAction = reads.live;
            // Throwing on the second of four elements stops the enumeration while the zip still
            // holds its source iterators.
            if (seen.size() == 2) throw std::runtime_error("stop");
        });
    } catch (const std::runtime_error&) {
        // Unwinding has finished by now. The sequence and its source still exist, so a count of 0
        // means that only the enumeration held iterators.
        liveWhenCaught = reads.live;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_GT(liveDuringAction, 0);
    EXPECT_EQ(liveWhenCaught, 0);

    SourceReads directReads;
    const CountingSource direct({1, 2, 3}, directReads);
    EXPECT_THROW(EnumerableExtension::ForEach(direct, [](int) { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(directReads.live, 0);
    // The action throws on the first element, before the iterator is moved on.
    EXPECT_EQ(directReads.steps, 0);
}

TEST(EnumerableExtensionTests, SplitKeepsOrderOnBothSides) {
    const auto even = [](int x) { return x % 2 == 0; };
    // The elements that match come first in the result and the rest second.
    const auto [matching, others] = EnumerableExtension::Split(std::vector<int>{1, 2, 3, 4}, even);
    EXPECT_EQ(matching, (std::vector<int>{2, 4}));
    EXPECT_EQ(others, (std::vector<int>{1, 3}));

    const auto [none, rest] = EnumerableExtension::Split(std::vector<int>{}, even);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(rest.empty());
}

TEST(EnumerableExtensionTests, ToReadOnlyCollectionIsASnapshot) {
    std::vector<std::string> source{"a", "b"};
    const auto snapshot = EnumerableExtension::ToReadOnlyCollection(source);
    // An append and an overwrite: something that only referred to the source would show three
    // elements or "changed".
    source.push_back("c");
    source[0] = "changed";
    ASSERT_EQ(snapshot.size(), 2u);
    EXPECT_EQ(snapshot[0], "a");
    EXPECT_EQ(std::vector<std::string>(snapshot.begin(), snapshot.end()),
              (std::vector<std::string>{"a", "b"}));

    // The zip and its vectors are temporaries, so the collection must hold the sums 1+3 and 2+4
    // itself.
    const auto fromLazy = EnumerableExtension::ToReadOnlyCollection(
        IterTools::Zip(std::vector<int>{1, 2}, std::vector<int>{3, 4}, std::plus<>()));
    EXPECT_EQ(std::vector<int>(fromLazy.begin(), fromLazy.end()), (std::vector<int>{4, 6}));
}

TEST(TupleExtensionsTests, ForEachUnpacksEachPairInOrder) {
    const std::vector<std::string> keys{"LD-Coins", "LD-Level"};
    const std::vector<std::string> texts{"{\"v\":1}", "{\"v\":2}"};
    std::vector<std::string> written;
    // Each pair is spread over the two parameters, so the callback never sees a pair.
    TupleExtensions::ForEach(IterTools::Zip(keys, texts), [&](const std::string& key, const std::string& text) {
        written.push_back(key + " " + text);
    });
    EXPECT_EQ(written, (std::vector<std::string>{"LD-Coins {\"v\":1}", "LD-Level {\"v\":2}"}));

    // A std::tuple unpacks the same way as a pair. The list still holds the two earlier lines, so
    // only its last entry is checked.
    std::vector<std::tuple<int, char>> tuples{{1, 'a'}};
    TupleExtensions::ForEach(tuples, [&](int n, char c) { written.push_back(std::to_string(n) + c); });
    EXPECT_EQ(written.back(), "1a");
}

} // namespace
} // namespace foundation
