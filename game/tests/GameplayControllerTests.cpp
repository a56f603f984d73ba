/*
 * Tests a level made from the couple template: the couple, outfits and baby it shows, its ad, its
 * win and lose buttons, and apart from that the timed move of an action behaviour. The tests of
 * what init shows load the level first, then set player data or remote values, and init last,
 * because init acts on them. Results are read from the scene objects, the recorded ad calls and
 * the list of requested state types.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/controllers/BaseActionBehavior.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/controllers/CharacterClotheController.h"
#include "game/helpers/AdsHelper.h"
#include "game/states/LoseGameState.h"
#include "game/states/WinGameState.h"
#include "testkit/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using ECharacterGender = StaticEnum::ECharacterGender;

class GameplayControllerTests : public testkit::GameFlowFixture {
protected:
    // The couple level, loaded as the level manager loads it.
    BaseGameplayController& LoadCoupleLevel() {
        Build();
        FillLevelTable(2, {"Levels/CoupleLevel"});
        auto load = levels->LoadCurrentLevel();
        Await(load);
        // The controller belongs to the loaded level, so the reference is good only as long as
        // that level stays loaded.
        return *dynamic_cast<BaseGameplayController*>(levels->CurrentLevelController.Get());
    }
    // Paths start below the level's root object, so a level must be loaded before this is called.
    engine::SceneObject* At(const std::string& path) {
        return levels->CurrentLevelGameobject->GetTransform()->Find(path)->GetSceneObject();
    }
    // The outfit each model shows, as "Couple/Model:outfit" (hidden models shown in brackets).
    std::vector<std::string> Outfits() {
        // The result has four entries in a fixed order: him and her of the female couple, then him
        // and her of the male couple. Tests that read single entries rely on this, with index 1
        // being her in the female couple.
        std::vector<std::string> worn;
        for (const char* couple : {"FemaleCouple", "MaleCouple"}) {
            for (const char* model : {"Him", "Her"}) {
                const std::string path = std::string(couple) + "/" + model;
                auto* clothes = At(path)->GetComponent<CharacterClotheController>();
                std::string shown;
                for (const auto& outfit : clothes->clotheParts) {
                    // The first part stands for the whole outfit, so other parts need a check of
                    // their own. Two outfits shown at once would be joined, as in "default+noel",
                    // and fail the comparison.
                    if (outfit.parts.front()->ActiveSelf()) shown += (shown.empty() ? "" : "+") + outfit.clothesName;
                }
                // A model counts as hidden when its couple is switched off, even if its own flag
                // is on. Its outfit is still listed, because the parts are asked for their own
                // flag and not for their visibility.
                worn.push_back((At(path)->ActiveInHierarchy() ? path : "(" + path + ")") + ":" + shown);
            }
        }
        return worn;
    }
    void Init(BaseGameplayController& controller) {
        auto init = controller.InitLevel();
        Await(init);
    }
};

TEST_F(GameplayControllerTests, AMalePlayerSeesTheMaleCoupleInTheRemoteOutfitEvent) {
    auto& controller = LoadCoupleLevel();
    // The event arrives after loading and before init, which dresses the models by it. The gender
    // stays at its default, so the male couple is the one shown, and the hidden couple keeps its
    // default outfit.
    Fetch({{"skin_event", "noel"}});
    Init(controller);
    EXPECT_EQ(Outfits(), (std::vector<std::string>{"(FemaleCouple/Him):default", "(FemaleCouple/Her):default",
                                                   "MaleCouple/Him:noel", "MaleCouple/Her:noel"}));
    EXPECT_TRUE(At("MaleCouple/Him/NoelHat")->ActiveSelf()) << "every part of the outfit";
}

TEST_F(GameplayControllerTests, AFemalePlayersPickedOutfitDressesTheFemalePartnerOnly) {
    auto& controller = LoadCoupleLevel();
    userLocalData->ECharacterGender = ECharacterGender::Female;
    // The picked outfit and the remote event differ, so the result tells which of them dressed
    // which model.
    userLocalData->SkinName = "sunday";
    Fetch({{"skin_event", "noel"}});
    Init(controller);
    EXPECT_EQ(Outfits(), (std::vector<std::string>{"FemaleCouple/Him:noel", "FemaleCouple/Her:sunday",
                                                   "(MaleCouple/Him):default", "(MaleCouple/Her):default"}));

    // Remote "default" and no outfit of a name: the female partner keeps what she wears.
    Fetch({{"skin_event", "default"}});
    userLocalData->SkinName = "default";
    // The outfits are applied again without another init. He wore noel until now, so finding him
    // in default shows that a remote "default" is applied and not skipped.
    controller.SetUpSkin();
    EXPECT_EQ(Outfits()[0], "FemaleCouple/Him:default");
    EXPECT_EQ(Outfits()[1], "FemaleCouple/Her:default");
    userLocalData->SkinName = "ballgown";
    controller.SetUpSkin();
    EXPECT_EQ(Outfits()[1], "FemaleCouple/Her:default") << "no outfit of that name";
}

TEST_F(GameplayControllerTests, InitHandsTheLevelCameraToTheInputAndShowsTheBabyOfTheStoredGender) {
    auto& controller = LoadCoupleLevel();
    auto input = project->Resolve<PlayerInputManager>();
    // Asked before and after init, so the change to true can be put down to init.
    EXPECT_FALSE(input->CanPlayClickSound());
    userLocalData->EBabyGender = ECharacterGender::Female;
    Init(controller);
    EXPECT_EQ(inputObject->GetComponent<PlayerInputController>()->Camera.Get(),
              At("LevelCamera")->GetComponent<engine::Camera>());
    EXPECT_TRUE(input->CanPlayClickSound());
    // Both babies are checked, since showing one doesn't prove that the other is hidden.
    EXPECT_TRUE(At("BabyGirl")->ActiveSelf());
    EXPECT_FALSE(At("BabyBoy")->ActiveSelf());
}

TEST_F(GameplayControllerTests, TheTemplatesMrecShowsAtInitThroughTheOneAtATimeHelper) {
    auto& controller = LoadCoupleLevel();
    auto helper = project->Resolve<AdsHelper>();
    // A collapsible ad is put up first so that init has one to replace. The recorded calls are
    // then cleared, which leaves the two made by init.
    helper->ShowCollapMREC("GameplayCollapMrec");
    ads->calls.clear();
    Init(controller);
    ASSERT_EQ(ads->calls.size(), 2u);
    EXPECT_EQ(ads->calls[0], "HideCollapsibleMREC GameplayCollapMrec") << "the collapsible one goes first";
    // The recorded call goes on after the name, and this test leaves that part open.
    EXPECT_TRUE(ads->calls[1].starts_with("ShowMREC CoupleMrec ")) << ads->calls[1];
    EXPECT_TRUE(helper->IsShowingMREC());
    controller.HideLevelMrec();
    EXPECT_EQ(ads->calls.back(), "HideMREC CoupleMrec");
    // Hiding must also reset what the helper reports, not just reach the ad service.
    EXPECT_FALSE(helper->IsShowingMREC());
}

TEST_F(GameplayControllerTests, ButtonsOfTheTemplateWinOrLoseTheLevel) {
    LoadCoupleLevel();
    // The level is loaded but not initialised here, so the buttons must work from the template's
    // own wiring.
    At("LoseButton")->GetComponent<engine::ui::Button>()->Press();
    // Comparing the whole list proves that one press makes one request. The later check looks at
    // the last entry, as the list then holds both.
    ASSERT_EQ(states->requested, std::vector<engine::TypeKey>{engine::TypeKey::Of<LoseGameState>()});
    EXPECT_TRUE(inputObject->ActiveSelf()) << "losing leaves the input on";

    At("WinButton")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(states->requested.back(), engine::TypeKey::Of<WinGameState>());
    EXPECT_FALSE(inputObject->ActiveSelf()) << "winning switches the input off";
}

TEST_F(GameplayControllerTests, FinishGameEndsTheLevelEitherWay) {
    auto& controller = LoadCoupleLevel();
    // Losing is tried first: winning switches the input off, and after that the check that losing
    // leaves it on would say nothing.
    controller.FinishGame(false);
    EXPECT_EQ(states->requested, std::vector<engine::TypeKey>{engine::TypeKey::Of<LoseGameState>()});
    EXPECT_TRUE(inputObject->ActiveSelf());
    controller.FinishGame(true);
    EXPECT_EQ(states->requested.back(), engine::TypeKey::Of<WinGameState>());
    EXPECT_FALSE(inputObject->ActiveSelf());
}

TEST_F(GameplayControllerTests, AnOutfitNoModelHasLeavesTheOneShown) {
    LoadCoupleLevel();
    auto* clothes = At("MaleCouple/Her")->GetComponent<CharacterClotheController>();
    // She is moved off the default first, so that keeping the current outfit can be told from
    // falling back to the default.
    clothes->ChangeCloth("sunday");
    ASSERT_EQ(clothes->currentParts.size(), 1u);
    EXPECT_EQ(clothes->currentParts[0].Get(), At("MaleCouple/Her/Sunday"));
    // "Sunday" is the name of the scene object, while the outfit is called "sunday".
    for (const std::string cloth : {"", "Sunday", "party"}) {
        clothes->ChangeCloth(cloth);
        EXPECT_TRUE(At("MaleCouple/Her/Sunday")->ActiveSelf()) << cloth;
        EXPECT_FALSE(At("MaleCouple/Her/Default")->ActiveSelf()) << cloth;
    }
}

class ActionBehaviorTests : public testkit::GameFlowFixture {};

TEST_F(ActionBehaviorTests, MoveToRaisesOnFinishOnArrivalUnlessTheObjectIsGoneFirst) {
    Build();
    int finished = 0;
    // Makes an object whose OnFinish adds one to the counter and whose action list holds that
    // event twice. Execute therefore adds 2 and one arrival adds 1. The counter is captured by
    // reference and has to outlive the calls.
    const auto make = [&](const char* name) {
        auto* behavior = engine::SceneObject::Create(name)->AddComponent<BaseActionBehavior>();
        engine::content::PersistentCall call;
        call.target = behavior;
        call.invoke = [&finished](engine::Component&, const engine::content::Argument&) { ++finished; };
        // The call must be added before the event goes into the action list, which stores copies;
        // a copy taken earlier would have nothing to invoke.
        behavior->OnFinish.calls.push_back(call);
        behavior->Actions.push_back(behavior->OnFinish);
        behavior->Actions.push_back(behavior->OnFinish);
        return behavior;
    };
    auto* mover = make("Mover");
    mover->Execute();
    EXPECT_EQ(finished, 2) << "every action";

    mover->MoveTo({4, 0, 0}, 1.0f, engine::tween::Ease::Linear);
    auto* gone = make("Gone");
    gone->MoveTo({4, 0, 0}, 1.0f, engine::tween::Ease::Linear);
    // At half a second both one-second moves are under way, so the destroyed object is lost in
    // mid-move and neither has raised its event.
    runtime.RunFor(0.5f);
    engine::Object::Destroy(gone->GetSceneObject());
    EXPECT_EQ(finished, 2);
    // At 1.5 seconds in all, both moves would be over. The count goes from 2 to 3, so the arrival
    // of the surviving object is the one that counted.
    runtime.RunFor(1.0f);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(mover->GetTransform()->Position(), engine::Vector3(4, 0, 0));
}

} // namespace
} // namespace game
