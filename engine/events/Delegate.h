#pragma once

#include "engine/core/Exceptions.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Delegate;

namespace detail {
template <class M>
struct MemberClassOf;
template <class F, class C>
struct MemberClassOf<F C::*> {
    using Type = C;
};
} // namespace detail

// A callable with an identity, so that a handler can be removed by passing it again:
//  - bound to a member function: (target object, member function); two delegates made from the
//    same object and member function are equal, however the target was passed (raw pointer,
//    shared_ptr or weak_ptr of the same object);
//  - a free or static function: its address;
//  - any other callable (a lambda): equal only to copies of the same delegate.
// Copies are cheap and share the bound callable. A display name ("OnValue") is carried for
// messages and is not part of the identity.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Signature = R(Args...);

    Delegate() = default;

    Delegate(R (*function)(Args...), std::string name = {})
        : impl_(function != nullptr ? std::make_shared<const FunctionImpl>(function) : nullptr), name_(std::move(name)) {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
                 !std::is_function_v<std::remove_cvref_t<F>> &&
                 std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>)
    Delegate(F&& callable, std::string name = {})
        : impl_(std::make_shared<const CallableImpl<std::remove_cvref_t<F>>>(std::forward<F>(callable))),
          name_(std::move(name)) {}

    // The target must outlive the delegate.
    template <class T, class M>
    static Delegate Bind(T* target, M method, std::string name = {}) {
        using Target = TargetOf<T, M>;
        if (target == nullptr) throw ArgumentNullException("target");
        return Delegate(std::make_shared<const MemberImpl<Target, M, Target*>>(target, method, target, false),
                        std::move(name));
    }

    // Keeps the target alive as long as the delegate.
    template <class T, class M>
    static Delegate Bind(const std::shared_ptr<T>& target, M method, std::string name = {}) {
        using Target = TargetOf<T, M>;
        if (target == nullptr) throw ArgumentNullException("target");
        std::shared_ptr<Target> held = target;
        return Delegate(std::make_shared<const MemberImpl<Target, M, std::shared_ptr<Target>>>(
                            held.get(), method, held, true, held),
                        std::move(name));
    }

    // Does not keep the target alive: once it is gone, calling the delegate does nothing (and,
    // for a delegate that returns a value, throws MissingReferenceException).
    template <class T, class M>
    static Delegate Bind(const std::weak_ptr<T>& target, M method, std::string name = {}) {
        using Target = TargetOf<T, M>;
        std::shared_ptr<Target> held = target.lock();
        if (held == nullptr) throw ArgumentNullException("target");
        return Delegate(std::make_shared<const MemberImpl<Target, M, std::weak_ptr<Target>>>(
                            held.get(), method, std::weak_ptr<Target>(held), true, held),
                        std::move(name));
    }

    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }
    R Invoke(Args... args) const {
        if (impl_ == nullptr) throw InvalidOperationException("The delegate is empty.");
        return impl_->Invoke(std::forward<Args>(args)...);
    }

    bool IsEmpty() const noexcept { return impl_ == nullptr; }
    explicit operator bool() const noexcept { return impl_ != nullptr; }
    // False once a weak target is gone.
    bool IsAlive() const { return impl_ != nullptr && impl_->IsAlive(); }
    // The bound object (as the member function's class), or nullptr.
    const void* Target() const noexcept { return impl_ != nullptr ? impl_->Target() : nullptr; }
    const std::string& Name() const noexcept { return name_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.impl_ == b.impl_) return true;
        if (a.impl_ == nullptr || b.impl_ == nullptr) return false;
        return a.impl_->SameAs(*b.impl_);
    }

private:
    template <class T, class M>
    using TargetOf = std::conditional_t<std::is_const_v<T>, const typename detail::MemberClassOf<M>::Type,
                                        typename detail::MemberClassOf<M>::Type>;

    class Impl {
    public:
        virtual ~Impl() = default;
        virtual R Invoke(Args... args) const = 0;
        virtual bool SameAs(const Impl& other) const = 0;
        virtual const void* Target() const { return nullptr; }
        virtual bool IsAlive() const { return true; }
    };

    class FunctionImpl final : public Impl {
    public:
        explicit FunctionImpl(R (*function)(Args...)) : function_(function) {}
        R Invoke(Args... args) const override { return function_(std::forward<Args>(args)...); }
        bool SameAs(const Impl& other) const override {
            const auto* same = dynamic_cast<const FunctionImpl*>(&other);
            return same != nullptr && same->function_ == function_;
        }

    private:
        R (*function_)(Args...);
    };

    template <class F>
    class CallableImpl final : public Impl {
    public:
        template <class G>
        explicit CallableImpl(G&& callable) : callable_(std::forward<G>(callable)) {}
        R Invoke(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(callable_, std::forward<Args>(args)...);
            } else {
                return std::invoke(callable_, std::forward<Args>(args)...);
            }
        }
        bool SameAs(const Impl& other) const override { return this == &other; }

    private:
        // A lambda's state may change on a call (mutable lambdas), as with std::function.
        mutable F callable_;
    };

    // The identity part of a member binding, shared by every way of holding the target.
    template <class C, class M>
    class MemberIdentity : public Impl {
    public:
        MemberIdentity(C* address, M method, bool owned, std::shared_ptr<const void> owner)
            : address_(address), method_(method), owned_(owned), owner_(std::move(owner)) {}
        bool SameAs(const Impl& other) const override {
            const auto* same = dynamic_cast<const MemberIdentity*>(&other);
            if (same == nullptr || same->address_ != address_ || !(same->method_ == method_)) return false;
            // Both owned: the same object, not a new one at a reused address.
            if (owned_ && same->owned_) return !owner_.owner_before(same->owner_) && !same->owner_.owner_before(owner_);
            return true;
        }
        const void* Target() const override { return address_; }

    protected:
        C* address_;
        M method_;

    private:
        bool owned_;
        std::weak_ptr<const void> owner_;
    };

    template <class C, class M, class Holder>
    class MemberImpl final : public MemberIdentity<std::remove_const_t<C>, M> {
        using Base = MemberIdentity<std::remove_const_t<C>, M>;

    public:
        static_assert(std::is_invocable_r_v<R, M, C*, Args...>, "the member function does not fit the signature");

        MemberImpl(C* address, M method, Holder holder, bool owned, std::shared_ptr<const void> owner = nullptr)
            : Base(const_cast<std::remove_const_t<C>*>(address), method, owned, std::move(owner)),
              holder_(std::move(holder)) {}

        R Invoke(Args... args) const override {
            if constexpr (std::is_same_v<Holder, std::weak_ptr<C>>) {
                const std::shared_ptr<C> target = holder_.lock();
                if (target == nullptr) {
                    if constexpr (std::is_void_v<R>) {
                        return;
                    } else {
                        throw MissingReferenceException("The object the delegate is bound to has been destroyed.");
                    }
                }
                return Call(target.get(), std::forward<Args>(args)...);
            } else {
                return Call(static_cast<C*>(this->address_), std::forward<Args>(args)...);
            }
        }

        bool IsAlive() const override {
            if constexpr (std::is_same_v<Holder, std::weak_ptr<C>>) {
                return !holder_.expired();
            } else {
                return true;
            }
        }

    private:
        R Call(C* target, Args... args) const {
            if constexpr (std::is_void_v<R>) {
                std::invoke(this->method_, target, std::forward<Args>(args)...);
            } else {
                return std::invoke(this->method_, target, std::forward<Args>(args)...);
            }
        }

        Holder holder_;
    };

    Delegate(std::shared_ptr<const Impl> impl, std::string name) : impl_(std::move(impl)), name_(std::move(name)) {}

    std::shared_ptr<const Impl> impl_;
    std::string name_;
};

} // namespace engine
