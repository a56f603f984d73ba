/*
 * Checks two separate things: lookups over a type registry, and listing and copying the fields of
 * described classes. For the lookups the fixture fills a registry of its own, "template" first and
 * then "game", and the tests compare derived types, raw generic matches and attributes with what
 * was registered. The C++ inheritance is repeated there by hand through Base and Interface calls,
 * and the order of the calls decides the order of the expected lists. The field tests need no
 * registry: they work from the BOOST_DESCRIBE_CLASS lists of SaveBase and LevelSave.
 */
#include "foundation/extensions/ReflectionExtensions.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

using engine::TypeKey;

class IGameState {
public:
    virtual ~IGameState() = default;
};
class IPlayable {
public:
    virtual ~IPlayable() = default;
};
class BaseState : public IGameState {};
class PlayState : public BaseState {};
class LoseState : public BaseState {};
// Registered through Struct instead of Class. C++ sees little difference, but the registry does:
// this type is in the GetDerivedTypes result and absent from the GetAllDerivedTypes one.
struct ValueState : IGameState {};
// Registered as an implementation of IGameState, yet the pure virtual Enter makes it abstract, so
// the expected lists leave it out.
class AbstractState : public IGameState {
public:
    virtual void Enter() = 0;
};
class GameplayState : public BaseState {};

class BasePresenter {
public:
    virtual ~BasePresenter() = default;
};
// The template itself is not a type, so it can have no TypeKey. Lookups of the open generic go by
// the name given to Generic when an instantiation is registered.
template <class TModel>
class BasePopupPresenter : public BasePresenter {};
struct RewardModel {};
class RewardPopupPresenter : public BasePopupPresenter<RewardModel> {};
class HomeScreenPresenter : public BasePresenter {};

struct ScreenInfo {
    std::string id;
};

// The order of these calls is part of the tests: moving ValueState above PlayState would change
// the list that GetDerivedTypes is expected to return.
void RegisterFramework(engine::TypeRegistry& registry) {
    auto module = registry.Module("template");
    module.Interface<IGameState>("IGameState", "Corvale.IGameState");
    module.Interface<IPlayable>("IPlayable", "Corvale.IPlayable");
    module.Class<BaseState>("BaseState", "Corvale.BaseState").Interface<IGameState>().Factory();
    module.Class<PlayState>("PlayState", "Corvale.PlayState").Base<BaseState>();
    module.Struct<ValueState>("ValueState", "Corvale.ValueState").Interface<IGameState>();
    module.Class<AbstractState>("AbstractState", "Corvale.AbstractState").Interface<IGameState>();
    // The attribute sits at the root of the presenters. RewardPopupPresenter has none of its own
    // and is expected to find this one two steps up, while HomeScreenPresenter overrides it with
    // "home".
    module.Class<BasePresenter>("BasePresenter", "Corvale.BasePresenter")
        .Attribute(ScreenInfo{"base"});
    module.Class<BasePopupPresenter<RewardModel>>("BasePopupPresenter`1", "Corvale.BasePopupPresenter`1[RewardModel]")
        .Base<BasePresenter>()
        .Generic("BasePopupPresenter`1");
    module.Class<RewardPopupPresenter>("RewardPopupPresenter", "Corvale.RewardPopupPresenter")
        .Base<BasePopupPresenter<RewardModel>>();
    module.Class<HomeScreenPresenter>("HomeScreenPresenter", "Corvale.HomeScreenPresenter")
        .Base<BasePresenter>()
        .Attribute(ScreenInfo{"home"});
}

// A second module whose classes have their base in the first. LoseState stands before ValueState
// in the C++ code but follows it in the results, because its module is registered later.
void RegisterGame(engine::TypeRegistry& registry) {
    auto module = registry.Module("game");
    module.Class<LoseState>("LoseState", "Game.LoseState").Base<BaseState>();
    module.Class<GameplayState>("GameplayState", "Game.GameplayState").Base<BaseState>();
}

class ReflectionExtensionsTests : public ::testing::Test {
protected:
    ReflectionExtensionsTests() {
        RegisterFramework(registry);
        RegisterGame(registry);
    }
    // GoogleTest builds a new fixture for each test, so each starts with a fresh registry. It is
    // passed to the lookups explicitly.
    engine::TypeRegistry registry;
};

// "template" yields BaseState, PlayState and ValueState, then "game" yields LoseState and
// GameplayState. Naming a module keeps that module's types alone, so asking for BaseState in
// "game" drops BaseState itself and PlayState.
TEST_F(ReflectionExtensionsTests, DerivedTypesFollowModuleThenDeclarationOrder) {
    EXPECT_EQ(ReflectionExtensions::GetDerivedTypes(TypeKey::Of<IGameState>(), registry),
              (std::vector<TypeKey>{TypeKey::Of<BaseState>(), TypeKey::Of<PlayState>(),
                                    TypeKey::Of<ValueState>(), TypeKey::Of<LoseState>(),
                                    TypeKey::Of<GameplayState>()}));
    // A concrete class counts itself, first when declared before its subclasses.
    EXPECT_EQ(ReflectionExtensions::GetDerivedTypes(TypeKey::Of<BaseState>(), "game", registry),
              (std::vector<TypeKey>{TypeKey::Of<LoseState>(), TypeKey::Of<GameplayState>()}));
    // A registered interface that nothing implements gives an empty list here, whereas
    // GetSingleDerivedType throws for the same type.
    EXPECT_TRUE(ReflectionExtensions::GetDerivedTypes(TypeKey::Of<IPlayable>(), registry).empty());
}

// With false the classes of both modules are returned. With true the search for BaseState stops at
// its own module, so LoseState and GameplayState from "game" are missing.
TEST_F(ReflectionExtensionsTests, AllDerivedTypesKeepClassesOnly) {
    EXPECT_EQ(ReflectionUtils::GetAllDerivedTypes<IGameState>(false, registry),
              (std::vector<TypeKey>{TypeKey::Of<BaseState>(), TypeKey::Of<PlayState>(),
                                    TypeKey::Of<LoseState>(), TypeKey::Of<GameplayState>()}));
    EXPECT_EQ(ReflectionUtils::GetAllDerivedTypes<BaseState>(true, registry),
              (std::vector<TypeKey>{TypeKey::Of<BaseState>(), TypeKey::Of<PlayState>()}));
}

TEST_F(ReflectionExtensionsTests, SingleDerivedTypeNamesTheTypeWhenNoneOrSeveral) {
    // PlayState has no subclasses and is concrete, so it is its own single match.
    EXPECT_EQ(ReflectionExtensions::GetSingleDerivedType(TypeKey::Of<PlayState>(), registry),
              TypeKey::Of<PlayState>());
    // FAIL records the failure and returns from the test without throwing, so the catch below
    // cannot swallow it. The messages carry the short registered name, not "Corvale.IGameState".
    try {
        ReflectionExtensions::GetSingleDerivedType(TypeKey::Of<IGameState>(), registry);
        FAIL() << "several implementations must fail";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Multiple derived types found for IGameState");
    }
    try {
        ReflectionExtensions::GetSingleDerivedType(TypeKey::Of<IPlayable>(), registry);
        FAIL() << "no implementation must fail";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No derived type found for IPlayable");
    }
}

// The search begins with the type itself, so the instantiation matches its own generic name. A
// plain class name works as well: HomeScreenPresenter is found to derive from "BasePresenter".
TEST_F(ReflectionExtensionsTests, RawGenericIsFoundThroughBases) {
    EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric(TypeKey::Of<RewardPopupPresenter>(),
                                                      "BasePopupPresenter`1", registry));
    EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric(TypeKey::Of<BasePopupPresenter<RewardModel>>(),
                                                      "BasePopupPresenter`1", registry));
    EXPECT_FALSE(TypeExtension::IsSubclassOfRawGeneric(TypeKey::Of<HomeScreenPresenter>(),
                                                       "BasePopupPresenter`1", registry));
    EXPECT_TRUE(TypeExtension::IsSubclassOfRawGeneric(TypeKey::Of<HomeScreenPresenter>(), "BasePresenter",
                                                      registry));
}

TEST_F(ReflectionExtensionsTests, CustomAttributeOfTheRuntimeClassOrItsBases) {
    HomeScreenPresenter home;
    RewardPopupPresenter reward;
    // The static type is now BasePresenter, whose attribute is "base". Getting "home" shows that
    // the lookup goes by the runtime class, and that the nearest attribute wins.
    const BasePresenter& homeAsBase = home;
    ASSERT_NE(TypeExtension::GetCustomAttribute<ScreenInfo>(homeAsBase, registry), nullptr);
    EXPECT_EQ(TypeExtension::GetCustomAttribute<ScreenInfo>(homeAsBase, registry)->id, "home");
    ASSERT_NE(TypeExtension::GetCustomAttribute<ScreenInfo>(reward, registry), nullptr);
    EXPECT_EQ(TypeExtension::GetCustomAttribute<ScreenInfo>(reward, registry)->id, "base");
}

class SaveBase {
public:
    int version = 0;

protected:
    std::string owner;
    // The lists are bases, public, protected and private members, in that order. A field has to be
    // added here too, or code that goes by the description does not see it.
    BOOST_DESCRIBE_CLASS(SaveBase, (), (version), (owner), ())
};
class LevelSave : public SaveBase {
public:
    int level = 0;
    void SetSecret(int s) { secret = s; }
    int Secret() const { return secret; }
    void SetOwner(std::string o) { owner = std::move(o); }
    const std::string& Owner() const { return owner; }

private:
    int secret = 0;
    BOOST_DESCRIBE_CLASS(LevelSave, (SaveBase), (level), (), (secret))
};

// The base's fields come before the derived class's own, and protected counts as NonPublic.
// Without flags both access groups are returned.
TEST(ReflectionFieldsTests, FieldsBaseFirstFilteredByAccess) {
    EXPECT_EQ(ReflectionExtensions::GetAllFields<LevelSave>(),
              (std::vector<std::string_view>{"version", "owner", "level", "secret"}));
    EXPECT_EQ(ReflectionExtensions::GetAllFields<LevelSave>(BindingFlags::Public),
              (std::vector<std::string_view>{"version", "level"}));
    EXPECT_EQ(ReflectionExtensions::GetAllFields<LevelSave>(BindingFlags::NonPublic),
              (std::vector<std::string_view>{"owner", "secret"}));
}

// The target starts with zeros and an empty owner, so each expected value must have come from the
// copy, including the inherited protected owner and the private secret.
TEST(ReflectionFieldsTests, CopyToCopiesEveryFieldPrivateOnesToo) {
    LevelSave loaded;
    loaded.version = 3;
    loaded.level = 12;
    loaded.SetSecret(7);
    loaded.SetOwner("player");
    LevelSave live;
    ReflectionExtensions::CopyTo(loaded, live);
    EXPECT_EQ(live.version, 3);
    EXPECT_EQ(live.level, 12);
    EXPECT_EQ(live.Secret(), 7);
    EXPECT_EQ(live.Owner(), "player");
}

} // namespace
} // namespace foundation
