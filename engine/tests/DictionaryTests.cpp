/*
 * Checks where Dictionary puts its elements, what it throws and what state a failed operation
 * leaves behind. Elements are treated as sitting in a row of slots: removal leaves a gap, the gap
 * freed last is filled first, and enumeration walks the slots from front to back. KeysOf turns
 * that walk into a vector, so a single comparison checks both the content and the order. Fragile
 * and CopyFails are values that throw on demand, to interrupt an insertion or a copy part-way.
 * Each test builds its own dictionaries, so the tests share no state and can run in any order.
 */
#include "engine/collections/Dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Copies the keys in enumeration order, so a result can be compared directly with a list of
// expected slots. Only K and V are deduced, so a dictionary with a hash of its own, such as one
// using OpaqueHash, does not match this parameter.
template <class K, class V>
std::vector<K> KeysOf(const Dictionary<K, V>& dictionary) {
    std::vector<K> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return keys;
}

using Strings = std::vector<std::string>;

TEST(DictionaryTests, RemovedSlotIsReusedByTheNextInsertion) {
    Dictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    // Frees slot 1 of 0 to 2. The next insertion has to land there, between a and c; appending it
    // would give a, c, d.
    EXPECT_TRUE(dictionary.Remove("b"));
    dictionary.Add("d", 4);
    EXPECT_EQ(KeysOf(dictionary), (Strings{"a", "d", "c"}));
    EXPECT_EQ(dictionary.At("d"), 4);
}

TEST(DictionaryTests, FreedSlotsAreFilledMostRecentlyFreedFirst) {
    Dictionary<std::string, int> dictionary{{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}};
    // The removals free slots 1, 3 and 0 in that order, so the insertions below receive 0, 3 and
    // 1, and the fourth opens slot 5. Add, operator[] and Set all have to draw on the same free
    // list.
    dictionary.Remove("b");
    dictionary.Remove("d");
    dictionary.Remove("a");
    EXPECT_EQ(KeysOf(dictionary), (Strings{"c", "e"}));
    dictionary.Add("x", 10);  // into a's slot
    dictionary.Add("y", 11);  // into d's slot
    dictionary["z"] = 12;     // into b's slot
    dictionary.Set("w", 13);  // free list used up: at the end
    EXPECT_EQ(KeysOf(dictionary), (Strings{"x", "z", "c", "y", "e", "w"}));
    EXPECT_EQ(dictionary.Count(), 6u);

    // Re-adding a removed key takes the freed slot, not the old position.
    dictionary.Remove("c");
    // Slot 2 was freed first and slot 0 second, so c comes back at the front and slot 2 stays a
    // gap that enumeration skips.
    dictionary.Remove("x");
    dictionary.Add("c", 2);
    EXPECT_EQ(KeysOf(dictionary), (Strings{"c", "z", "y", "e", "w"}));

    // Clear starts over: slots from the front, no free list.
    dictionary.Remove("e");
    // Slots 2 and 4 are free here, 4 most recently. A free list that outlived Clear would put p in
    // slot 4 and q in slot 2, and q would be listed first.
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0u);
    dictionary.Add("p", 1);
    dictionary.Add("q", 2);
    EXPECT_EQ(KeysOf(dictionary), (Strings{"p", "q"}));
}

// The order against a plain model of the slot array, over many inserts and removes that also
// cross several growths of the buckets.
TEST(DictionaryTests, OrderMatchesTheSlotModelAcrossGrowth) {
    Dictionary<int, int> dictionary;
    // The model: an empty optional is a gap, freed is a stack of gap indices, and where maps each
    // live key to its slot. All three have to change together with the dictionary.
    std::vector<std::optional<int>> slots;
    std::vector<std::size_t> freed;
    std::map<int, std::size_t> where;
    // A fixed seed makes each run repeat the same sequence, so a failure can be reproduced. The
    // arithmetic is unsigned and wraps by definition.
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int step = 0; step < 4000; ++step) {
        // Keys stay below 300 while there are 4000 steps, so keys recur and both refused additions
        // and removals of present keys occur.
        const int key = static_cast<int>(next() % 300);
        if (next() % 3 == 0) {
            const bool had = where.count(key) != 0;
            ASSERT_EQ(dictionary.Remove(key), had);
            if (had) {
                // The slot has to be read before the key is erased from where; afterwards
                // where[key] would insert the key again with slot 0.
                slots[where[key]].reset();
                freed.push_back(where[key]);
                where.erase(key);
            }
        } else if (dictionary.TryAdd(key, key * 2)) {
            // TryAdd reported an insertion, so the model must not know the key yet. When it
            // returns false the model stays as it is, and the comparison at the end would show a
            // wrong refusal.
            ASSERT_EQ(where.count(key), 0u);
            std::size_t slot;
            if (!freed.empty()) {
                // Taking from the back gives the gap freed last, which is the reuse order the
                // dictionary is held to.
                slot = freed.back();
                freed.pop_back();
            } else {
                slot = slots.size();
                slots.emplace_back();
            }
            slots[slot] = key;
            where[key] = slot;
        }
    }
    std::vector<int> expected;
    for (const auto& slot : slots) {
        if (slot) expected.push_back(*slot);
    }
    EXPECT_EQ(KeysOf(dictionary), expected);
    EXPECT_EQ(dictionary.Count(), where.size());
    for (const auto& [key, slot] : where) EXPECT_EQ(dictionary.At(key), key * 2);
}

TEST(DictionaryTests, LookupsAndUpdates) {
    Dictionary<std::string, int> dictionary;
    EXPECT_FALSE(dictionary.Remove("none"));
    EXPECT_FALSE(dictionary.ContainsKey("none"));
    EXPECT_TRUE(dictionary.TryAdd("coins", 5));
    // The refused value 9 must not replace 5. Set then overwrites with 7, and += 1 through
    // operator[] makes the 8 read below.
    EXPECT_FALSE(dictionary.TryAdd("coins", 9));
    EXPECT_EQ(dictionary.At("coins"), 5);
    dictionary.Set("coins", 7);
    dictionary["coins"] += 1;
    EXPECT_EQ(dictionary["gems"], 0);  // inserted with a default value
    int value = -1;
    EXPECT_TRUE(dictionary.TryGetValue("coins", value));
    EXPECT_EQ(value, 8);
    // A miss returns false and leaves the output argument untouched, so value still holds 8 from
    // the hit before it.
    EXPECT_FALSE(dictionary.TryGetValue("stars", value));
    EXPECT_EQ(value, 8);
    ASSERT_NE(dictionary.Find("gems"), nullptr);
    EXPECT_EQ(dictionary.Find("stars"), nullptr);

    // begin and end come from two separate Keys() calls, so iterators of different views over one
    // dictionary have to be comparable.
    std::vector<std::string> keys(dictionary.Keys().begin(), dictionary.Keys().end());
    EXPECT_EQ(keys, (Strings{"coins", "gems"}));
    // Values() of a non-const dictionary gives references into the storage: 8 and 0 become 80 and
    // 0. The loop after it uses std::as_const to go through the const overload.
    for (int& v : dictionary.Values()) v *= 10;
    std::vector<int> values;
    for (int v : std::as_const(dictionary).Values()) values.push_back(v);
    EXPECT_EQ(values, (std::vector<int>{80, 0}));
}

enum class Currency { Coins, Gems };
// Describes the enumerators to Boost, which makes their names available at run time. The error
// text expected for this key type says Gems and not a number.
BOOST_DESCRIBE_ENUM(Currency, Coins, Gems)

struct Opaque {
    int id;
    bool operator==(const Opaque&) const = default;
};
// Supplies the hash that Opaque lacks. Together with the defaulted equality this is enough for a
// key, while the type still has no text form for error messages.
struct OpaqueHash {
    std::size_t operator()(const Opaque& o) const { return std::hash<int>()(o.id); }
};

TEST(DictionaryTests, ErrorTextsNameTheKeyWhenItHasAText) {
    // Runs the action and returns the exception's type name and text as one string. An action that
    // returns normally yields "no exception", so a missing throw shows up as a plain text
    // mismatch.
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const Exception& e) {
            return std::string(e.TypeName()) + ": " + e.what();
        }
        return std::string("no exception");
    };
    Dictionary<std::string, int> byName{{"a", 1}};
    EXPECT_EQ(message([&] { byName.Add("a", 2); }),
              "ArgumentException: An item with the same key has already been added. Key: a");
    EXPECT_EQ(message([&] { byName.At("b"); }),
              "KeyNotFoundException: The given key 'b' was not present in the dictionary.");

    Dictionary<int, int> byNumber{{42, 1}};
    EXPECT_EQ(message([&] { byNumber.Add(42, 2); }),
              "ArgumentException: An item with the same key has already been added. Key: 42");

    Dictionary<Currency, int> byEnum{{Currency::Gems, 1}};
    EXPECT_EQ(message([&] { byEnum.Add(Currency::Gems, 2); }),
              "ArgumentException: An item with the same key has already been added. Key: Gems");

    Dictionary<Opaque, int, OpaqueHash> byOpaque{{Opaque{1}, 1}};
    EXPECT_EQ(message([&] { byOpaque.Add(Opaque{1}, 2); }),
              "ArgumentException: An item with the same key has already been added.");
    // Without a text form the message drops the quoted key altogether and does not print a
    // placeholder.
    EXPECT_EQ(message([&] { byOpaque.At(Opaque{2}); }),
              "KeyNotFoundException: The given key was not present in the dictionary.");
    EXPECT_EQ(byOpaque.Count(), 1u);
}

TEST(DictionaryTests, ChangingDuringEnumerationThrows) {
    const std::string modified = "Collection was modified; enumeration operation may not execute.";
    // Captureless lambdas convert to plain function pointers, so the cases fit in a simple array.
    // Each one gets a fresh three-element dictionary.
    struct Case {
        const char* name;
        void (*change)(Dictionary<std::string, int>&);
    };
    const Case cases[] = {
        {"Add", [](Dictionary<std::string, int>& d) { d.Add("new", 0); }},
        {"Remove", [](Dictionary<std::string, int>& d) { d.Remove("b"); }},
        {"Set existing", [](Dictionary<std::string, int>& d) { d.Set("a", 9); }},
        {"inserting []", [](Dictionary<std::string, int>& d) { d["new"] = 1; }},
        {"Clear", [](Dictionary<std::string, int>& d) { d.Clear(); }},
    };
    for (const auto& c : cases) {
        Dictionary<std::string, int> dictionary{{"a", 1}, {"b", 2}, {"c", 3}};
        int visited = 0;
        try {
            // The change on the last element still fails the step after it.
            for (const auto& entry : dictionary) {
                static_cast<void>(entry);
                // The change happens during the third and last visit, so the exception can only
                // come from the step that follows. visited is therefore 3 both when the check
                // works and when it does not; ADD_FAILURE tells the two apart.
                if (++visited == 3) c.change(dictionary);
            }
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.what(), modified) << c.name;
        }
        EXPECT_EQ(visited, 3) << c.name;
    }

    // Failed changes and writes through references are not changes of the dictionary.
    Dictionary<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    // The entry is taken by value, yet value still refers to the stored element. a goes 1, 2, 3 in
    // the first round and gains one more through operator[] in the second, ending at 4; b goes
    // from 2 to 3.
    for (auto [key, value] : dictionary) {
        value += 1;
        dictionary["a"] += 1;
        EXPECT_FALSE(dictionary.TryAdd("a", 0));
        EXPECT_FALSE(dictionary.Remove("zzz"));
    }
    EXPECT_EQ(dictionary.At("a"), 4);
    EXPECT_EQ(dictionary.At("b"), 3);

    // Keys() is checked too.
    EXPECT_THROW(
        {
            for (const auto& key : dictionary.Keys()) dictionary.Remove(key);
        },
        InvalidOperationException);
}

// A value whose move throws when asked to, to fail an insertion half-way.
struct Fragile {
    bool fail = false;
    Fragile() = default;
    explicit Fragile(bool fail) : fail(fail) {}
    // The flag travels with the value, so Fragile(true) can be built as a temporary and throws
    // only once it is moved. Declaring this constructor also removes copying, which forces the
    // dictionary to move.
    Fragile(Fragile&& other) : fail(other.fail) {
        if (fail) throw FormatException("move failed");
    }
    Fragile& operator=(Fragile&&) = default;
};

TEST(DictionaryTests, AFailedInsertionLeavesNoTrace) {
    Dictionary<int, Fragile> dictionary;
    dictionary.Add(1, Fragile());
    dictionary.Add(2, Fragile());
    dictionary.Remove(1);
    EXPECT_THROW(dictionary.Add(3, Fragile(true)), FormatException);  // into the freed slot
    EXPECT_THROW(dictionary.Add(4, Fragile(true)), FormatException);  // needs a new slot
    EXPECT_THROW(dictionary.Add(5, Fragile(true)), FormatException);
    EXPECT_EQ(dictionary.Count(), 1u);
    EXPECT_FALSE(dictionary.ContainsKey(3));
    // Slot 0 must still be free after three failed insertions: 6 takes it, 2 stays in slot 1 and 7
    // opens slot 2. A slot lost or left half filled would change this order or the count.
    dictionary.Add(6, Fragile());
    dictionary.Add(7, Fragile());
    std::vector<int> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{6, 2, 7}));
}

TEST(DictionaryTests, CopiesAreIndependentAndMovesLeaveAnEmptyDictionary) {
    Dictionary<std::string, int> original{{"a", 1}, {"b", 2}, {"c", 3}};
    original.Remove("b");
    Dictionary<std::string, int> copy = original;
    // The copy takes over the gap at slot 1 as well, so d lands between a and c there, while the
    // original keeps its gap and its two keys.
    copy.Add("d", 4);
    EXPECT_EQ(KeysOf(copy), (Strings{"a", "d", "c"}));
    EXPECT_EQ(KeysOf(original), (Strings{"a", "c"}));

    Dictionary<std::string, int> moved = std::move(original);
    EXPECT_EQ(KeysOf(moved), (Strings{"a", "c"}));
    EXPECT_EQ(original.Count(), 0u);  // a moved-from dictionary is empty and usable
    // x and y have to start from the front; the old gap at slot 1 must not remain in the
    // moved-from dictionary.
    original.Add("x", 1);
    original.Add("y", 2);
    EXPECT_EQ(KeysOf(original), (Strings{"x", "y"}));
}

TEST(DictionaryTests, AddGivesTheStoredValue) {
    Dictionary<std::string, std::string> dictionary;
    // The reference is to the element inside the dictionary, so assigning through it changes what
    // At returns.
    std::string& stored = dictionary.Add("a", "first");
    EXPECT_EQ(stored, "first");
    stored = "changed";
    EXPECT_EQ(dictionary.At("a"), "changed");
}

TEST(DictionaryTests, ARefusedInsertionLeavesItsArgumentsAlone) {
    Dictionary<std::string, std::string> dictionary;
    dictionary.Add("k", "v");
    std::string key = "k";
    std::string value = "kept";
    // std::move only permits a move. The key exists already, so neither string may be consumed,
    // and the same two are offered to Add next and checked afterwards.
    EXPECT_FALSE(dictionary.TryAdd(std::move(key), std::move(value)));
    EXPECT_THROW(dictionary.Add(std::move(key), std::move(value)), ArgumentException);
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(dictionary.At("k"), "v");
}

TEST(DictionaryTests, CopyAssigningInvalidatesRunningEnumerations) {
    // Both have seen the same number of changes, so a copied change count would let the
    // enumeration run on over the new contents.
    Dictionary<std::string, int> target{{"a", 1}, {"b", 2}};
    const Dictionary<std::string, int> source{{"x", 1}, {"y", 2}};
    auto it = target.begin();
    target = source;
    EXPECT_THROW(++it, InvalidOperationException);
    EXPECT_EQ(KeysOf(target), (Strings{"x", "y"}));
}

// A value whose copy throws when asked to.
struct CopyFails {
    bool fail = false;
    CopyFails() = default;
    explicit CopyFails(bool fail) : fail(fail) {}
    // Only copying throws; the defaulted move does not. That lets a failing value be added as a
    // temporary and blow up later, when the whole dictionary is copied.
    CopyFails(const CopyFails& other) : fail(other.fail) {
        if (fail) throw FormatException("copy failed");
    }
    CopyFails(CopyFails&&) = default;
};

TEST(DictionaryTests, AFailedCopyLeavesTheOriginalWhole) {
    Dictionary<std::string, CopyFails> original;
    original.Add("a", CopyFails());
    original.Add("b", CopyFails());
    original.Add("c", CopyFails(true));
    original.Remove("b");
    using Copied = Dictionary<std::string, CopyFails>;
    // The alias keeps the comma of the template arguments away from the macro, which would split
    // its arguments there.
    EXPECT_THROW(Copied{original}, FormatException);
    EXPECT_EQ(KeysOf(original), (Strings{"a", "c"}));
}

} // namespace
} // namespace engine
