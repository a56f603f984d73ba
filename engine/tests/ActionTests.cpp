/*
 * Exercises Delegate on its own, then Action as an ordered list of delegates. The delegate tests
 * settle when two delegates are equal, how calls reach the target and what happens once a weakly
 * held target is gone. The action tests build on that equality, because a handler is removed by
 * passing an equal delegate. Handlers write to vectors local to each test, so the recorded order
 * shows which ones ran and when.
 */
#include "engine/events/Action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Listeners in a test share one log through the pointer, and the name prefix tells their entries
// apart. The log must outlive the calls.
struct Listener {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnValue(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "/other:" + std::to_string(value)); }
    int Twice(int value) const { return value * 2; }
};

struct Base {
    virtual ~Base() = default;
    int seen = 0;
    void Record(int value) { seen = value; }
};
struct Padding {
    virtual ~Padding() = default;
    long pad = 0;
};
// Base sits at a non-zero offset, so a Derived* and its Base* differ as addresses.
struct Derived : Padding, Base {};

// Free functions cannot capture, so they reach the running test's vector through this pointer. It
// must be set before either function is called.
std::vector<int>* freeCalls = nullptr;
void OnFree(int value) { freeCalls->push_back(value); }
// Negates the value so that its entries differ from those of OnFree.
void OnFreeOther(int value) { freeCalls->push_back(-value); }

using IntDelegate = Delegate<void(int)>;

TEST(DelegateTests, IdentityIsTargetAndMemberFunction) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    auto shared = std::make_shared<Listener>(Listener{&calls, "s"});

    EXPECT_EQ(IntDelegate::Bind(&a, &Listener::OnValue), IntDelegate::Bind(&a, &Listener::OnValue));
    EXPECT_FALSE(IntDelegate::Bind(&a, &Listener::OnValue) == IntDelegate::Bind(&b, &Listener::OnValue));
    EXPECT_FALSE(IntDelegate::Bind(&a, &Listener::OnValue) == IntDelegate::Bind(&a, &Listener::OnOther));
    // One object, however it is held.
    EXPECT_EQ(IntDelegate::Bind(shared, &Listener::OnValue),
              IntDelegate::Bind(std::weak_ptr<Listener>(shared), &Listener::OnValue));
    // A raw pointer and a shared_ptr to the same object also give equal delegates, so how the
    // target is owned plays no part in equality.
    EXPECT_EQ(IntDelegate::Bind(shared.get(), &Listener::OnValue), IntDelegate::Bind(shared, &Listener::OnValue));
    // The display name is not part of the identity.
    EXPECT_EQ(IntDelegate::Bind(&a, &Listener::OnValue, "OnValue"), IntDelegate::Bind(&a, &Listener::OnValue));
    EXPECT_EQ(IntDelegate::Bind(&a, &Listener::OnValue, "OnValue").Name(), "OnValue");

    // Through a derived pointer or the base pointer: the same object and member.
    Derived derived;
    EXPECT_EQ(IntDelegate::Bind(&derived, &Base::Record), IntDelegate::Bind(static_cast<Base*>(&derived), &Base::Record));
    // Record is inherited, so &Derived::Record has the type of a Base member pointer. The call has
    // to shift the Derived address to its Base part, and seen == 5 shows that the write landed
    // there.
    IntDelegate::Bind(&derived, &Derived::Record)(5);
    EXPECT_EQ(derived.seen, 5);

    EXPECT_EQ(IntDelegate(&OnFree), IntDelegate(&OnFree));
    EXPECT_FALSE(IntDelegate(&OnFree) == IntDelegate(&OnFreeOther));
    EXPECT_FALSE(IntDelegate(&OnFree) == IntDelegate::Bind(&a, &Listener::OnValue));

    // A lambda equals only copies of its own delegate.
    auto lambda = [&](int) { calls.push_back("lambda"); };
    IntDelegate first(lambda);
    IntDelegate copy = first;
    EXPECT_EQ(first, copy);
    // Wrapping the same lambda again makes a separate delegate that is not equal to the first, so
    // a caller who wants to remove a lambda later must keep the delegate.
    EXPECT_FALSE(first == IntDelegate(lambda));
    EXPECT_EQ(IntDelegate(), IntDelegate());
    EXPECT_FALSE(IntDelegate() == first);
}

TEST(DelegateTests, CallsReachTheTargetAndResultsComeBack) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    IntDelegate::Bind(&a, &Listener::OnValue)(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3"}));

    const Listener& constant = a;
    auto twice = Delegate<int(int)>::Bind(&constant, &Listener::Twice);
    EXPECT_EQ(twice(21), 42);
    // Target gives back the address of the object itself, even though it was bound through a const
    // reference.
    EXPECT_EQ(twice.Target(), &a);

    int counter = 0;
    // The lambda owns its copy of counter and the delegate keeps that copy between calls, hence 1
    // and then 2, while the local variable stays 0.
    Delegate<int()> next([counter]() mutable { return ++counter; });
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(next(), 2);

    // An empty delegate fails when called, whereas a null target is already refused by Bind.
    EXPECT_THROW(IntDelegate()(1), InvalidOperationException);
    EXPECT_THROW(IntDelegate::Bind(static_cast<Listener*>(nullptr), &Listener::OnValue), ArgumentNullException);
}

TEST(DelegateTests, WeakTargetDiesWithTheObject) {
    std::vector<std::string> calls;
    auto listener = std::make_shared<Listener>(Listener{&calls, "w"});
    auto handler = IntDelegate::Bind(std::weak_ptr<Listener>(listener), &Listener::OnValue);
    auto twice = Delegate<int(int)>::Bind(std::weak_ptr<Listener>(listener), &Listener::Twice);
    handler(1);
    EXPECT_TRUE(handler.IsAlive());
    // Two delegates refer to the listener, yet the count is still 1: binding a weak_ptr does not
    // extend the object's life.
    EXPECT_EQ(listener.use_count(), 1);

    listener.reset();
    EXPECT_FALSE(handler.IsAlive());
    // With the target gone, a delegate returning void does nothing. The one returning int has no
    // result to give, so it throws instead.
    handler(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"w:1"}));
    EXPECT_THROW(twice(1), MissingReferenceException);

    // A new object at whatever address is not the old one.
    auto replacement = std::make_shared<Listener>(Listener{&calls, "n"});
    EXPECT_FALSE(handler == IntDelegate::Bind(replacement, &Listener::OnValue));
}

TEST(ActionTests, InvokesInOrderAndRemovesTheLastEqualHandler) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Action<int> changed;
    EXPECT_TRUE(changed.IsEmpty());
    // Invoking with no handlers is allowed and does nothing.
    changed.Invoke(0);

    changed += IntDelegate::Bind(&a, &Listener::OnValue);
    changed += IntDelegate::Bind(&b, &Listener::OnValue);
    changed += IntDelegate::Bind(&a, &Listener::OnValue);
    changed += IntDelegate::Bind(&a, &Listener::OnOther);
    EXPECT_EQ(changed.Count(), 4u);
    changed.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1", "a/other:1"}));

    // A newly made, equal delegate removes the last match only.
    calls.clear();
    EXPECT_TRUE(changed.Remove(IntDelegate::Bind(&a, &Listener::OnValue)));
    changed(2);
    // The a entry ahead of b is still there, so it was the third handler that went, not the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2", "a/other:2"}));

    Listener stranger{&calls, "x"};
    EXPECT_FALSE(changed.Remove(IntDelegate::Bind(&stranger, &Listener::OnValue)));
    // Removing an empty delegate matches nothing and returns false, just as an unknown target
    // does.
    EXPECT_FALSE(changed.Remove(IntDelegate()));
    changed -= IntDelegate::Bind(&a, &Listener::OnValue);
    changed -= IntDelegate::Bind(&b, &Listener::OnValue);
    changed -= IntDelegate::Bind(&a, &Listener::OnOther);
    EXPECT_TRUE(changed.IsEmpty());
    EXPECT_FALSE(changed.Remove(IntDelegate::Bind(&a, &Listener::OnValue)));
}

TEST(ActionTests, LambdasAndFreeFunctionsAreRemovedThroughTheirDelegate) {
    std::vector<int> values;
    freeCalls = &values;
    Action<int> action;
    // Add returns the stored delegate, which is the key for removing this lambda later.
    auto handler = action.Add([&](int v) { values.push_back(v * 100); });
    action += &OnFree;
    action += [&](int v) { values.push_back(v * 1000); };  // never removable but by Clear
    action(1);
    action -= handler;
    // A fresh delegate made from the same function pointer equals the stored one, so nothing had
    // to be kept for this removal.
    action -= &OnFree;
    action(2);
    // The first call yields 100, 1 and 1000; after the two removals the second call yields only
    // 2000.
    EXPECT_EQ(values, (std::vector<int>{100, 1, 1000, 2000}));
    action.Clear();
    EXPECT_EQ(action.Count(), 0u);
    // Adding an empty delegate leaves the list empty, so Invoke never meets a handler it cannot
    // call.
    action.Add(IntDelegate());
    EXPECT_TRUE(action.IsEmpty());
    // The vector is local to this test, so the global pointer is cleared before it would dangle.
    freeCalls = nullptr;
}

TEST(ActionTests, ChangesDuringInvokeApplyFromTheNextInvoke) {
    std::vector<std::string> calls;
    Listener late{&calls, "late"};
    Listener removed{&calls, "removed"};
    Action<int> action;
    const auto lateHandler = IntDelegate::Bind(&late, &Listener::OnValue);
    const auto removedHandler = IntDelegate::Bind(&removed, &Listener::OnValue);
    // This handler edits the list that is being invoked. The running call keeps to the handlers
    // present when it began, so removed is still heard once and late is not.
    action += [&](int) {
        calls.push_back("first");
        action -= removedHandler;
        action += lateHandler;
    };
    action += removedHandler;

    action.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed:1"}));

    calls.clear();
    action.Invoke(2);  // the second "late" is added by this very call
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late:2"}));
    // The second call removes nothing more but adds late again, leaving the lambda and two late
    // handlers.
    EXPECT_EQ(action.Count(), 3u);
}

TEST(ActionTests, AThrowingHandlerEndsTheInvoke) {
    std::vector<std::string> calls;
    Action<const std::string&> action;
    action += [&](const std::string& text) { calls.push_back("one " + text); };
    action += [](const std::string&) { throw InvalidOperationException("handler failed"); };
    action += [&](const std::string& text) { calls.push_back("three " + text); };
    // The exception reaches the caller of Invoke, and the third handler is not run.
    EXPECT_THROW(action.Invoke("go"), InvalidOperationException);
    EXPECT_EQ(calls, (std::vector<std::string>{"one go"}));
}

TEST(ActionTests, ByValueArgumentsReachEveryHandlerIntact) {
    std::vector<std::string> seen;
    Action<std::string> action;
    // Each handler moves from its own parameter. If both were handed the same string, the second
    // would find it already emptied.
    action += [&](std::string text) { seen.push_back(std::move(text)); };
    action += [&](std::string text) { seen.push_back(std::move(text)); };
    action.Invoke(std::string(40, 'x'));
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(40, 'x'), std::string(40, 'x')}));
}

} // namespace
} // namespace engine
