/*
 * Pins down when the lazy zips stop, when they touch their sources, how long they hold them and
 * who owns them. Plain vectors show the elements produced, while CountingSource and its
 * SourceReads expose the order and number of reads, which the elements alone cannot show. Each
 * call of Collect runs one full enumeration, so two calls on the same sequence mean two passes
 * over its sources.
 */
#include "foundation/extensions/IterTools.h"

#include "engine/core/Exceptions.h"
#include "foundation/tests/CountingSource.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace foundation {
namespace {

using testing::CountingSource;
using testing::SourceReads;

using testing::Collect;

using Pairs = std::vector<std::pair<int, char>>;

// Lazy results plug into std::views like any other view.
static_assert(std::ranges::view<LazySequence<int>>);
static_assert(std::ranges::input_range<LazySequence<int>>);

TEST(IterToolsTests, ZipStopsAtTheShorterSource) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<char> letters{'a', 'b'};
    EXPECT_EQ(Collect(IterTools::Zip(numbers, letters)), (Pairs{{1, 'a'}, {2, 'b'}}));
    // With the arguments swapped, the shorter source comes first and the result still has two
    // pairs.
    EXPECT_EQ(Collect(IterTools::Zip(letters, numbers)),
              (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 2}}));
    EXPECT_TRUE(Collect(IterTools::Zip(std::vector<int>{}, letters)).empty());

    const auto sums = IterTools::Zip(numbers, letters, [](int n, char c) { return n + c; });
    // Adding a char to an int gives an int, so the zip's element type comes from the function and
    // not from the sources.
    EXPECT_EQ(Collect(sums), (std::vector<int>{'a' + 1, 'b' + 2}));
}

TEST(IterToolsTests, ZipOfThreeStopsWhenAnySourceEnds) {
    const std::vector<int> a{1, 2, 3, 4};
    const std::vector<int> b{10, 20, 30};
    const std::vector<int> c{100, 200, 300, 400};
    const auto sum = [](int x, int y, int z) { return x + y + z; };
    // The three-element source stands second here and third in the next check. The sums are
    // 1+10+100, 2+20+200 and 3+30+300, and the fourth elements of the others are never combined.
    EXPECT_EQ(Collect(IterTools::Zip(a, b, c, sum)), (std::vector<int>{111, 222, 333}));
    EXPECT_EQ(Collect(IterTools::Zip(a, c, b, sum)), (std::vector<int>{111, 222, 333}));
}

TEST(IterToolsTests, StrictZipFailsAfterThePairsOfTheShorterSource) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<char> letters{'a', 'b'};
    // The mismatch must be noticed whichever side is longer, so both argument orders are tried.
    for (bool numbersFirst : {true, false}) {
        // Declared outside the try so that the pairs delivered before the throw can still be
        // inspected.
        Pairs produced;
        try {
            if (numbersFirst) {
                for (const auto& pair : IterTools::StrictZip(numbers, letters)) produced.push_back(pair);
            } else {
                // The swapped zip yields letter first; turning the pair round lets both orders
                // share one expectation.
                for (const auto& [c, n] : IterTools::StrictZip(letters, numbers)) produced.push_back({n, c});
            }
            ADD_FAILURE() << "no failure";
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "The number of items is different");
        }
        EXPECT_EQ(produced, (Pairs{{1, 'a'}, {2, 'b'}}));
    }
}

TEST(IterToolsTests, StrictZipOfEqualLengthsEndsNormally) {
    EXPECT_TRUE(Collect(IterTools::StrictZip(std::vector<int>{}, std::vector<char>{})).empty());
    const auto joined = IterTools::StrictZip(std::vector<std::string>{"k1", "k2"},
                                             std::vector<std::string>{"v1", "v2"},
                                             [](const std::string& k, const std::string& v) {
                                                 return k + "=" + v;
                                             });
    EXPECT_EQ(Collect(joined), (std::vector<std::string>{"k1=v1", "k2=v2"}));
}

TEST(IterToolsTests, NothingIsReadBeforeTheFirstStep) {
    SourceReads firstReads, secondReads;
    const CountingSource first({1, 2}, firstReads);
    const CountingSource second({10, 20, 30}, secondReads);

    const auto zipped = IterTools::Zip(first, second);
    const auto strict = IterTools::StrictZip(first, second);
    // The same source may be passed twice; each use would count as its own start.
    const auto three = IterTools::Zip(first, second, second, [](int a, int, int) { return a; });
    EXPECT_EQ(firstReads.begins, 0);
    EXPECT_EQ(secondReads.begins, 0);

    auto it = zipped.begin();
    EXPECT_EQ(*it, (std::pair<int, int>{1, 10}));
    // Only zipped has been started, so one start is counted for each source even though three
    // sequences were built from them.
    EXPECT_EQ(firstReads.begins, 1);
    EXPECT_EQ(secondReads.begins, 1);
}

TEST(IterToolsTests, ZipDoesNotStepTheSecondSourceOnceTheFirstHasEnded) {
    SourceReads firstReads, secondReads;
    const CountingSource first({1, 2}, firstReads);
    const CountingSource second({10, 20, 30}, secondReads);
    EXPECT_EQ(Collect(IterTools::Zip(first, second)),
              (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
    EXPECT_EQ(firstReads.steps, 2);  // to 2, then to the end
    EXPECT_EQ(secondReads.steps, 1); // to 20 only, never on to 30

    SourceReads emptyReads, otherReads;
    const CountingSource empty({}, emptyReads);
    const CountingSource other({1}, otherReads);
    // An empty first source settles the result, so the second is not even begun.
    EXPECT_TRUE(Collect(IterTools::Zip(empty, other)).empty());
    EXPECT_EQ(otherReads.begins, 0);
}

TEST(IterToolsTests, ZipOfThreeStepsInOrderAndStopsAtTheFirstEnded) {
    SourceReads aReads, bReads, cReads;
    const CountingSource a({1, 2, 3}, aReads);
    const CountingSource b({1}, bReads);
    const CountingSource c({1, 2, 3}, cReads);
    const auto sums = IterTools::Zip(a, b, c, [](int x, int y, int z) { return x + y + z; });
    EXPECT_EQ(Collect(sums), (std::vector<int>{3}));
    // After the sum 1+1+1, a steps to 2, then b steps to its end. The zip stops there, which is
    // why c has no step.
    EXPECT_EQ(aReads.steps, 1);
    EXPECT_EQ(bReads.steps, 1);
    EXPECT_EQ(cReads.steps, 0);
}

TEST(IterToolsTests, EachEnumerationStartsAgainAndReleasesItsSources) {
    SourceReads firstReads, secondReads;
    const CountingSource first({1, 2, 3}, firstReads);
    const CountingSource second({4, 5, 6}, secondReads);
    const auto zipped = IterTools::Zip(first, second, [](int a, int b) { return a * b; });

    EXPECT_EQ(Collect(zipped), (std::vector<int>{4, 10, 18}));
    EXPECT_EQ(Collect(zipped), (std::vector<int>{4, 10, 18}));
    // The two Collect calls each began the source anew; nothing is cached between them.
    EXPECT_EQ(firstReads.begins, 2);
    EXPECT_EQ(firstReads.live, 0);
    EXPECT_EQ(secondReads.live, 0);

    {
        // Leaving the block destroys an enumeration that never reached its end, which must free
        // the source iterators just as a finished one does.
        auto it = zipped.begin(); // abandoned after the first element
        EXPECT_EQ(*it, 4);
        EXPECT_GT(firstReads.live, 0);
        EXPECT_GT(secondReads.live, 0);
    }
    EXPECT_EQ(firstReads.live, 0);
    EXPECT_EQ(secondReads.live, 0);

    // A failed strict enumeration lets its sources go before the failure reaches the caller.
    const CountingSource shorter({1}, secondReads);
    // The source shorter reports into secondReads too, so the two counters below cover both sides.
    // The failure comes when it ends after one element while first still has 2 to give.
    EXPECT_THROW(Collect(IterTools::StrictZip(first, shorter)), engine::InvalidOperationException);
    EXPECT_EQ(firstReads.live, 0);
    EXPECT_EQ(secondReads.live, 0);
}

auto OwnedZip() {
    // The rvalue sources are moved into the sequence and outlive this function.
    return IterTools::Zip(std::vector<int>{1, 2}, std::vector<std::string>{"one", "two"});
}

TEST(IterToolsTests, RvalueSourcesAreOwnedAndLazyResultsCompose) {
    const auto owned = OwnedZip();
    EXPECT_EQ(Collect(owned), (std::vector<std::pair<int, std::string>>{{1, "one"}, {2, "two"}}));

    // A lazy sequence serves as a source of another zip. It has two pairs against three letters,
    // so 'z' is left over.
    const auto nested = IterTools::Zip(owned, std::vector<char>{'x', 'y', 'z'},
                                       [](const auto& pair, char c) { return pair.second + c; });
    EXPECT_EQ(Collect(nested), (std::vector<std::string>{"onex", "twoy"}));

    std::vector<int> firstKeys;
    // Taking one element abandons the enumeration early, which works because the sequence is a
    // view.
    for (const auto& pair : owned | std::views::take(1)) firstKeys.push_back(pair.first);
    EXPECT_EQ(firstKeys, std::vector<int>{1});
}

} // namespace
} // namespace foundation
