#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/types/Describe.h"

#include <boost/describe/class.hpp>

#include <cstddef>
#include <type_traits>
#include <vector>

namespace services {

// What the serializer calls on an object around a save and after a load.
class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

// A dictionary a settings asset can store: its pairs are kept as two parallel arrays for the
// serializer and rebuilt into the dictionary after a load.
template <class TKey, class TValue, class TStorage>
class SerializableDictionaryBase : public engine::Dictionary<TKey, TValue>, public ISerializationCallbackReceiver {
public:
    // The pairs in enumeration order, each value through SetValue.
    void OnBeforeSerialize() override {
        keys.assign(this->Count(), TKey{});
        values.assign(this->Count(), TStorage{});
        std::size_t i = 0;
        for (const auto& [key, value] : *this) {
            keys[i] = key;
            SetValue(values, i, value);
            ++i;
        }
        arraysPresent = true;
    }

    // Present arrays of one length replace the pairs (a repeated key keeps its last value) and are
    // dropped; otherwise the dictionary and the arrays stay as they are.
    void OnAfterDeserialize() override {
        if (!arraysPresent || keys.size() != values.size()) return;
        this->Clear();
        for (std::size_t i = 0; i < keys.size(); ++i) this->Set(keys[i], GetValue(values, i));
        keys.clear();
        values.clear();
        arraysPresent = false;
    }

    std::vector<TKey> keys;
    std::vector<TStorage> values;

    BOOST_DESCRIBE_CLASS(SerializableDictionaryBase, (), (keys, values), (), ())

protected:
    virtual void SetValue(std::vector<TStorage>& storage, std::size_t i, const TValue& value) = 0;
    virtual TValue GetValue(const std::vector<TStorage>& storage, std::size_t i) = 0;

private:
    // The arrays exist from construction (a reader fills them) until a load moves them into the pairs.
    bool arraysPresent = true;
};

template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValue> {
public:
    using Base = SerializableDictionaryBase<TKey, TValue, TValue>;
    BOOST_DESCRIBE_CLASS(SerializableDictionary, (Base), (), (), ())

protected:
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) override { storage[i] = value; }
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) override { return storage[i]; }
};

namespace detail {
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
} // namespace detail

// What loading an asset does after its fields were read: every receiver among the object's
// described fields, at any depth, gets OnAfterDeserialize, inner ones first.
template <class T>
void NotifyAfterDeserialize(T& object) {
    if constexpr (detail::IsStdVector<T>::value) {
        for (auto& element : object) NotifyAfterDeserialize(element);
    } else if constexpr (engine::IsDescribedClass<T>) {
        engine::ForEachField(object, [](std::string_view, auto& field) { NotifyAfterDeserialize(field); });
        if constexpr (std::is_base_of_v<ISerializationCallbackReceiver, T>) object.OnAfterDeserialize();
    }
}

} // namespace services
