/*
 * Drives a state machine with states that record themselves and checks the exact order of its
 * steps. States, signal listeners and the log all append to one journal, so a single comparison
 * covers exits, signals, log lines and entries together. Hooks on the states and listeners let a
 * test request another transition, or throw, in the middle of a running one. A test calls Make or
 * MakeGameStates first, since the listeners read the current state from the machine these create.
 */
#include "engine/core/Exceptions.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "template/signals/OnStateEnterSignal.h"
#include "template/signals/OnStateExitSignal.h"
#include "template/signals/QentroSignalInstaller.h"
#include "template/statemachine/StateMachine.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

// What happened, in order: states' Enter and Exit, the signals (with the state current at the
// time) and the machine's log lines.
using Journal = std::vector<std::string>;

// A state that writes its calls to the journal and then runs an optional hook. An empty hook is
// skipped, so a test sets just the ones it needs.
class RecordingState : public IState {
public:
    // The journal is kept by reference and has to outlive the state.
    RecordingState(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void Enter() override {
        // The two lines bracket the hook. Whatever a nested transition writes appears between
        // them, and a hook that throws leaves the "done" line out.
        journal.push_back("Enter() " + name);
        if (onEnter) onEnter();
        journal.push_back("Enter() done " + name);
    }
    void Exit() override {
        // Written before the hook runs, so an Exit that throws is still on record.
        journal.push_back("Exit() " + name);
        if (onExit) onExit();
    }
    std::function<void()> onEnter;
    std::function<void()> onExit;

private:
    std::string name;
    Journal& journal;
};

class PrePlayState : public RecordingState {
public:
    explicit PrePlayState(Journal& journal) : RecordingState("PrePlay", journal) {}
};
// Tickable besides being a state. The name parameter lets a derived state reuse the class under
// its own journal name.
class PlayState : public RecordingState, public foundation::ITickable {
public:
    explicit PlayState(Journal& journal, std::string name = "Play") : RecordingState(std::move(name), journal) {}
    void Tick() override { ++ticks; }
    int ticks = 0;
};
class WinState : public RecordingState {
public:
    explicit WinState(Journal& journal) : RecordingState("Win", journal) {}
};
class LoseState : public RecordingState {
public:
    explicit LoseState(Journal& journal) : RecordingState("Lose", journal) {}
};
// Is a PlayState by inheritance but a different concrete type, which is what the lookup by type is
// tested with.
class BonusPlayState : public PlayState {
public:
    explicit BonusPlayState(Journal& journal) : PlayState(journal, "BonusPlay") {}
};

// Adds only a constructor that forwards its arguments, so the tests run the base class's own
// behaviour.
class TestStateMachine : public StateMachine {
public:
    TestStateMachine(const std::vector<std::shared_ptr<IState>>& states, std::shared_ptr<foundation::ILogService> log,
                     std::shared_ptr<foundation::SignalBus> bus)
        : StateMachine(states, std::move(log), std::move(bus)) {}
};

// Logs into the journal, so the machine's lines are ordered against everything else.
class JournalLog : public foundation::ILogService {
public:
    explicit JournalLog(Journal& journal) : journal(journal) {}
    void Log(std::string_view text, foundation::LogLevel level) override {
        // The prefix carries the level: an expected line such as "LOG Exit PlayState State!!!"
        // matches only if the machine logged it at LOG level. The other methods below write their
        // text without a prefix.
        journal.push_back((level == foundation::LogLevel::LOG ? "LOG " : "OTHER ") + std::string(text));
    }
    void LogWithColor(std::string_view text, std::optional<engine::Color>) override { journal.push_back(std::string(text)); }
    void Warning(std::string_view text) override { journal.push_back(std::string(text)); }
    void Error(std::string_view text) override { journal.push_back(std::string(text)); }
    void Exception(const std::exception& e) override { journal.push_back(e.what()); }

private:
    Journal& journal;
};

class StateMachineTests : public testkit::ProjectScopeFixture {
protected:
    // Registers the state types, declares the signals and subscribes the two listeners. No machine
    // exists yet; the listeners dereference it only when a signal fires, which is after Make.
    StateMachineTests() {
        auto module = engine::TypeRegistry::Global().Module("tests");
        module.Class<PrePlayState>("PrePlayState", "Tests.PrePlayState").Interface<IState>();
        module.Class<PlayState>("PlayState", "Tests.PlayState").Interface<IState, foundation::ITickable>();
        module.Class<WinState>("WinState", "Tests.WinState").Interface<IState>();
        module.Class<LoseState>("LoseState", "Tests.LoseState").Interface<IState>();
        // Declared through its base and not through the interfaces, unlike the other states.
        module.Class<BonusPlayState>("BonusPlayState", "Tests.BonusPlayState").Base<PlayState>();
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            QentroSignalInstaller::DeclareQentroSignals(builder);
        });
        bus = project->Resolve<foundation::SignalBus>();
        // The scoped subscriptions are stored in the fixture so that they last for the whole test.
        // The callbacks capture the fixture itself and must not outlive it.
        subscriptions.push_back(bus->SubscribeScoped<OnStateExitSignal>(
            foundation::SignalBus::Callback<OnStateExitSignal>([this](const OnStateExitSignal& s) {
                // The current state is read while the signal is being delivered, which shows on
                // which side of the switch the machine fires it. The hook runs after the line is
                // written.
                journal.push_back("exit signal " + Name(s.State) + ", current " + Name(machine->CurrentState()));
                if (onExitSignal) onExitSignal();
            })));
        subscriptions.push_back(bus->SubscribeScoped<OnStateEnterSignal>(
            foundation::SignalBus::Callback<OnStateEnterSignal>([this](const OnStateEnterSignal& s) {
                journal.push_back("enter signal " + Name(s.State) + ", current " + Name(machine->CurrentState()));
                if (onEnterSignal) onEnterSignal();
            })));
    }

    // If the constructor throws, the assignment never happens and the machine member keeps its
    // former value.
    void Make(std::vector<std::shared_ptr<IState>> states) {
        machine = std::make_unique<TestStateMachine>(states, log, bus);
    }
    void MakeGameStates() { Make({prePlay, play, win, lose}); }
    // Gives the type's name, such as "PrePlayState", not the shorter "PrePlay" the state writes
    // about itself. A null state reads as "none".
    std::string Name(const std::shared_ptr<IState>& state) const {
        return state ? engine::TypeKey::OfInstance(*state).Name() : "none";
    }

    // Declared before the states and the log, which hold references to it: members are built in
    // this order and destroyed in reverse, so the journal goes last.
    Journal journal;
    std::shared_ptr<PrePlayState> prePlay = std::make_shared<PrePlayState>(journal);
    std::shared_ptr<PlayState> play = std::make_shared<PlayState>(journal);
    std::shared_ptr<WinState> win = std::make_shared<WinState>(journal);
    std::shared_ptr<LoseState> lose = std::make_shared<LoseState>(journal);
    std::shared_ptr<JournalLog> log = std::make_shared<JournalLog>(journal);
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<foundation::SignalBus> bus;
    std::vector<engine::Subscription> subscriptions;
    std::function<void()> onExitSignal;
    std::function<void()> onEnterSignal;
    std::unique_ptr<TestStateMachine> machine;
    // A plain pointer to the machine, for Once, which takes a reference to such a pointer. A test
    // sets it after Make.
    TestStateMachine* raw = nullptr;
};

TEST_F(StateMachineTests, TheFirstTransitionOnlyEnters) {
    MakeGameStates();
    EXPECT_EQ(machine->CurrentState(), nullptr);
    machine->TransitionTo<PrePlayState>();
    // With no state to leave there is no exit line. The enter signal already sees the new state as
    // current, and Enter itself runs last.
    EXPECT_EQ(journal, (Journal{"enter signal PrePlayState, current PrePlayState", "LOG Enter PrePlayState State!!!",
                                "Enter() PrePlay", "Enter() done PrePlay"}));
    EXPECT_EQ(machine->CurrentState(), prePlay);
}

TEST_F(StateMachineTests, ATransitionExitsSignalsLogsAndEntersInOrder) {
    MakeGameStates();
    machine->TransitionTo<PrePlayState>();
    journal.clear();
    machine->TransitionTo<PlayState>();
    // The switch falls between the two signals: the exit signal still reports PrePlayState as
    // current, the enter signal reports PlayState.
    EXPECT_EQ(journal, (Journal{"Exit() PrePlay", "exit signal PrePlayState, current PrePlayState",
                                "LOG Exit PrePlayState State!!!", "enter signal PlayState, current PlayState",
                                "LOG Enter PlayState State!!!", "Enter() Play", "Enter() done Play"}));
    // Re-entering the current state runs the whole cycle on the same object.
    journal.clear();
    machine->TransitionTo<PlayState>();
    EXPECT_EQ(journal, (Journal{"Exit() Play", "exit signal PlayState, current PlayState", "LOG Exit PlayState State!!!",
                                "enter signal PlayState, current PlayState", "LOG Enter PlayState State!!!",
                                "Enter() Play", "Enter() done Play"}));
}

TEST_F(StateMachineTests, AnUnregisteredTypeChangesNothing) {
    Make({prePlay, play});
    machine->TransitionTo<PrePlayState>();
    journal.clear();
    machine->TransitionTo<WinState>();
    // The base class of both registered states matches neither of them. A failed lookup must be
    // noticed before the current state is exited, or the journal would not stay empty.
    machine->TransitionTo(engine::TypeKey::Of<RecordingState>());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->CurrentState(), prePlay);
}

TEST_F(StateMachineTests, AStateIsFoundByItsOwnConcreteTypeOnly) {
    auto bonus = std::make_shared<BonusPlayState>(journal);
    Make({prePlay, bonus});
    // The machine holds a BonusPlayState, which is a PlayState, yet the request finds nothing and
    // leaves the machine without a current state.
    machine->TransitionTo<PlayState>();
    EXPECT_EQ(machine->CurrentState(), nullptr);
    machine->TransitionTo<BonusPlayState>();
    EXPECT_EQ(machine->CurrentState(), bonus);
    // Entry 0 is the enter signal and entry 1 the log line, which holds only because the failed
    // request above wrote nothing.
    EXPECT_EQ(journal[1], "LOG Enter BonusPlayState State!!!");
}

TEST_F(StateMachineTests, TwoStatesOfOneTypeOrANullStateFailConstruction) {
    try {
        // Two different objects of one type collide, because the type is the key under which a
        // state is stored.
        Make({play, std::make_shared<PlayState>(journal)});
        ADD_FAILURE() << "two PlayStates were accepted";
    } catch (const engine::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("An item with the same key has already been added."), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(Make({play, nullptr}), engine::ArgumentNullException);
}

TEST_F(StateMachineTests, TickReachesOnlyATickableCurrentState) {
    MakeGameStates();
    machine->Tick(); // no current state
    machine->TransitionTo<PrePlayState>();
    // PrePlayState is not tickable, so this call passes without effect. Only the two calls made
    // after entering PlayState count.
    machine->Tick();
    machine->TransitionTo<PlayState>();
    machine->Tick();
    machine->Tick();
    EXPECT_EQ(play->ticks, 2);
}

TEST_F(StateMachineTests, ATransitionRequestedFromEnterRunsAtOnce) {
    MakeGameStates();
    play->onEnter = [this] { machine->TransitionTo<WinState>(); };
    machine->TransitionTo<PlayState>();
    // The inner transition runs completely inside Play's Enter, so "Enter() done Play" comes last,
    // after Win has been entered. Play is exited before its own Enter has returned.
    EXPECT_EQ(journal, (Journal{"enter signal PlayState, current PlayState", "LOG Enter PlayState State!!!",
                                "Enter() Play", "Exit() Play", "exit signal PlayState, current PlayState",
                                "LOG Exit PlayState State!!!", "enter signal WinState, current WinState",
                                "LOG Enter WinState State!!!", "Enter() Win", "Enter() done Win", "Enter() done Play"}));
    // The outer transition does not set the current state again once Enter returns, so the inner
    // one's result stands.
    EXPECT_EQ(machine->CurrentState(), win);
}

// A request runs the first time only.
template <class T>
std::function<void()> Once(TestStateMachine*& machine) {
    // A std::function may be copied, so the flag is shared between the copies. The pointer is
    // captured by reference and read at the time of the call; the variable passed in must outlive
    // the hook.
    return [&machine, done = std::make_shared<bool>(false)] {
        if (*done) return;
        *done = true;
        // The flag is already set here, because this transition can lead back into the same hook.
        machine->template TransitionTo<T>();
    };
}

TEST_F(StateMachineTests, ATransitionRequestedDuringExitOrSignalsRunsAfterTheRunningOneEnds) {
    MakeGameStates();
    machine->TransitionTo<PrePlayState>();
    journal.clear();
    // Requested from the old state's Exit, from the exit listener and from the enter listener.
    raw = machine.get();
    // The signal listeners fire again in every later transition. Without Once each would request
    // another transition each time, and the queue would never run empty.
    prePlay->onExit = Once<WinState>(raw);
    onExitSignal = Once<LoseState>(raw);
    onEnterSignal = Once<PrePlayState>(raw);
    machine->TransitionTo<PlayState>();
    // Four transitions of seven lines each make 28 entries. The order Win, Lose, PrePlay follows
    // the points at which the requests were made: Exit, exit signal, enter signal.
    EXPECT_EQ(journal, (Journal{
                           "Exit() PrePlay", "exit signal PrePlayState, current PrePlayState",
                           "LOG Exit PrePlayState State!!!", "enter signal PlayState, current PlayState",
                           "LOG Enter PlayState State!!!", "Enter() Play", "Enter() done Play",
                           // then the three requests, in request order, each a whole transition
                           "Exit() Play", "exit signal PlayState, current PlayState", "LOG Exit PlayState State!!!",
                           "enter signal WinState, current WinState", "LOG Enter WinState State!!!", "Enter() Win",
                           "Enter() done Win",
                           "Exit() Win", "exit signal WinState, current WinState", "LOG Exit WinState State!!!",
                           "enter signal LoseState, current LoseState", "LOG Enter LoseState State!!!", "Enter() Lose",
                           "Enter() done Lose",
                           "Exit() Lose", "exit signal LoseState, current LoseState", "LOG Exit LoseState State!!!",
                           "enter signal PrePlayState, current PrePlayState", "LOG Enter PrePlayState State!!!",
                           "Enter() PrePlay", "Enter() done PrePlay",
                       }));
    EXPECT_EQ(machine->CurrentState(), prePlay);
}

TEST_F(StateMachineTests, AThrowingExitOrEnterLeavesTheMachineAtThatStep) {
    MakeGameStates();
    machine->TransitionTo<PrePlayState>();
    prePlay->onExit = [] { throw engine::InvalidOperationException("exit failed"); };
    EXPECT_THROW(machine->TransitionTo<PlayState>(), engine::InvalidOperationException);
    // Exit threw before the switch, so the old state remains current.
    EXPECT_EQ(machine->CurrentState(), prePlay);
    // The machine is usable afterwards: nothing is left deferred.
    prePlay->onExit = nullptr;
    play->onEnter = [] { throw engine::InvalidOperationException("enter failed"); };
    EXPECT_THROW(machine->TransitionTo<PlayState>(), engine::InvalidOperationException);
    // Enter runs after the switch, so here the new state is current although its Enter failed.
    EXPECT_EQ(machine->CurrentState(), play);
    play->onEnter = nullptr;
    journal.clear();
    machine->TransitionTo<WinState>();
    EXPECT_EQ(machine->CurrentState(), win);
    // The first line belongs to this transition, so no earlier request was waiting. The state
    // whose Enter threw is exited like any other.
    EXPECT_EQ(journal.front(), "Exit() Play");
}

} // namespace
} // namespace game_template
