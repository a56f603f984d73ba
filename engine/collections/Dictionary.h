#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/Describe.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Sections (search for "// ---- <name>"):
//   Construction, copy and move  - constructors, copies (a throwing copy frees what it made), moves
//   Adding and replacing         - Add, TryAdd, Set (arguments forwarded into the stored pair)
//   Lookup                       - operator[], At, Find, TryGetValue, ContainsKey
//   Removal and capacity         - Remove, Clear, Reserve
//   Enumeration                  - begin/end, Keys, Values
//   Slots, buckets and growth    - the private storage: links, blocks, hashing, Emplace, Rehash
//   Messages                     - the duplicate- and missing-key texts
//   Iterators and views          - BasicIterator, PartIterator, PartView
//   Members                      - the data members

namespace engine {

// A hash map whose enumeration order is the one stored data, logs and registration rely on:
// entries sit in an array in insertion order; a removed entry's slot goes onto a free list and
// the next insertion fills the most recently freed slot (remove b from [a, b, c], add d: a, d,
// c). Clear starts over. Lookups are O(1) on average through bucket chains of entry indices.
//
// The chains and the hashes sit in a compact array apart from the key-value pairs, so looking up a
// missing key, rehashing and stepping over free slots never touch the pairs. The pairs live in
// blocks that double in size and never move: growing copies no pair.
//
// Changing the dictionary (Add, Set, an inserting operator[], Remove, Clear) while enumerating it
// makes the enumeration throw InvalidOperationException at its next step. Assigning through the
// reference from operator[], At or Find, or through an iterator, is not a change of the dictionary.
// Not thread-safe.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary {
    template <bool Const>
    class BasicIterator;
    template <class It, bool Key>
    class PartIterator;
    template <class It, bool Key>
    class PartView;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    using iterator = BasicIterator<false>;
    using const_iterator = BasicIterator<true>;

    // ---- Construction, copy and move
    Dictionary() = default;
    explicit Dictionary(std::size_t capacity, Hash hash = Hash(), Eq eq = Eq())
        : hash_(std::move(hash)), eq_(std::move(eq)) {
        Reserve(capacity);
    }
    Dictionary(std::initializer_list<value_type> items) {
        Reserve(items.size());
        for (const auto& item : items) Add(item.first, item.second);
    }
    Dictionary(const Dictionary& other) : Dictionary() {
        // Delegating: if a pair's copy throws, the destructor frees what was copied so far.
        hash_ = other.hash_;
        eq_ = other.eq_;
        ReserveSlots(other.links_.size());
        links_.reserve(other.links_.size());
        for (std::size_t i = 0; i < other.links_.size(); ++i) {
            if (other.links_[i].used) std::construct_at(SlotAt(i), *other.SlotAt(i));
            links_.push_back(other.links_[i]);
        }
        buckets_ = other.buckets_;
        shift_ = other.shift_;
        freeList_ = other.freeList_;
        freeCount_ = other.freeCount_;
        version_ = other.version_;
    }
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) *this = Dictionary(other);
        return *this;
    }
    Dictionary(Dictionary&& other) noexcept { Swap(other); }
    Dictionary& operator=(Dictionary&& other) noexcept {
        if (this != &other) {
            Dictionary moved(std::move(other));
            const std::uint64_t previous = version_;
            Swap(moved);
            // Iterators over the old contents must not pass for iterators over the new.
            version_ = std::max(version_, previous) + 1;
        }
        return *this;
    }
    ~Dictionary() {
        DestroyPairs();
        for (std::size_t block = 0; block < blocks_.size(); ++block) {
            std::allocator<value_type>().deallocate(blocks_[block], BlockSize(block));
        }
    }

    std::size_t Count() const noexcept { return links_.size() - freeCount_; }
    bool IsEmpty() const noexcept { return Count() == 0; }

    // ---- Adding and replacing
    // Throws ArgumentException when the key is already there. The arguments are forwarded into the
    // stored pair; the stored value is returned, valid until the dictionary changes.
    template <class KArg = K, class VArg = V>
        requires std::convertible_to<KArg, K> && std::convertible_to<VArg, V>
    V& Add(KArg&& key, VArg&& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<KArg>, K>) {
            const std::size_t hash = HashOf(key);
            if (IndexOf(key, hash) >= 0) throw ArgumentException(DuplicateKeyMessage(key));
            return SlotAt(Emplace(hash, std::forward<KArg>(key), std::forward<VArg>(value)))->second;
        } else {
            return Add(K(std::forward<KArg>(key)), std::forward<VArg>(value));
        }
    }
    // False, and nothing changes (the arguments are not moved from), when the key is already there.
    template <class KArg = K, class VArg = V>
        requires std::convertible_to<KArg, K> && std::convertible_to<VArg, V>
    bool TryAdd(KArg&& key, VArg&& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<KArg>, K>) {
            const std::size_t hash = HashOf(key);
            if (IndexOf(key, hash) >= 0) return false;
            Emplace(hash, std::forward<KArg>(key), std::forward<VArg>(value));
            return true;
        } else {
            return TryAdd(K(std::forward<KArg>(key)), std::forward<VArg>(value));
        }
    }
    // Adds the key or replaces its value (the original indexer's set).
    template <class KArg = K, class VArg = V>
        requires std::convertible_to<KArg, K> && std::convertible_to<VArg, V>
    void Set(KArg&& key, VArg&& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<KArg>, K>) {
            const std::size_t hash = HashOf(key);
            if (const int index = IndexOf(key, hash); index >= 0) {
                SlotAt(index)->second = std::forward<VArg>(value);
                ++version_;
                return;
            }
            Emplace(hash, std::forward<KArg>(key), std::forward<VArg>(value));
        } else {
            Set(K(std::forward<KArg>(key)), std::forward<VArg>(value));
        }
    }

    // ---- Lookup
    // The key's value, inserting a default-constructed one when the key is missing. To read a
    // key that must be there, use At.
    V& operator[](const K& key) {
        const std::size_t hash = HashOf(key);
        const int index = IndexOf(key, hash);
        if (index >= 0) return SlotAt(index)->second;
        return SlotAt(Emplace(hash, key))->second;
    }

    // Throws KeyNotFoundException when the key is missing.
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(const K& key) const {
        const int index = IndexOf(key);
        if (index < 0) throw KeyNotFoundException(MissingKeyMessage(key));
        return SlotAt(index)->second;
    }

    // The key's value or nullptr; valid until the dictionary changes.
    V* Find(const K& key) {
        const int index = IndexOf(key);
        return index >= 0 ? &SlotAt(index)->second : nullptr;
    }
    const V* Find(const K& key) const {
        const int index = IndexOf(key);
        return index >= 0 ? &SlotAt(index)->second : nullptr;
    }

    bool TryGetValue(const K& key, V& value) const {
        const int index = IndexOf(key);
        if (index < 0) return false;
        value = SlotAt(index)->second;
        return true;
    }

    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }

    // ---- Removal and capacity
    bool Remove(const K& key) {
        if (buckets_.empty()) return false;
        const std::size_t hash = HashOf(key);
        int* link = &buckets_[BucketOf(hash)];
        while (*link >= 0) {
            Link& entry = links_[*link];
            if (entry.hash == hash && eq_(SlotAt(*link)->first, key)) {
                const int index = *link;
                *link = entry.next;
                std::destroy_at(SlotAt(index));
                entry.used = false;
                entry.next = freeList_;
                freeList_ = index;
                ++freeCount_;
                ++version_;
                return true;
            }
            link = &entry.next;
        }
        return false;
    }

    void Clear() {
        if (links_.empty()) return;
        DestroyPairs();
        links_.clear();
        std::fill(buckets_.begin(), buckets_.end(), -1);
        freeList_ = -1;
        freeCount_ = 0;
        ++version_;
    }

    void Reserve(std::size_t capacity) {
        ReserveSlots(capacity);
        links_.reserve(capacity);
        if (capacity > buckets_.size()) Rehash(capacity);
    }

    // ---- Enumeration
    iterator begin() { return iterator(this, NextUsed(0)); }
    iterator end() { return iterator(this, static_cast<int>(links_.size())); }
    const_iterator begin() const { return const_iterator(this, NextUsed(0)); }
    const_iterator end() const { return const_iterator(this, static_cast<int>(links_.size())); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Views in enumeration order, checked for changes like the dictionary itself.
    PartView<const_iterator, true> Keys() const { return PartView<const_iterator, true>(begin(), end()); }
    PartView<iterator, false> Values() { return PartView<iterator, false>(begin(), end()); }
    PartView<const_iterator, false> Values() const { return PartView<const_iterator, false>(begin(), end()); }

private:
    // ---- Slots, buckets and growth
    // One per slot, in slot order.
    struct Link {
        std::size_t hash = 0;
        // In use: the next slot of the same bucket; free: the next free slot. -1 ends either.
        int next = -1;
        bool used = false;
    };

    static constexpr std::size_t kMinBuckets = 8;
    // Block b holds kFirstBlock << b pairs; a power of two.
    static constexpr std::size_t kFirstBlock = 4;

    static constexpr std::size_t BlockSize(std::size_t block) { return kFirstBlock << block; }

    value_type* SlotAt(std::size_t index) const {
        const std::size_t shifted = index + kFirstBlock;
        const std::size_t block = static_cast<std::size_t>(std::bit_width(shifted) - std::bit_width(kFirstBlock));
        return blocks_[block] + (shifted - BlockSize(block));
    }

    // Makes room for pairs in slots [0, count); the blocks' storage is raw until a pair is put in.
    void ReserveSlots(std::size_t count) {
        while (kFirstBlock * ((std::size_t{1} << blocks_.size()) - 1) < count) {
            blocks_.reserve(blocks_.size() + 1);
            blocks_.push_back(std::allocator<value_type>().allocate(BlockSize(blocks_.size())));
        }
    }

    void DestroyPairs() noexcept {
        for (std::size_t i = 0; i < links_.size(); ++i) {
            if (links_[i].used) std::destroy_at(SlotAt(i));
        }
    }

    std::size_t HashOf(const K& key) const { return static_cast<std::size_t>(hash_(key)); }

    // Fibonacci hashing spreads weak hashes (std::hash<int> is the identity) over the buckets.
    std::size_t BucketOf(std::size_t hash) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    int IndexOf(const K& key) const { return buckets_.empty() ? -1 : IndexOf(key, HashOf(key)); }
    int IndexOf(const K& key, std::size_t hash) const {
        if (buckets_.empty()) return -1;
        for (int i = buckets_[BucketOf(hash)]; i >= 0; i = links_[i].next) {
            if (links_[i].hash == hash && eq_(SlotAt(i)->first, key)) return i;
        }
        return -1;
    }

    // Stores a new key, known to be missing, in the most recently freed slot or at the end; the
    // value is made from `value` (none: default-constructed) right in its slot.
    template <class KArg, class... VArgs>
    int Emplace(std::size_t hash, KArg&& key, VArgs&&... value) {
        // Each step either completes or leaves the dictionary as it was, so a throwing key or
        // value construction cannot leave a half-made entry behind.
        int index;
        if (freeList_ >= 0) {
            index = freeList_;
            ConstructPair(index, std::forward<KArg>(key), std::forward<VArgs>(value)...);
            freeList_ = links_[index].next;
            --freeCount_;
        } else {
            if (links_.size() >= buckets_.size()) Rehash(std::max(kMinBuckets, buckets_.size() * 2));
            index = static_cast<int>(links_.size());
            ReserveSlots(links_.size() + 1);
            links_.emplace_back();
            try {
                ConstructPair(index, std::forward<KArg>(key), std::forward<VArgs>(value)...);
            } catch (...) {
                links_.pop_back();
                throw;
            }
        }
        Link& entry = links_[index];
        entry.hash = hash;
        entry.used = true;
        int& bucket = buckets_[BucketOf(hash)];
        entry.next = bucket;
        bucket = index;
        ++version_;
        return index;
    }

    template <class KArg, class... VArgs>
    void ConstructPair(int index, KArg&& key, VArgs&&... value) {
        std::construct_at(SlotAt(static_cast<std::size_t>(index)), std::piecewise_construct,
                          std::forward_as_tuple(std::forward<KArg>(key)),
                          std::forward_as_tuple(std::forward<VArgs>(value)...));
    }

    void Rehash(std::size_t minimum) {
        std::size_t count = kMinBuckets;
        int bits = 3;
        while (count < minimum) {
            count *= 2;
            ++bits;
        }
        if (count <= buckets_.size()) return;
        std::vector<int> buckets(count, -1);
        buckets_.swap(buckets);
        shift_ = 64 - bits;
        for (int i = 0; i < static_cast<int>(links_.size()); ++i) {
            if (!links_[i].used) continue;
            int& bucket = buckets_[BucketOf(links_[i].hash)];
            links_[i].next = bucket;
            bucket = i;
        }
        // The free list ran through the free entries' links, which the loop above left alone.
    }

    int NextUsed(int index) const {
        const int size = static_cast<int>(links_.size());
        while (index < size && !links_[index].used) ++index;
        return index;
    }

    void Swap(Dictionary& other) noexcept {
        using std::swap;
        swap(hash_, other.hash_);
        swap(eq_, other.eq_);
        swap(buckets_, other.buckets_);
        swap(links_, other.links_);
        swap(blocks_, other.blocks_);
        swap(shift_, other.shift_);
        swap(freeList_, other.freeList_);
        swap(freeCount_, other.freeCount_);
        swap(version_, other.version_);
    }

    // ---- Messages (keys shown when they can be)
    template <class T>
    static std::optional<std::string> KeyText(const T& key) {
        if constexpr (IsDescribedEnum<T>) {
            return EnumToString(key);
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", key);
        } else {
            return std::nullopt;
        }
    }

    static std::string DuplicateKeyMessage(const K& key) {
        std::string message = "An item with the same key has already been added.";
        if (auto text = KeyText(key)) message += " Key: " + *text;
        return message;
    }

    static std::string MissingKeyMessage(const K& key) {
        if (auto text = KeyText(key)) return "The given key '" + *text + "' was not present in the dictionary.";
        return "The given key was not present in the dictionary.";
    }

    // ---- Iterators and views
    template <bool Const>
    class BasicIterator {
        using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;
        using Value = std::conditional_t<Const, const V, V>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::pair<K, V>;
        using reference = std::pair<const K&, Value&>;

        struct pointer {
            reference ref;
            const reference* operator->() const { return &ref; }
        };

        BasicIterator() = default;
        operator BasicIterator<true>() const
            requires(!Const)
        {
            return BasicIterator<true>(owner_, index_, version_);
        }

        reference operator*() const {
            Check();
            auto& item = *owner_->SlotAt(static_cast<std::size_t>(index_));
            return reference(item.first, item.second);
        }
        pointer operator->() const { return pointer{**this}; }

        BasicIterator& operator++() {
            Check();
            index_ = owner_->NextUsed(index_ + 1);
            return *this;
        }
        BasicIterator operator++(int) {
            BasicIterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const BasicIterator& a, const BasicIterator& b) noexcept {
            return a.owner_ == b.owner_ && a.index_ == b.index_;
        }

    private:
        friend class Dictionary;
        template <bool>
        friend class BasicIterator;
        BasicIterator(Owner* owner, int index) : owner_(owner), index_(index), version_(owner->version_) {}
        BasicIterator(Owner* owner, int index, std::uint64_t version) : owner_(owner), index_(index), version_(version) {}

        void Check() const {
            if (version_ != owner_->version_) {
                throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
            }
        }

        Owner* owner_ = nullptr;
        int index_ = 0;
        std::uint64_t version_ = 0;
    };

    // The keys or the values of an iterator's pairs.
    template <class It, bool Key>
    class PartIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Key, decltype((*std::declval<It>()).first),
                                             decltype((*std::declval<It>()).second)>;
        using value_type = std::remove_cvref_t<reference>;
        using pointer = std::add_pointer_t<reference>;

        PartIterator() = default;
        explicit PartIterator(It it) : it_(it) {}
        reference operator*() const {
            if constexpr (Key) {
                return (*it_).first;
            } else {
                return (*it_).second;
            }
        }
        pointer operator->() const { return &**this; }
        PartIterator& operator++() {
            ++it_;
            return *this;
        }
        PartIterator operator++(int) {
            PartIterator before = *this;
            ++it_;
            return before;
        }
        friend bool operator==(const PartIterator& a, const PartIterator& b) { return a.it_ == b.it_; }

    private:
        It it_;
    };

    template <class It, bool Key>
    class PartView {
    public:
        PartView(It begin, It end) : begin_(begin), end_(end) {}
        PartIterator<It, Key> begin() const { return PartIterator<It, Key>(begin_); }
        PartIterator<It, Key> end() const { return PartIterator<It, Key>(end_); }

    private:
        It begin_;
        It end_;
    };

    // ---- Members
    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] Eq eq_{};
    std::vector<int> buckets_;
    std::vector<Link> links_;
    // The pairs' storage, see SlotAt.
    std::vector<value_type*> blocks_;
    int shift_ = 64;
    int freeList_ = -1;
    std::size_t freeCount_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace engine
