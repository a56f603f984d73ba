/*
 * Tests the state machine with small recording states, and the win and play states with the
 * fixture's services. Requests go in through TransitionTo, and the outcome is read from a journal
 * the recording states share, from the refusal errors in the log, and from the recorded sounds and
 * the active screen. One test fills a container with the registered states to count what the
 * machine receives.
 */
#include "game/data/SFXDataBlueprint.h"
#include "game/helpers/AudioHelper.h"
#include "game/scopes/MainSceneScope.h"
#include "game/states/ChooseCharacterGenderState.h"
#include "game/states/GameEndState.h"
#include "game/states/GameHomeState.h"
#include "game/states/GameStateMachine.h"
#include "game/states/GameStates.h"
#include "game/states/LoseGameState.h"
#include "game/states/PlayGameState.h"
#include "game/states/PrePlayGameState.h"
#include "game/states/WinGameState.h"
#include "game/tests/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Must match the text the machine logs on a refusal, since Refusals counts errors by it.
constexpr const char* Refused = "You have enter this state already!!!";

// States that note their entries and exits.
template <char Name>
class Noted final : public IGameState {
public:
    // The letter is a template argument, so each letter makes a distinct type with its own key.
    // The journal is held by reference and must outlive the state, which is why the tests declare
    // it before the machine.
    explicit Noted(std::vector<std::string>& journal) : journal(journal) {}
    void Enter() override { journal.push_back(std::string("enter ") + Name); }
    void Exit() override { journal.push_back(std::string("exit ") + Name); }
    std::vector<std::string>& journal;
};
using A = Noted<'A'>;
using B = Noted<'B'>;
// A type with no state in the machine (the decor state, before decor mode exists).
struct Unregistered {};

// One run on a new machine: the requests in order, the entries and exits they must cause, and the
// number of refusals logged.
struct RefusalCase {
    std::string name;
    std::vector<engine::TypeKey> requests;
    std::vector<std::string> journal;
    std::size_t refusals;
};

class GameStateMachineTests : public fixtures::MainSceneFixture {
protected:
    // The machine gets just the states passed in and is not initialised, so no preload and no
    // first transition disturb a test.
    std::unique_ptr<GameStateMachine> Machine(std::vector<std::shared_ptr<game_template::IState>> states) {
        return std::make_unique<GameStateMachine>(std::move(states), project->Resolve<foundation::ILogService>(),
                                                  userLocalData, project->Resolve<foundation::SignalBus>(),
                                                  project->Resolve<foundation::IGameAssets>(), levels);
    }
    std::size_t Refusals() { return runtime.Log().Count(engine::LogSeverity::Error, Refused); }
};

TEST_F(GameStateMachineTests, ItRefusesTheTypeLastRequestedRegisteredOrNot) {
    const auto a = engine::TypeKey::Of<A>();
    const auto b = engine::TypeKey::Of<B>();
    const auto none = engine::TypeKey::Of<Unregistered>();
    // In the unregistered case two requests give one refusal: the first is not logged as a refusal
    // although nothing is entered, and the second is refused as a repeat.
    const std::vector<RefusalCase> cases = {
        {"twice", {a, a}, {"enter A"}, 1},
        {"unregistered twice", {none, none}, {}, 1},
        {"back after another", {a, b, a}, {"enter A", "exit A", "enter B", "exit B", "enter A"}, 0},
        // The unregistered request is remembered, so the state it is in may be asked for again.
        {"again after an unregistered one", {a, none, a}, {"enter A", "exit A", "enter A"}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> journal;
        auto machine = Machine({std::make_shared<A>(journal), std::make_shared<B>(journal)});
        // One log serves all cases, so errors from the previous round must go before this one is
        // counted.
        runtime.Log().Clear();
        for (const auto& request : c.requests) machine->TransitionTo(request);
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_EQ(Refusals(), c.refusals) << c.name;
        // The last request is remembered even when no state of its type exists.
        EXPECT_EQ(machine->LastState(), c.requests.back()) << c.name;
    }
}

TEST_F(GameStateMachineTests, EveryGameStateIsGivenTheMachineAndAPlainStateIsNot) {
    std::vector<std::string> journal;
    auto noted = std::make_shared<A>(journal);
    // This state implements the template's interface directly and so has no machine pointer to
    // fill. It must be accepted and counted all the same.
    struct Plain final : game_template::IState {
        void Enter() override {}
        void Exit() override {}
    };
    auto machine = Machine({noted, std::make_shared<Plain>()});
    // No transition has been made yet, so the pointer is already set when the machine is
    // constructed.
    EXPECT_EQ(noted->StateMachine, machine.get());
    EXPECT_EQ(machine->StateCount(), 2);
}

TEST_F(GameStateMachineTests, TheMainScenesMachineHoldsTheSevenGameStatesAndDecorModes) {
    auto scope = project->CreateChild([](engine::di::ContainerBuilder& builder) {
        using engine::di::Lifetime;
        // The win state takes an AudioHelper in its constructor, so the scope needs one before the
        // states can be built.
        builder.Register<AudioHelper>(Lifetime::Singleton).AsSelf();
        RegisterEachState(builder);
        // Decor mode's state needs its module, handed in as the runner hands it in.
        MainSceneScope::GetUpperLayerInstallers().RegisterDecorModule(builder);
        builder.Register<GameStateMachine>(Lifetime::Singleton).As<game_template::IStateMachine>();
    });
    auto machine = std::dynamic_pointer_cast<GameStateMachine>(scope->Resolve<game_template::IStateMachine>());
    ASSERT_NE(machine, nullptr);
    // Seven game states and the one from the decor module make eight.
    EXPECT_EQ(machine->StateCount(), 8);
    // Resolving the machine builds it without entering a state; that takes a request.
    EXPECT_EQ(machine->CurrentState(), nullptr) << "nothing before the start";
    scope->Dispose();
}

TEST_F(GameStateMachineTests, ASecondWinIsRefusedAndTheWinPlaysOnce) {
    SetCurrentLevel(5);
    auto table = std::make_shared<SFXDataBlueprint>();
    auto audio = std::make_shared<AudioHelper>(sounds, nullptr, table, userLocalData);
    auto win = std::make_shared<WinGameState>(manager, levels, audio);
    auto machine = Machine({win});
    const int coins = Coins();
    machine->TransitionTo<WinGameState>();
    // The machine refuses this repeat before the state is entered, so the state's own flag isn't
    // what is tested here.
    machine->TransitionTo<WinGameState>();
    // The win state doesn't await its popup, so a few frames are run to let it open.
    runtime.StepFrames(3);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "SFX_Win"), 1);
    EXPECT_EQ(Refusals(), 1u);
    EXPECT_EQ(levelData->CurrentLevel(), 6) << "the win advanced the level once";
    // The level that was won is 5, and it must be marked as passed although the current level is
    // now 6.
    EXPECT_EQ(levelData->GetLevelData(5)->LevelStatus, game_template::LevelData::Status::Passed);
    auto popup = std::dynamic_pointer_cast<PopupWinScreenPresenter>(manager->CurrentActiveScreen().Value());
    ASSERT_NE(popup, nullptr);
    // The comparison is exact, so a win counted twice would show as a larger gain.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(canvas->GetComponentInChildren<PopupWinScreenView>(true)->txtCountDay->GetText(), "4 days");
}

TEST_F(GameStateMachineTests, EveryEleventhLevelPlaysInTheBar) {
    auto play = std::make_shared<PlayGameState>(levels, project->Resolve<AdsHelper>(), sounds, manager);
    // Levels 10 and 12 on either side of 11 show that just the multiple itself switches the music,
    // and 22 and 33 show that it repeats.
    for (const auto& [level, music] : std::vector<std::pair<int, std::string>>{
             {1, "BGM_PlayGame"}, {10, "BGM_PlayGame"}, {11, "BGM_Bar"}, {12, "BGM_PlayGame"}, {22, "BGM_Bar"},
             {33, "BGM_Bar"}}) {
        SetCurrentLevel(level);
        // The list is emptied for each level, so the check below sees one entry and not those of
        // earlier rounds.
        sounds->playLists.clear();
        play->Enter();
        // No frame has run since Enter, which proves that the music is requested before the
        // state's first wait.
        EXPECT_EQ(sounds->playLists, std::vector<std::string>{music}) << level;
        runtime.StepFrames(2);
        play->Exit();
    }
}

} // namespace
} // namespace game
