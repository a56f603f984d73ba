/*
 * Checks the Firebase name and value rules first as plain functions and then through the tracker.
 * The fixture builds and starts the analytics service and clears the journal, so the recorded
 * calls are those of the test alone. Events pass through Track, where a bad name or value stops
 * the whole event with one error line. User properties take a separate path and go out as JSON
 * text, except for the user id, which has its own call.
 */
#include "engine/types/RegisterType.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/CustomEvent.h"
#include "services/analytics/UserProperties.h"
#include "services/analytics/trackers/FirebaseAnalyticTracker.h"
#include "services/analytics/trackers/FirebaseExtension.h"
#include "services/tests/TrackerFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace services {
namespace {

// Mixes int32, int64, string and double, with two zeros among them, to show that zero values are
// sent and that numbers keep their kind.
class LevelStart : public Event<LevelStart> {
public:
    std::int32_t level = 3;
    std::int32_t gold = 50;
    std::int64_t world_id = 0;
    std::string play_mode = "classic";
    double time_stamp = 0;
    BOOST_DESCRIBE_CLASS(LevelStart, (), (level, gold, world_id, play_mode, time_stamp), (), ())
};
// Has a single bool, the one kind here that does not go out typed but as text.
class TutorialDone : public Event<TutorialDone> {
public:
    bool skipped = true;
    BOOST_DESCRIBE_CLASS(TutorialDone, (), (skipped), (), ())
};
ENGINE_REGISTER_TYPE(LevelStart, "Tests.") { module.Class<LevelStart>(names).Interface<IEvent>(); }
ENGINE_REGISTER_TYPE(TutorialDone, "Tests.") { module.Class<TutorialDone>(names).Interface<IEvent>(); }

// Repeats whole byte sequences, so a two-byte UTF-8 letter repeated 100 times gives 100 characters
// in 200 bytes.
std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST(FirebaseExtensionTest, NamesAreCheckedInTheBackEndsOrder) {
    namespace fe = FirebaseExtension;
    // The name is optional because a missing name and an empty one get different answers: the
    // first is null, the second does not start with a letter.
    struct Case {
        std::optional<std::string> name;
        std::string_view validity;
    };
    // With the 15 characters of "Reward_Display_" in front this makes 45, over the limit of 40.
    const std::string placement30(30, 'p');
    // The edge is 40 against 41 characters. Reserved prefixes count with their underscore, so
    // "gaming", "ga" and "firebase" are valid while "ga_level" is not. The last row has 3 + 38 =
    // 41 characters and reports its length, not its prefix.
    for (const Case& c : std::vector<Case>{
             {"Inters_Display_Level_Complete", fe::Valid},
             {"Reward_Display_" + placement30, fe::NameIsTooLong},
             {std::string(40, 'a'), fe::Valid},
             {std::string(41, 'a'), fe::NameIsTooLong},
             {std::nullopt, fe::NameIsNull},
             {"", fe::NameDoesNotStartWithLetter},
             {"1st_level", fe::NameDoesNotStartWithLetter},
             {"_level", fe::NameDoesNotStartWithLetter},
             {"level-start", fe::NameContainsSpecialCharacters},
             {"level start", fe::NameContainsSpecialCharacters},
             {"niveau_\xC3\xA9", fe::NameContainsSpecialCharacters},
             // Characters, not bytes: 30 two-byte letters are not too long, they are special.
             {"a" + Repeat("\xD0\xB6", 30), fe::NameContainsSpecialCharacters},
             {"firebase_level", fe::NameIsReserved},
             {"google_level", fe::NameIsReserved},
             {"ga_level", fe::NameIsReserved},
             {"gaming", fe::Valid},
             {"ga", fe::Valid},
             {"firebase", fe::Valid},
             // The length is checked before the prefix.
             {"ga_" + std::string(38, 'x'), fe::NameIsTooLong},
         }) {
        EXPECT_EQ(fe::IsNameValid(c.name ? std::optional<std::string_view>(*c.name) : std::nullopt), c.validity)
            << c.name.value_or("(null)");
    }
}

TEST(FirebaseExtensionTest, ValuesUpToAHundredCharactersAreValid) {
    namespace fe = FirebaseExtension;
    // 200 bytes but 100 characters: valid only if characters are counted. One more letter makes it
    // too long.
    const std::string cyrillic100 = Repeat("\xD0\xB6", 100);
    struct Case {
        AnalyticValue value;
        std::string_view validity;
    };
    // Only text can be too long; null, numbers and bools pass whatever their printed length, such
    // as the many digits of 1.0 / 3.0.
    for (const Case& c : std::vector<Case>{{std::string(100, 'x'), fe::Valid},
                                           {std::string(101, 'x'), fe::ParameterTooLong},
                                           {cyrillic100, fe::Valid},
                                           {cyrillic100 + "x", fe::ParameterTooLong},
                                           {AnalyticValue(), fe::Valid},
                                           {std::int64_t{-9223372036854775807LL}, fe::Valid},
                                           {1.0 / 3.0, fe::Valid},
                                           {true, fe::Valid}}) {
        EXPECT_EQ(fe::IsParameterValueValid(c.value), c.validity) << c.value.index();
    }
}

class FirebaseTrackerTest : public testing::TrackerFixture {
protected:
    // The event types are registered before the project is built, and the journal is cleared last
    // to drop what the start itself recorded.
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("firebase-tests");
        RegisterLevelStart(module);
        RegisterTutorialDone(module);
        BuildWith<FirebaseAnalyticTracker>();
        analytics->Start();
        journal->Clear();
    }
    // Passing nullopt leaves EventProperties unset, which is not the same as an empty set of
    // parameters.
    std::shared_ptr<CustomEvent> Custom(std::string name, std::optional<EventParameters> properties) {
        auto event = std::make_shared<CustomEvent>();
        event->EventName = std::move(name);
        if (properties) event->EventProperties = std::make_shared<EventParameters>(std::move(*properties));
        return event;
    }
};

TEST_F(FirebaseTrackerTest, ParametersGoOutTypedInOneCall) {
    testkit::LogCapture log;
    analytics->Track(std::make_shared<LevelStart>());
    analytics->Track(std::make_shared<TutorialDone>());
    analytics->Track(std::make_shared<Heartbeat>());
    // Without properties the event is still sent, and its log line ends after the name.
    analytics->Track(Custom("raw_event", std::nullopt));
    analytics->Track(Custom("one_float", EventParameters{{"ratio", 0.5f}}));

    const auto events = Calls("firebase", "LogEvent");
    // ASSERT, because the lines below index five records and would read past the end if fewer had
    // been sent.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].at("name"), "level_start");
    // A double zero is written 0E0 in the record and 0.0 in the log line, since the two texts are
    // produced by different writers.
    EXPECT_EQ(boost::json::serialize(events[0].at("params")),
              R"({"level":3,"gold":50,"world_id":0,"play_mode":"classic","time_stamp":0E0})");
    EXPECT_TRUE(events[0].at("params").at("level").is_int64());
    EXPECT_TRUE(events[0].at("params").at("time_stamp").is_double());
    // A bool goes out as the lower-case text "true", not as a JSON bool.
    EXPECT_EQ(boost::json::serialize(events[1]), R"({"sdk":"firebase","call":"LogEvent","name":"tutorial_done","params":{"skipped":"true"}})");
    EXPECT_EQ(events[2].at("name"), "heartbeat");
    EXPECT_TRUE(events[2].at("params").as_object().empty());
    EXPECT_EQ(events[3].at("name"), "raw_event");
    // The parameter was given as a float and is recorded as a double.
    EXPECT_TRUE(events[4].at("params").at("ratio").is_double());
    EXPECT_EQ(log.Count(engine::LogSeverity::Info,
                        R"(Firebase: OnEvent - level_start - {"level":3,"gold":50,"world_id":0,"play_mode":"classic","time_stamp":0.0})"),
              1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Firebase: OnEvent - raw_event"), 1u);
    EXPECT_TRUE(log.Entries(engine::LogSeverity::Error).empty());
}

TEST_F(FirebaseTrackerTest, ARejectedNameOrValueSendsNothingWithOneErrorLine) {
    struct Case {
        std::shared_ptr<CustomEvent> event;
        std::string error;
    };
    const std::string long101(101, 'v');
    // Where a valid "ok" parameter comes first, it must not be sent without the rejected one. A
    // name error prints the pair, and a null value prints as nothing, hence "[firebase_x, ]".
    for (const Case& c : std::vector<Case>{
             {Custom("ga_custom", EventParameters{{"a", 1}}), "Firebase: Event name error: ga_custom Name is reserved from google"},
             {Custom("with_value", EventParameters{{"ok", 1}, {"note", long101}}),
              "Parameter value error: " + long101 + " Parameter too long"},
             {Custom("with_name", EventParameters{{"ok", 1}, {"bad-name", 2.5}}),
              "Parameter name error: [bad-name, 2.5] Name contains special characters"},
             {Custom("with_null", EventParameters{{"firebase_x", AnalyticValue()}}),
              "Parameter name error: [firebase_x, ] Name is reserved from google"},
         }) {
        // A new capture and an empty journal for each case, so that the single error line and the
        // missing call belong to this event alone.
        testkit::LogCapture log;
        journal->Clear();
        analytics->Track(c.event);
        EXPECT_TRUE(Calls("firebase", "LogEvent").empty()) << c.error;
        const auto errors = log.Entries(engine::LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u) << c.error;
        EXPECT_EQ(errors[0].message, c.error);
        EXPECT_FALSE(log.Contains("Firebase: OnEvent"));
    }
    // A rejected event must not block later ones. The journal was last cleared in the final case,
    // which sent nothing, so the count is 1.
    analytics->Track(std::make_shared<Heartbeat>());
    EXPECT_EQ(Calls("firebase", "LogEvent").size(), 1u);
}

TEST_F(FirebaseTrackerTest, UserPropertiesAreTheJsonTextsOfTheirValues) {
    UserProperties& properties = analytics->GetUserProperties();
    properties.Set("last_level", std::int32_t{12});
    properties.Set("last_placement", std::string("Home"));
    properties.Set("sound_on", false);
    properties.SetInstallTimestamp(1.7e12);
    // Holds quotes of its own, so the expected text shows them escaped inside the outer JSON
    // quotes.
    properties.Set("note", std::string("say \"hi\""));
    analytics->Track(std::make_shared<Heartbeat>());
    std::vector<std::pair<std::string, std::string>> set;
    for (const auto& record : Calls("firebase", "SetUserProperty")) {
        set.emplace_back(record.at("name").as_string(), record.at("value").as_string());
    }
    // Strings keep their JSON quotes, so Home is sent with quotes around it, while 12 and false
    // stand bare. The timestamp 1.7e12 is written out in full with ".0", not with an exponent.
    EXPECT_EQ(set, (std::vector<std::pair<std::string, std::string>>{{"last_level", "12"},
                                                                    {"last_placement", "\"Home\""},
                                                                    {"sound_on", "false"},
                                                                    {"install_timestamp", "1700000000000.0"},
                                                                    {"note", R"("say \"hi\"")"}}));
    // The user id goes through SetUserId as plain text without JSON quotes, and no further event
    // is needed to send it.
    properties.Set("UserId", std::string("player-1"));
    const auto ids = Calls("firebase", "SetUserId");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0].at("id"), "player-1");
}

} // namespace
} // namespace services
