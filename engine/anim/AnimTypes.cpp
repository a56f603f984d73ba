/*
 * Fills one module with the animation components and track types, each under a short and a full
 * name. Components name their base and, where they have them, operations bound to member
 * functions; concrete tracks go through RegisterTrack.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/ActivationTrack.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SignalTrack.h"
#include "engine/anim/TrackFamily.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/TextMesh.h"

namespace engine::anim {

void RegisterAnimTypes(ModuleBuilder& module) {
    content::RegisterComponent<TextMesh>(module, "TextMesh", "Engine.TextMesh").Base<Component>();
    // The cast picks the Play that takes no arguments, since the bare name of an overloaded
    // function does not say which one is meant.
    content::RegisterComponent<PlayableDirector>(module, "PlayableDirector", "Engine.Playables.PlayableDirector")
        .Base<Component>()
        .Operation("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
        .Operation("Pause", &PlayableDirector::Pause)
        .Operation("Resume", &PlayableDirector::Resume)
        .Operation("Stop", &PlayableDirector::Stop);
    // Only the Stop that rewinds every state is offered; the cast tells it apart from Stop(name).
    content::RegisterComponent<Animation>(module, "Animation", "Engine.Animation")
        .Base<Component>()
        .Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
    // The operation takes one argument, the trigger's name. A name that matches no trigger logs a
    // warning and changes nothing.
    content::RegisterComponent<Animator>(module, "Animator", "Engine.Animator")
        .Base<Component>()
        .Operation("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    content::RegisterComponent<ParticleSystem>(module, "ParticleSystem", "Engine.ParticleSystem")
        .Base<Component>()
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Clear", &ParticleSystem::Clear);

    // The base of the tracks is registered as a plain class, without RegisterTrack.
    module.Class<TrackAsset>("TrackAsset", "Engine.Timeline.TrackAsset");
    RegisterTrack<ActivationTrack>(module, "ActivationTrack", "Engine.Timeline.ActivationTrack");
    RegisterTrack<SignalTrack>(module, "SignalTrack", "Engine.Timeline.SignalTrack");
}

} // namespace engine::anim
