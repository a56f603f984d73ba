/*
 * Checks the helpers that copy a map, get or add a value, and dequeue with a fallback, each
 * against more than one container type. The get-or-add checks sit in one template run for an
 * unordered and an ordered map, where a call counter shows when the value function ran.
 */
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/DictionaryExtension.h"
#include "foundation/extensions/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <queue>
#include <string>
#include <unordered_map>

namespace foundation {
namespace {

TEST(DictionaryExtensionTests, CopyIsIndependentAndAbsentGivesEmpty) {
    std::unordered_map<std::string, int> source{{"a", 1}, {"b", 2}};
    auto copy = DictionaryExtension::Copy(source);
    // One overwrite and one new key: a copy that shared storage would show 10 or a third entry.
    source["a"] = 10;
    source["c"] = 3;
    EXPECT_EQ(copy, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}}));

    const std::map<int, std::string> ordered{{2, "two"}, {1, "one"}};
    EXPECT_EQ(DictionaryExtension::Copy(&ordered), ordered);

    const std::map<int, std::string>* none = nullptr;
    EXPECT_TRUE(DictionaryExtension::Copy(none).empty());
    // A pointer to a non-const map is a different argument type from the one above, and it must
    // also give an empty map.
    std::unordered_map<std::string, int>* mutableNone = nullptr;
    EXPECT_TRUE(DictionaryExtension::Copy(mutableNone).empty());
}

template <class Map>
void ExpectGetOrAddCallsOnce() {
    Map dictionary;
    int calls = 0;
    const auto make = [&] {
        ++calls;
        return std::string("made");
    };
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, 1, make), "made");
    // Key 1 is stored by now, so make must not run again and calls stays at 1.
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, 1, make), "made");
    EXPECT_EQ(calls, 1);

    dictionary.emplace(2, "present");
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(dictionary, 2, make), "present");
    EXPECT_EQ(calls, 1);

    // The result is the stored value itself.
    DictionaryExtensions::GetOrAdd(dictionary, 1, make) = "changed";
    EXPECT_EQ(dictionary.at(1), "changed");
    // Keys 1 and 2 only: neither the repeated calls nor the assignment added an entry.
    EXPECT_EQ(dictionary.size(), 2u);
}

TEST(DictionaryExtensionsTests, GetOrAddCallsTheValueFunctionOnlyForAnAbsentKey) {
    ExpectGetOrAddCallsOnce<std::unordered_map<int, std::string>>();
    ExpectGetOrAddCallsOnce<std::map<int, std::string>>();
}

TEST(CollectionExtensionsTests, DequeueOrDefaultTakesTheHeadOrGivesDefault) {
    std::queue<std::string> queue;
    queue.push("first");
    queue.push("second");
    EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue), "first");
    EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue), "second");
    // front() and pop() on an empty std::queue are undefined, so the helper has to test for
    // emptiness before touching the head.
    EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue), "");
    EXPECT_TRUE(queue.empty());

    std::deque<int> deque{4, 5};
    EXPECT_EQ(CollectionExtensions::DequeueOrDefault(deque), 4);
    EXPECT_EQ(deque, std::deque<int>{5});
    deque.clear();
    EXPECT_EQ(CollectionExtensions::DequeueOrDefault(deque), 0);
    EXPECT_TRUE(deque.empty());
}

} // namespace
} // namespace foundation
