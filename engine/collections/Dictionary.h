#pragma once

#include "engine/core/Exceptions.h"
#include "engine/types/Describe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A hash map whose enumeration order is the one stored data, logs and registration rely on:
// entries sit in an array in insertion order; a removed entry's slot goes onto a free list and
// the next insertion fills the most recently freed slot (remove b from [a, b, c], add d: a, d,
// c). Clear starts over. Lookups are O(1) on average through bucket chains of entry indices.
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

    Dictionary() = default;
    explicit Dictionary(std::size_t capacity, Hash hash = Hash(), Eq eq = Eq())
        : hash_(std::move(hash)), eq_(std::move(eq)) {
        Reserve(capacity);
    }
    Dictionary(std::initializer_list<value_type> items) {
        Reserve(items.size());
        for (const auto& item : items) Add(item.first, item.second);
    }
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;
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

    std::size_t Count() const noexcept { return entries_.size() - freeCount_; }
    bool IsEmpty() const noexcept { return Count() == 0; }

    // Throws ArgumentException when the key is already there.
    void Add(K key, V value) {
        const std::size_t hash = HashOf(key);
        if (IndexOf(key, hash) >= 0) throw ArgumentException(DuplicateKeyMessage(key));
        Emplace(hash, std::move(key), std::move(value));
    }
    // False, and nothing changes, when the key is already there.
    bool TryAdd(K key, V value) {
        const std::size_t hash = HashOf(key);
        if (IndexOf(key, hash) >= 0) return false;
        Emplace(hash, std::move(key), std::move(value));
        return true;
    }
    // Adds the key or replaces its value (the original indexer's set).
    void Set(K key, V value) {
        const std::size_t hash = HashOf(key);
        if (const int index = IndexOf(key, hash); index >= 0) {
            entries_[index].item->second = std::move(value);
            ++version_;
            return;
        }
        Emplace(hash, std::move(key), std::move(value));
    }

    // The key's value, inserting a default-constructed one when the key is missing. To read a
    // key that must be there, use At.
    V& operator[](const K& key) {
        const std::size_t hash = HashOf(key);
        const int index = IndexOf(key, hash);
        if (index >= 0) return entries_[index].item->second;
        return entries_[Emplace(hash, K(key), V())].item->second;
    }

    // Throws KeyNotFoundException when the key is missing.
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(const K& key) const {
        const int index = IndexOf(key);
        if (index < 0) throw KeyNotFoundException(MissingKeyMessage(key));
        return entries_[index].item->second;
    }

    // The key's value or nullptr; valid until the dictionary changes.
    V* Find(const K& key) {
        const int index = IndexOf(key);
        return index >= 0 ? &entries_[index].item->second : nullptr;
    }
    const V* Find(const K& key) const {
        const int index = IndexOf(key);
        return index >= 0 ? &entries_[index].item->second : nullptr;
    }

    bool TryGetValue(const K& key, V& value) const {
        const int index = IndexOf(key);
        if (index < 0) return false;
        value = entries_[index].item->second;
        return true;
    }

    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }

    bool Remove(const K& key) {
        if (buckets_.empty()) return false;
        const std::size_t hash = HashOf(key);
        int* link = &buckets_[BucketOf(hash)];
        while (*link >= 0) {
            Entry& entry = entries_[*link];
            if (entry.hash == hash && eq_(entry.item->first, key)) {
                const int index = *link;
                *link = entry.next;
                entry.item.reset();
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
        if (entries_.empty()) return;
        entries_.clear();
        std::fill(buckets_.begin(), buckets_.end(), -1);
        freeList_ = -1;
        freeCount_ = 0;
        ++version_;
    }

    void Reserve(std::size_t capacity) {
        entries_.reserve(capacity);
        if (capacity > buckets_.size()) Rehash(capacity);
    }

    iterator begin() { return iterator(this, NextUsed(0)); }
    iterator end() { return iterator(this, static_cast<int>(entries_.size())); }
    const_iterator begin() const { return const_iterator(this, NextUsed(0)); }
    const_iterator end() const { return const_iterator(this, static_cast<int>(entries_.size())); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Views in enumeration order, checked for changes like the dictionary itself.
    PartView<const_iterator, true> Keys() const { return PartView<const_iterator, true>(begin(), end()); }
    PartView<iterator, false> Values() { return PartView<iterator, false>(begin(), end()); }
    PartView<const_iterator, false> Values() const { return PartView<const_iterator, false>(begin(), end()); }

private:
    struct Entry {
        std::size_t hash = 0;
        // In use: the next entry of the same bucket; free: the next free entry. -1 ends either.
        int next = -1;
        std::optional<std::pair<K, V>> item;
    };

    static constexpr std::size_t kMinBuckets = 8;

    std::size_t HashOf(const K& key) const { return static_cast<std::size_t>(hash_(key)); }

    // Fibonacci hashing spreads weak hashes (std::hash<int> is the identity) over the buckets.
    std::size_t BucketOf(std::size_t hash) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    int IndexOf(const K& key) const { return buckets_.empty() ? -1 : IndexOf(key, HashOf(key)); }
    int IndexOf(const K& key, std::size_t hash) const {
        if (buckets_.empty()) return -1;
        for (int i = buckets_[BucketOf(hash)]; i >= 0; i = entries_[i].next) {
            if (entries_[i].hash == hash && eq_(entries_[i].item->first, key)) return i;
        }
        return -1;
    }

    // Stores a new key, known to be missing, in the most recently freed slot or at the end.
    int Emplace(std::size_t hash, K&& key, V&& value) {
        // Each step either completes or leaves the dictionary as it was, so a throwing key or
        // value copy cannot leave a half-made entry behind.
        int index;
        if (freeList_ >= 0) {
            index = freeList_;
            entries_[index].item.emplace(std::move(key), std::move(value));
            freeList_ = entries_[index].next;
            --freeCount_;
        } else {
            if (entries_.size() >= buckets_.size()) Rehash(std::max(kMinBuckets, buckets_.size() * 2));
            index = static_cast<int>(entries_.size());
            entries_.emplace_back();
            try {
                entries_.back().item.emplace(std::move(key), std::move(value));
            } catch (...) {
                entries_.pop_back();
                throw;
            }
        }
        Entry& entry = entries_[index];
        entry.hash = hash;
        int& bucket = buckets_[BucketOf(hash)];
        entry.next = bucket;
        bucket = index;
        ++version_;
        return index;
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
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
            if (!entries_[i].item) continue;
            int& bucket = buckets_[BucketOf(entries_[i].hash)];
            entries_[i].next = bucket;
            bucket = i;
        }
        // The free list ran through the free entries' links, which the loop above left alone.
    }

    int NextUsed(int index) const {
        const int size = static_cast<int>(entries_.size());
        while (index < size && !entries_[index].item) ++index;
        return index;
    }

    void Swap(Dictionary& other) noexcept {
        using std::swap;
        swap(hash_, other.hash_);
        swap(eq_, other.eq_);
        swap(buckets_, other.buckets_);
        swap(entries_, other.entries_);
        swap(shift_, other.shift_);
        swap(freeList_, other.freeList_);
        swap(freeCount_, other.freeCount_);
        swap(version_, other.version_);
    }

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
            auto& item = *owner_->entries_[index_].item;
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

    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] Eq eq_{};
    std::vector<int> buckets_;
    std::vector<Entry> entries_;
    int shift_ = 64;
    int freeList_ = -1;
    std::size_t freeCount_ = 0;
    std::uint64_t version_ = 0;
};

} // namespace engine
