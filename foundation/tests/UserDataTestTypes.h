/*
 * Supplies data types for tests that write, read and create player data, and one function that
 * registers them. Profile gathers scalars, containers, a nested struct and polymorphic pointers;
 * Owner and Room add object cycles. The types stored by field list their members through
 * Boost.Describe, and what a list omits, such as the recorded calls, stays out of it. A test calls
 * RegisterTestTypes on its registry before it uses the types by name.
 */
#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/time/DateTime.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/userdata/ILocalData.h"
#include "foundation/userdata/UserDataTypes.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Small local-data classes covering every kind the player-data JSON form has.
namespace foundation::testing {

// Angry is the second enumerator but has the value 3, so code that confuses position with value
// gives a wrong result.
enum class Mood { Calm = 0, Angry = 3 };

struct Point {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(Point, (), (x, y))

struct Pet {
    Pet() = default;
    explicit Pet(std::string n) : name(std::move(n)) {}
    // Makes Pet polymorphic, so the real type behind a shared_ptr<Pet> can be found at run time.
    virtual ~Pet() = default;
    std::string name;
    BOOST_DESCRIBE_CLASS(Pet, (), (name), (), ())
};
struct Cat : Pet {
    int lives = 9;
    BOOST_DESCRIBE_CLASS(Cat, (Pet), (lives), (), ())
};
struct Dog : Pet {
    bool good = true;
    BOOST_DESCRIBE_CLASS(Dog, (Pet), (good), (), ())
};
// In the registry, but not as player data: never written or created from a stored name.
struct Stranger : Pet {
    int secret = 1;
    BOOST_DESCRIBE_CLASS(Stranger, (Pet), (secret), (), ())
};

class IToy {
public:
    virtual ~IToy() = default;
};
struct Ball : IToy {
    float size = 1.0f;
    BOOST_DESCRIBE_CLASS(Ball, (), (size), (), ())
};

// Records the lifecycle calls, which are not stored.
struct Recorded : ILocalData {
    std::vector<std::string> calls;
    void Init() override { calls.push_back("Init"); }
    void OnDataLoaded() override { calls.push_back("OnDataLoaded"); }
};

struct VersionedData : Recorded {
    int version = 1;
    // The base list is empty although the struct derives from Recorded, which keeps `calls` out of
    // the described data.
    BOOST_DESCRIBE_CLASS(VersionedData, (), (version), (), ())
};

struct Profile : VersionedData {
    int coins = 0;
    // 0.1 has no exact binary form: widened to double, this float reads about 0.100000001, so
    // writing it at the wrong precision shows.
    float volume = 0.1f;
    double ratio = 0.5;
    bool music = true;
    Mood mood = Mood::Angry;
    std::string name = "Ann";
    // All the date parts differ, so two swapped parts cannot go unnoticed.
    engine::DateTime lastPlayed{2024, 5, 6, 7, 8, 9, 120, engine::DateTimeKind::Utc};
    std::vector<int> levels;
    std::map<std::string, int> scores;
    engine::Dictionary<std::string, bool> flags;
    Point home;
    std::shared_ptr<Pet> pet;
    std::vector<std::shared_ptr<Pet>> pets;
    std::shared_ptr<IToy> toy;

    // Calls the base first so that "Init" is still recorded. Coins then go from 0 to 100, which
    // tells an initialised profile from one that was only constructed.
    void Init() override {
        VersionedData::Init();
        coins = 100;
    }
    // Naming VersionedData as a base brings in `version` as well as the members listed here.
    BOOST_DESCRIBE_CLASS(Profile, (VersionedData), (coins, volume, ratio, music, mood, name, lastPlayed, levels,
                                                    scores, flags, home, pet, pets, toy),
                         (), ())
};

struct Settings : Recorded {
    int quality = 2;
    std::string language = "en";
    BOOST_DESCRIBE_CLASS(Settings, (), (quality, language), (), ())
};

// A local-data owner whose rooms point back at it and at each other.
struct Owner;
struct Room {
    std::string label;
    std::shared_ptr<Owner> owner;
    std::vector<std::shared_ptr<Room>> neighbours;
};
BOOST_DESCRIBE_STRUCT(Room, (), (label, owner, neighbours))
struct Owner : Recorded {
    std::string id;
    std::vector<std::shared_ptr<Room>> rooms;
    // Breaks the ownership cycles the fixture builds.
    void Unlink() {
        // Only rooms in this list are unlinked, so each room of a cycle must be in it, and no
        // entry may be null. The caller needs its own shared_ptr to the owner: if the rooms held
        // the last ones, the resets would destroy this object during the loop.
        for (auto& room : rooms) {
            room->owner.reset();
            room->neighbours.clear();
        }
        rooms.clear();
    }
    BOOST_DESCRIBE_CLASS(Owner, (), (id, rooms), (), ())
};

// Pet and IToy are registered ahead of the types that name them as base or interface. Pet uses the
// plain Class call, while Cat and Dog go through RegisterPlayerDataType.
inline void RegisterTestTypes(engine::TypeRegistry& registry) {
    RegisterUserDataTypes(registry);
    auto game = registry.Module("game");
    RegisterLocalData<Profile>(registry, "game", "Profile", "Qentro.Profile");
    RegisterLocalData<Settings>(registry, "game", "Settings", "Qentro.Settings");
    RegisterLocalData<Owner>(registry, "game", "Owner", "Qentro.Owner");
    game.Class<Pet>("Pet", "Qentro.Pet");
    RegisterPlayerDataType<Cat>(registry, "game", "Cat", "Qentro.Cat").Base<Pet>();
    RegisterPlayerDataType<Dog>(registry, "game", "Dog", "Qentro.Dog").Base<Pet>();
    game.Class<Stranger>("Stranger", "Qentro.Stranger").Base<Pet>();
    game.Interface<IToy>("IToy", "Qentro.IToy");
    RegisterPlayerDataType<Ball>(registry, "game", "Ball", "Qentro.Ball").Interface<IToy>();
    RegisterPlayerDataType<Point>(registry, "game", "Point", "Qentro.Point");
}

} // namespace foundation::testing
