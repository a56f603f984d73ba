#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

// Field and enum reflection over Boost.Describe. JSON, CSV records, analytics events and
// component fields all iterate through here, so they agree on one order:
//   the base-most class first, then each derived level down to the type itself; within a level
//   the public members, then the protected, then the private, each list as written in
//   BOOST_DESCRIBE_CLASS (BOOST_DESCRIBE_STRUCT lists public members only).
// Rule: a base's members are seen only when the base is listed in the derived class's
// description and is itself described. A base left out of the list is invisible, silently;
// a listed base that is not described does not compile.
// Static members and member functions are never part of the fields.
namespace engine {

// The described instance data members of T, inherited ones included, any access.
template <class T>
using DescribedFields = boost::describe::describe_members<
    T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

template <class T>
inline constexpr bool IsDescribedClass = boost::describe::has_describe_members<T>::value;

template <class E>
inline constexpr bool IsDescribedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {
template <class P>
struct MemberPointer;
template <class M, class C>
struct MemberPointer<M C::*> {
    using Member = M;
    using Owner = C;
};
} // namespace detail

// The type of the field a member descriptor D describes.
template <class D>
using FieldType = typename detail::MemberPointer<std::remove_cv_t<decltype(D::pointer)>>::Member;

// Calls f(descriptor) for each field of T, in field order; the descriptor has `name` and `pointer`
// (a pointer to member, possibly of a base class). For code that works on the type, not an object.
template <class T, class F>
void ForEachMember(F&& f) {
    static_assert(IsDescribedClass<T>, "T has no Boost.Describe description");
    boost::mp11::mp_for_each<DescribedFields<T>>(f);
}

// Calls f(name, field) for each field of the object in field order; the field is const when the
// object is.
template <class T, class F>
void ForEachField(T& object, F&& f) {
    using Type = std::remove_const_t<T>;
    static_assert(IsDescribedClass<Type>, "T has no Boost.Describe description");
    boost::mp11::mp_for_each<DescribedFields<Type>>(
        [&](auto descriptor) { f(std::string_view(decltype(descriptor)::name), object.*decltype(descriptor)::pointer); });
}

// Sets every field of `to` that has a field of `from` with the same name and type (inherited and
// private ones included) to that field's value. Fields of the same name and another type, and
// fields that cannot be assigned (const, arrays), are left alone.
template <class From, class To>
void CopyFields(const From& from, To& to) {
    static_assert(IsDescribedClass<From> && IsDescribedClass<To>, "both types need a Boost.Describe description");
    boost::mp11::mp_for_each<DescribedFields<From>>([&](auto source) {
        using Source = decltype(source);
        boost::mp11::mp_for_each<DescribedFields<To>>([&](auto target) {
            using Target = decltype(target);
            using Type = FieldType<Source>;
            if constexpr (std::string_view(Source::name) == std::string_view(Target::name) &&
                          std::is_same_v<Type, FieldType<Target>> && std::is_copy_assignable_v<Type>) {
                to.*Target::pointer = from.*Source::pointer;
            }
        });
    });
}

// The enumerator's name; for a value with no name, its number ("7", "-1"). With several names for
// one value, the first declared.
template <class E>
std::string EnumToString(E value) {
    static_assert(IsDescribedEnum<E>, "E has no BOOST_DESCRIBE_ENUM description");
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto descriptor) {
        if (name == nullptr && descriptor.value == value) name = descriptor.name;
    });
    if (name != nullptr) return name;
    // Through long long so a char-sized underlying type prints as a number.
    using Underlying = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<Underlying>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::to_string(static_cast<unsigned long long>(value));
    }
}

// Parses an enumerator's exact name (case-sensitive) or the integer text of any value of the
// underlying type. On failure returns false and leaves `value` alone.
template <class E>
bool TryParseEnum(std::string_view text, E& value) {
    static_assert(IsDescribedEnum<E>, "E has no BOOST_DESCRIBE_ENUM description");
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto descriptor) {
        if (!found && text == descriptor.name) {
            value = descriptor.value;
            found = true;
        }
    });
    if (found) return true;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = static_cast<E>(number);
    return true;
}

} // namespace engine
