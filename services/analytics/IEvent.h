#pragma once

#include "engine/types/Describe.h"
#include "services/analytics/AnalyticValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace services {

// Receives an event's public members as (declared name, value), in field order.
class IEventParameterSink {
public:
    virtual void Add(std::string_view rawName, AnalyticValue value) = 0;

protected:
    ~IEventParameterSink() = default;
};

// An analytics event. Trackers name it after its registered short class name and send its
// public described fields as parameters (base classes first, as written).
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void CollectParameters(IEventParameterSink& sink) const = 0;
};

namespace detail {
template <class T>
AnalyticValue ToAnalyticValue(const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? AnalyticValue(*value) : AnalyticValue();
    } else {
        static_assert(std::is_constructible_v<AnalyticValue, T> && !std::is_same_v<T, char> &&
                          !std::is_same_v<T, long double>,
                      "an event field must be int32, int64, float, double, bool or text");
        return AnalyticValue(std::in_place_type<T>, value);
    }
}
} // namespace detail

// Base of the event classes: Derived lists its public fields (and its event bases) in
// BOOST_DESCRIBE_CLASS; Base is IEvent or another described event.
template <class Derived, class Base = IEvent>
class Event : public Base {
public:
    void CollectParameters(IEventParameterSink& sink) const override {
        using Public = boost::describe::describe_members<Derived, boost::describe::mod_public | boost::describe::mod_inherited>;
        const auto& self = static_cast<const Derived&>(*this);
        boost::mp11::mp_for_each<Public>([&](auto descriptor) {
            sink.Add(decltype(descriptor)::name, detail::ToAnalyticValue(self.*decltype(descriptor)::pointer));
        });
    }
};

} // namespace services
