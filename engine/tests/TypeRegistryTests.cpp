/*
 * Registers a small made-up class hierarchy in two modules and queries the registry about it:
 * order, assignability, interfaces, attributes, names and factories. The C++ classes and the
 * RegisterTypes functions describe the same relations twice, and the registry answers from what
 * was registered, so the two must be changed together. A fixture fills a new registry for each of
 * the main cases. Smaller cases below it build their own registries to check pointer conversion,
 * registration beside a class, the global instance and type keys.
 */
#include "engine/types/TypeRegistry.h"
#include "engine/types/RegisterType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// A small two-module program: a framework module and a game module built on it.
namespace framework {
// An attribute that derived types take over when they have none of their own; it says nothing
// about inheritance, so the default applies.
struct ScreenInfo {
    std::string id;
};
// Inherited = false keeps the lookup from continuing into base types, so only the type that
// declares this attribute reports it.
struct EditorOnly {
    static constexpr bool Inherited = false;
    int order = 0;
};

class ILocalData {
public:
    virtual ~ILocalData() = default;
    virtual std::string Key() const = 0;
};
// Virtual inheritance matters in GameSetting, which reaches ILocalData both through here and
// through LocalDataBase. Two separate subobjects would make the conversion to ILocalData
// ambiguous.
class ISaveable : public virtual ILocalData {};

// Interfaces a class may reach twice are inherited virtually, so there is one subobject of each.
class LocalDataBase : public virtual ILocalData {
public:
    std::string Key() const override { return "base"; }
};
// Shares its short name with a class in the game namespace, so lookup by short name has two
// results to return.
class SoundSetting : public LocalDataBase {
public:
    std::string Key() const override { return "sound"; }
};
// Registered as a struct, which makes it a value type: it counts as a concrete implementer of the
// interface but not as a class.
struct Counter : virtual ILocalData {
    std::string Key() const override { return "counter"; }
};
// The virtual destructor makes the hierarchy polymorphic, so the runtime class can be found from a
// reference to the base.
class BaseScreen {
public:
    virtual ~BaseScreen() = default;
};
class Paths {};

class BasePresenter {
public:
    virtual ~BasePresenter() = default;
};
template <class TModel>
class BasePopupPresenter : public BasePresenter {};
// Used as a template argument but not registered at first; a test adds it later to reopen the
// module.
struct SettingsModel {};
class SettingsPopupPresenter : public BasePopupPresenter<SettingsModel> {};

// Ten types, in an order that the tests below depend on: registry listings follow it, and one test
// looks up the eleventh place by index.
void RegisterTypes(TypeRegistry& registry) {
    auto module = registry.Module("template");
    module.Interface<ILocalData>("ILocalData", "Corvale.ILocalData");
    // The call on the module declares a type; the chained call of the same name states which
    // interface that type extends.
    module.Interface<ISaveable>("ISaveable", "Corvale.ISaveable").Interface<ILocalData>();
    // Marked abstract by hand, because the C++ class implements Key and could be instantiated; the
    // compiler gives no hint here.
    module.Class<LocalDataBase>("LocalDataBase", "Corvale.LocalDataBase").Abstract().Interface<ILocalData>();
    module.Class<SoundSetting>("SoundSetting", "Corvale.SoundSetting").Base<LocalDataBase>().Factory();
    module.Struct<Counter>("Counter", "Corvale.Counter").Interface<ILocalData>().Factory();
    module.Class<BaseScreen>("BaseScreen", "Corvale.BaseScreen").Attribute(ScreenInfo{"base"}).Attribute(EditorOnly{1});
    module.Class<Paths>("Paths", "Corvale.Paths").Static();
    module.Class<BasePresenter>("BasePresenter", "Corvale.BasePresenter").Abstract();
    // A template instance is registered like any class. Generic adds the name of the open form,
    // which lets a query match it without knowing the argument.
    module.Class<BasePopupPresenter<SettingsModel>>("BasePopupPresenter`1", "Corvale.BasePopupPresenter`1[SettingsModel]")
        .Base<BasePresenter>().Abstract().Generic("BasePopupPresenter`1");
    module.Class<SettingsPopupPresenter>("SettingsPopupPresenter", "Corvale.SettingsPopupPresenter")
        .Base<BasePopupPresenter<SettingsModel>>();
}
} // namespace framework

namespace game {
// Inherits from two sides that both lead to ILocalData; its registration names only the direct
// ones and leaves the rest to the registry.
class GameSetting : public framework::LocalDataBase, public framework::ISaveable {
public:
    std::string Key() const override { return "game"; }
};
class MainScreen : public framework::BaseScreen {};
class LevelScreen : public MainScreen {};
// Adds nothing, so an instance still answers "sound" from its base.
class SoundSetting : public framework::SoundSetting {};

// Called after the framework's registration, which places "game" second in the module list.
void RegisterTypes(TypeRegistry& registry) {
    auto module = registry.Module("game");
    module.Class<GameSetting>("GameSetting", "Game.GameSetting")
        .Base<framework::LocalDataBase>().Interface<framework::ISaveable>().Factory();
    // Has neither a factory nor an attribute of its own; later cases use it for the refused
    // creation and for the inherited attribute.
    module.Class<MainScreen>("MainScreen", "Game.MainScreen").Base<framework::BaseScreen>();
    module.Class<LevelScreen>("LevelScreen", "Game.LevelScreen").Base<MainScreen>().Attribute(framework::ScreenInfo{"level"});
    module.Class<SoundSetting>("SoundSetting", "Game.SoundSetting").Base<framework::SoundSetting>().Factory();
}
} // namespace game

// GoogleTest builds a new fixture for every test, so types that one test adds are not seen by the
// next.
class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::RegisterTypes(registry);
        game::RegisterTypes(registry);
    }

    // Turns results into full names, keeping their order, so that a failed comparison prints
    // readable text instead of pointers.
    std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
        std::vector<std::string> names;
        for (const auto* info : types) names.push_back(info->FullName());
        return names;
    }

    TypeRegistry registry;
};

TEST_F(TypeRegistryTest, ModulesAndTypesKeepRegistrationOrder) {
    EXPECT_EQ(registry.Modules(), (std::vector<std::string>{"template", "game"}));
    EXPECT_EQ(Names(registry.TypesOf("game")),
              (std::vector<std::string>{"Game.GameSetting", "Game.MainScreen", "Game.LevelScreen", "Game.SoundSetting"}));
    // An unknown module gives an empty list, not an error.
    EXPECT_TRUE(registry.TypesOf("dynamic").empty());

    // A module named again continues where it stopped, and keeps its place among the modules.
    registry.Module("template").Class<framework::SettingsModel>("SettingsModel", "Corvale.SettingsModel");
    EXPECT_EQ(registry.Modules(), (std::vector<std::string>{"template", "game"}));
    const auto all = registry.Types();
    // Ten framework types, the one just added and four game types.
    ASSERT_EQ(all.size(), 15u);
    // Index 10 comes right after the ten original framework types. The listing goes module by
    // module, so a late addition still precedes the game's types.
    EXPECT_EQ(all[10]->FullName(), "Corvale.SettingsModel");
    EXPECT_EQ(all[11]->FullName(), "Game.GameSetting");
}

TEST_F(TypeRegistryTest, ConcreteAssignableTypesComeModuleByModule) {
    // Interfaces, abstract classes and static classes are left out; a value type implementing the
    // interface is in.
    EXPECT_EQ(Names(registry.ConcreteTypesAssignableTo(TypeKey::Of<framework::ILocalData>())),
              (std::vector<std::string>{"Corvale.SoundSetting", "Corvale.Counter", "Game.GameSetting",
                                        "Game.SoundSetting"}));
    // A concrete class is among its own derived types, ahead of the subclasses declared after it.
    EXPECT_EQ(Names(registry.ConcreteTypesAssignableTo(TypeKey::Of<framework::BaseScreen>())),
              (std::vector<std::string>{"Corvale.BaseScreen", "Game.MainScreen", "Game.LevelScreen"}));
    // The module name narrows the results, not the relation: the interface lives in the other
    // module and its game implementers are still found.
    EXPECT_EQ(Names(registry.ConcreteTypesAssignableTo(TypeKey::Of<framework::ILocalData>(), "game")),
              (std::vector<std::string>{"Game.GameSetting", "Game.SoundSetting"}));
    // The type is assignable to itself, but being static it is not concrete, so nothing is left.
    EXPECT_TRUE(registry.ConcreteTypesAssignableTo(TypeKey::Of<framework::Paths>()).empty());

    // Classes only (value types out), as the foundation's class query needs.
    std::vector<std::string> classes;
    for (const auto* info : registry.ConcreteTypesAssignableTo(TypeKey::Of<framework::ILocalData>())) {
        // Drops Counter, the only value type among the four results.
        if (info->IsClass()) classes.push_back(info->FullName());
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"Corvale.SoundSetting", "Game.GameSetting", "Game.SoundSetting"}));
}

TEST_F(TypeRegistryTest, AssignabilityFollowsBasesAndInterfaces) {
    struct Case {
        TypeKey type;
        TypeKey target;
        bool expected;
    };
    // The int rows show that identity holds for unregistered types and that C++ conversions such
    // as int to long play no part. An empty key is not assignable even to itself.
    const Case cases[] = {
        {TypeKey::Of<game::LevelScreen>(), TypeKey::Of<game::LevelScreen>(), true},
        {TypeKey::Of<game::LevelScreen>(), TypeKey::Of<framework::BaseScreen>(), true},
        {TypeKey::Of<framework::BaseScreen>(), TypeKey::Of<game::LevelScreen>(), false},
        {TypeKey::Of<game::SoundSetting>(), TypeKey::Of<framework::ILocalData>(), true},  // via two bases
        {TypeKey::Of<game::GameSetting>(), TypeKey::Of<framework::ISaveable>(), true},
        {TypeKey::Of<framework::SoundSetting>(), TypeKey::Of<framework::ISaveable>(), false},
        {TypeKey::Of<framework::ISaveable>(), TypeKey::Of<framework::ILocalData>(), true},
        {TypeKey::Of<framework::Counter>(), TypeKey::Of<framework::ILocalData>(), true},
        {TypeKey::Of<int>(), TypeKey::Of<int>(), true},
        {TypeKey::Of<int>(), TypeKey::Of<long>(), false},
        {TypeKey(), TypeKey(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registry.IsAssignableTo(c.type, c.target), c.expected)
            << registry.NameOf(c.type) << " -> " << registry.NameOf(c.target);
    }
}

TEST_F(TypeRegistryTest, AllInterfacesIsTheTransitiveSet) {
    // The directly declared interface comes first, followed by what it extends. ILocalData appears
    // once although the base class leads to it as well.
    EXPECT_EQ(registry.AllInterfaces(TypeKey::Of<game::GameSetting>()),
              (std::vector<TypeKey>{TypeKey::Of<framework::ISaveable>(), TypeKey::Of<framework::ILocalData>()}));
    // Declares no interface itself; this one comes from two levels up.
    EXPECT_EQ(registry.AllInterfaces(TypeKey::Of<game::SoundSetting>()),
              (std::vector<TypeKey>{TypeKey::Of<framework::ILocalData>()}));
    EXPECT_TRUE(registry.AllInterfaces(TypeKey::Of<game::LevelScreen>()).empty());
}

TEST_F(TypeRegistryTest, EntriesCarryKindFlagsAndNames) {
    const auto& counter = registry.Get(TypeKey::Of<framework::Counter>());
    EXPECT_TRUE(counter.IsValueType());
    EXPECT_TRUE(counter.IsConcrete());
    EXPECT_EQ(counter.Module(), "template");
    EXPECT_TRUE(registry.Get(TypeKey::Of<framework::Paths>()).IsStatic());
    // A static class also counts as abstract, which keeps it out of the concrete types.
    EXPECT_TRUE(registry.Get(TypeKey::Of<framework::Paths>()).IsAbstract());
    // Pure virtual members make a class abstract without saying so.
    struct Shape {
        virtual ~Shape() = default;
        virtual int Sides() const = 0;
    };
    registry.Module("extra").Class<Shape>("Shape", "Extra.Shape");
    EXPECT_TRUE(registry.Get(TypeKey::Of<Shape>()).IsAbstract());
    EXPECT_FALSE(registry.Get(TypeKey::Of<game::MainScreen>()).IsAbstract());

    EXPECT_EQ(registry.FindByFullName("Game.SoundSetting")->Key(), TypeKey::Of<game::SoundSetting>());
    // The full-name lookup does not fall back to short names, even though two types have this one.
    EXPECT_EQ(registry.FindByFullName("SoundSetting"), nullptr);
    EXPECT_EQ(Names(registry.FindByName("SoundSetting")),
              (std::vector<std::string>{"Corvale.SoundSetting", "Game.SoundSetting"}));
    // For an unregistered type Find returns null, while Get below throws; use Find where absence
    // is a normal outcome.
    EXPECT_EQ(registry.Find<std::string>(), nullptr);
    EXPECT_EQ(registry.NameOf(TypeKey::Of<game::MainScreen>()), "MainScreen");
    EXPECT_THROW(registry.Get(TypeKey::Of<std::string>()), InvalidOperationException);
}

TEST_F(TypeRegistryTest, OpenGenericFormIsFoundThroughBases) {
    // What a "is a form of this open generic type, itself or a base" query walks.
    auto isSubclassOfRawGeneric = [&](TypeKey type, const std::string& generic) {
        // Climbs one base at a time and stops when Find returns null, which happens once a type
        // has no registered base. For SettingsPopupPresenter the first step has no match and the
        // second, its base, does.
        for (const TypeInfo* info = registry.Find(type); info != nullptr; info = registry.Find(info->BaseType())) {
            if (info->GenericTypeDefinition() == generic) return true;
        }
        return false;
    };
    EXPECT_TRUE(isSubclassOfRawGeneric(TypeKey::Of<framework::SettingsPopupPresenter>(), "BasePopupPresenter`1"));
    EXPECT_TRUE(isSubclassOfRawGeneric(TypeKey::Of<framework::BasePopupPresenter<framework::SettingsModel>>(),
                                       "BasePopupPresenter`1"));
    // The walk only goes up, so a class is not matched because something derived from it has the
    // generic form.
    EXPECT_FALSE(isSubclassOfRawGeneric(TypeKey::Of<framework::BasePresenter>(), "BasePopupPresenter`1"));
    EXPECT_FALSE(isSubclassOfRawGeneric(TypeKey::Of<game::MainScreen>(), "BasePopupPresenter`1"));
}

TEST_F(TypeRegistryTest, InheritableAttributesAreFoundThroughBases) {
    // The type's own attribute wins over the "base" one further up.
    const auto* own = registry.GetAttribute<framework::ScreenInfo>(TypeKey::Of<game::LevelScreen>());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->id, "level");

    // MainScreen has none, so the answer comes from BaseScreen.
    const auto* inherited = registry.GetAttribute<framework::ScreenInfo>(TypeKey::Of<game::MainScreen>());
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->id, "base");

    // Not inherited: only the declaring type has it.
    EXPECT_NE(registry.GetAttribute<framework::EditorOnly>(TypeKey::Of<framework::BaseScreen>()), nullptr);
    EXPECT_EQ(registry.GetAttribute<framework::EditorOnly>(TypeKey::Of<game::MainScreen>()), nullptr);
    // The entry itself holds just what was declared on it; following bases is the work of the
    // registry's GetAttribute.
    EXPECT_EQ(registry.Get(TypeKey::Of<game::MainScreen>()).GetOwnAttribute<framework::ScreenInfo>(), nullptr);

    // An instance seen through its base finds the attribute of its runtime class.
    std::unique_ptr<framework::BaseScreen> screen = std::make_unique<game::LevelScreen>();
    // The key is taken from the object and not from the pointer's type, so the result is "level"
    // and not "base".
    EXPECT_EQ(registry.GetAttribute<framework::ScreenInfo>(TypeKey::OfInstance(*screen))->id, "level");
}

TEST_F(TypeRegistryTest, RegisteringATypeTwiceFailsNamingIt) {
    try {
        // The same C++ type under a new full name is still a duplicate, and the message must quote
        // its short name.
        registry.Module("game").Class<game::MainScreen>("MainScreen", "Game.Other");
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'MainScreen'"), std::string::npos) << e.what();
    }
    struct Stranger {};
    // The reverse case: a new type may not reuse a full name that is already taken.
    EXPECT_THROW(registry.Module("game").Class<Stranger>("Stranger", "Game.MainScreen"), InvalidOperationException);
    // Neither failed registration leaves an entry behind.
    EXPECT_EQ(registry.TypesOf("game").size(), 4u);
}

TEST_F(TypeRegistryTest, FactoryInstancesAreSeenAsTheirBases) {
    const TypeKey key = TypeKey::Of<game::GameSetting>();
    auto asInterface = registry.Create<framework::ILocalData>(key);
    ASSERT_NE(asInterface, nullptr);
    EXPECT_EQ(asInterface->Key(), "game");
    auto asSaveable = registry.Create<framework::ISaveable>(key);
    // Casting back to the exact class proves that the returned pointer refers to a real
    // GameSetting and not merely to something with the interface.
    EXPECT_NE(dynamic_cast<game::GameSetting*>(asSaveable.get()), nullptr);
    auto asBase = registry.Create<framework::LocalDataBase>(TypeKey::Of<game::SoundSetting>());
    // The game's class does not override Key, so the answer comes from the framework class of the
    // same short name.
    EXPECT_EQ(asBase->Key(), "sound");

    auto value = registry.Create<framework::ILocalData>(TypeKey::Of<framework::Counter>());
    EXPECT_EQ(value->Key(), "counter");

    EXPECT_THROW(registry.Create(TypeKey::Of<game::MainScreen>()), InvalidOperationException);  // no factory
    // This type does have a factory; the call fails because GameSetting has no relation to
    // BaseScreen.
    EXPECT_THROW(registry.Create<framework::BaseScreen>(key), InvalidOperationException);       // unrelated
    EXPECT_THROW(registry.Create(TypeKey::Of<int>()), InvalidOperationException);               // unregistered
}

// Diamond with a virtual base and a second, non-virtual base at a non-zero offset: upcasts must
// adjust the pointer, never reinterpret it.
class IRoot {
public:
    virtual ~IRoot() = default;
    virtual int Id() const = 0;
};
class Left : public virtual IRoot {
public:
    int left = 1;
};
class Right : public virtual IRoot {
public:
    // Differs from the 1 in Left, so reading through a wrongly adjusted pointer would be likely to
    // show.
    int right = 2;
};
class IExtra {
public:
    virtual ~IExtra() = default;
    virtual int Extra() const = 0;
};
class Diamond : public Left, public Right, public IExtra {
public:
    // There is no default constructor, so the registration has to supply a factory that passes the
    // id.
    Diamond(int id) : id_(id) {}
    int Id() const override { return id_; }
    int Extra() const override { return id_ * 10; }

private:
    int id_;
};

TEST(TypeRegistryUpcastTests, VirtualAndMultipleInheritanceKeepTheRightSubobject) {
    TypeRegistry registry;
    auto module = registry.Module("test");
    module.Interface<IRoot>("IRoot", "Test.IRoot");
    module.Interface<IExtra>("IExtra", "Test.IExtra");
    module.Class<Left>("Left", "Test.Left").Interface<IRoot>();
    module.Class<Right>("Right", "Test.Right").Interface<IRoot>();
    // Base names one class, so the second base, Right, is listed along with the interfaces
    // although it is registered as a class. That is enough for the registry to convert to it.
    module.Class<Diamond>("Diamond", "Test.Diamond")
        .Base<Left>()
        .Interface<Right, IExtra>()
        .Factory([] { return std::make_shared<Diamond>(7); });

    const TypeKey key = TypeKey::Of<Diamond>();
    auto root = registry.Create<IRoot>(key);
    EXPECT_EQ(root->Id(), 7);
    auto extra = registry.Create<IExtra>(key);
    EXPECT_EQ(extra->Extra(), 70);
    auto right = registry.Create<Right>(key);
    // Reads a data member, not a virtual function, so the result depends directly on the address
    // being that of the Right part.
    EXPECT_EQ(right->right, 2);
    EXPECT_EQ(right->Id(), 7);

    // The same object through the registry and through the compiler's own conversion.
    auto object = registry.Create(key);
    // The untyped Create returns the address of the whole Diamond, so a plain cast recovers it and
    // the compiler's conversions can serve as the reference.
    auto* exact = static_cast<Diamond*>(object.get());
    EXPECT_EQ(registry.Upcast<IExtra>(object, key).get(), static_cast<IExtra*>(exact));
    EXPECT_EQ(registry.Upcast<IRoot>(object, key).get(), static_cast<IRoot*>(exact));
    // Upcast results have been released by now, and this object is separate from the three made
    // above, so one owner remains.
    EXPECT_EQ(object.use_count(), 1);
}

// Classes registering themselves as the code base's classes do, beside their definitions.
namespace beside {
class Gauge {};
class Meter {};
// The macro defines RegisterGauge and provides module and names to the body. The short name comes
// from the class and the full name from the prefix, giving "Game.Gauge".
ENGINE_REGISTER_TYPE(Gauge, "Game.") { module.Class<Gauge>(names).Factory(); }
// For names that cannot be derived from the C++ identifier, such as one with a backtick, both are
// written out.
ENGINE_REGISTER_TYPE_AS(Meter, "Meter`1", "Game.Tools.Meter`1") { module.Class<Meter>(names); }
} // namespace beside

TEST(TypeRegistryBesideTests, AClassRegistrationSpellsItsNamesOnceAndTheListFixesTheOrder) {
    TypeRegistry registry;
    auto module = registry.Module("game");
    // Meter is defined second but registered first, and the listing below follows the calls, not
    // the definitions.
    beside::RegisterMeter(module);
    beside::RegisterGauge(module);
    const auto& types = registry.TypesOf("game");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->Name(), "Meter`1");
    EXPECT_EQ(types[0]->FullName(), "Game.Tools.Meter`1");
    EXPECT_EQ(types[1]->Name(), "Gauge");
    EXPECT_EQ(types[1]->FullName(), "Game.Gauge");
    EXPECT_TRUE(types[1]->HasFactory());
}

TEST(TypeRegistryGlobalTests, GlobalRegistryResetsForTests) {
    struct Probe {};
    // The global registry is shared by the whole process, so it is emptied before use, and again
    // afterwards so that Probe does not reach other tests.
    TypeRegistry::Global().Reset();
    EXPECT_NE(TypeKey::Of<Probe>().Name(), "Probe");
    TypeRegistry::Global().Module("test").Class<Probe>("Probe", "Test.Probe");
    // A key takes its readable name from the global registry, so the same key answers differently
    // before and after registration.
    EXPECT_EQ(TypeKey::Of<Probe>().Name(), "Probe");
    TypeRegistry::Global().Reset();
    EXPECT_TRUE(TypeRegistry::Global().Modules().empty());
    EXPECT_EQ(TypeRegistry::Global().Find<Probe>(), nullptr);
}

TEST(TypeKeyTests, KeysIgnoreQualifiersAndHashConsistently) {
    // Const and reference are stripped before the key is formed, so a parameter's type and a
    // value's type find the same entry.
    EXPECT_EQ(TypeKey::Of<const int&>(), TypeKey::Of<int>());
    EXPECT_NE(TypeKey::Of<int>(), TypeKey::Of<unsigned>());
    // Equal keys must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<TypeKey>{}(TypeKey::Of<std::string>()), std::hash<TypeKey>{}(TypeKey::Of<const std::string>()));
    EXPECT_TRUE(TypeKey().IsEmpty());
    EXPECT_NE(TypeKey(), TypeKey::Of<int>());
    EXPECT_EQ(TypeKey::Of<int>().Name(), "int");
}

} // namespace
} // namespace engine
