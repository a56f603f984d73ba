/*
 * Calls a named component operation when a timeline clip begins. The track passes its bound scene
 * object to the clips, each clip copies it into the behaviour it creates, and the behaviour
 * resolves its key to a component and operation on first play. The result is kept for later plays.
 * The track must therefore create its mixer before its clips create their behaviours.
 */
#include "foundation/timeline/TimelineEventTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Exceptions.h"
#include "engine/text/Ascii.h"
#include "engine/types/RegisterType.h"
#include "engine/types/TypeRegistry.h"

namespace foundation {

namespace {

// Case does not matter, so "None" and "NONE" also mean that there is nothing to call.
bool IsNone(const std::string& key) { return key.empty() || engine::ascii::ToLower(key) == "none"; }

// Looks one level up and no further: for C derived from B derived from A, a C component matches
// "C" and "B" but not "A". A component of an unregistered class matches nothing.
bool NameMatches(const engine::TypeRegistry& registry, const engine::Component& component, const std::string& name) {
    const engine::TypeInfo* info = registry.Find(engine::TypeKey::OfInstance(component));
    if (info == nullptr) return false;
    if (info->Name() == name) return true;
    const engine::TypeInfo* base = info->BaseType() ? registry.Find(info->BaseType()) : nullptr;
    return base != nullptr && base->Name() == name;
}

} // namespace

void TimelineEventBehaviour::OnBehaviourPlay(const engine::anim::ClipInput&, const engine::anim::FrameData& frame) {
    // Frame 0 may fire with no elapsed time, so a clip at the very start is not lost. On later
    // frames a zero or negative delta means time did not advance: frame 7 with delta 0 calls
    // nothing.
    if (frame.frameId != 0 && frame.deltaTime <= 0.0) return;
    if (const EventInvocationInfo* invocation = Resolve()) invocation->Invoke(IsMethodWithParam, ArgValue);
}

const EventInvocationInfo* TimelineEventBehaviour::Resolve() {
    // The key alone decides whether the earlier result is reused; changing TargetObject or
    // IsMethodWithParam does not cause a new search.
    if (invocation_ != nullptr && invocation_->Key == HandlerKey && !IsNone(HandlerKey)) return invocation_.get();
    // Always enabled: nothing here runs in an editor preview.
    if (IsNone(HandlerKey)) return nullptr;
    // Splits at the last dot, so "A.B.Run" gives class "A.B" and method "Run". "Run", ".Run" and
    // "A." each leave a part empty and throw below.
    const auto dot = HandlerKey.rfind('.');
    const std::string className = dot == std::string::npos ? std::string() : HandlerKey.substr(0, dot);
    const std::string methodName = dot == std::string::npos ? std::string() : HandlerKey.substr(dot + 1);
    if (className.empty() || methodName.empty()) {
        throw engine::InvalidOperationException("Unable to parse callback method: " + HandlerKey);
    }
    engine::SceneObject* target = TargetObject.TryGet();
    if (target == nullptr) throw engine::InvalidOperationException("No target set for key " + HandlerKey);

    const auto& registry = engine::TypeRegistry::Global();
    engine::Component* behaviour = nullptr;
    for (engine::Component* component : target->GetComponents<engine::Component>()) {
        if (NameMatches(registry, *component, className)) {
            behaviour = component;
            break;
        }
    }
    if (behaviour == nullptr) {
        throw engine::InvalidOperationException("Unable to find target behaviour: key " + HandlerKey + " typename " +
                                                className);
    }
    const engine::content::Operation* operation =
        engine::content::ComponentTypes::FindOperation(registry, engine::TypeKey::OfInstance(*behaviour), methodName);
    // An unknown method or one whose argument kind disagrees with IsMethodWithParam does not
    // throw, unlike the failures above. The invocation is still cached, with a null MethodInfo.
    const bool fits = operation != nullptr &&
                      (IsMethodWithParam ? operation->argument != engine::content::ArgumentKind::None
                                         : operation->argument == engine::content::ArgumentKind::None);
    invocation_ = std::make_shared<EventInvocationInfo>();
    invocation_->Key = HandlerKey;
    invocation_->TargetBehaviour = engine::Ref<engine::Component>(behaviour);
    invocation_->MethodInfo = fits ? operation : nullptr;
    return invocation_.get();
}

std::shared_ptr<engine::anim::ClipBehaviour> TimelineEventClip::CreateBehaviour(engine::anim::PlayableDirector&) {
    auto behaviour = std::make_shared<TimelineEventBehaviour>(templateBehaviour);
    // Replaces any target copied from the template with the one the track supplied.
    behaviour->TargetObject = TrackTargetObject;
    return behaviour;
}

std::unique_ptr<engine::anim::TrackMixer> TimelineEventTrack::CreateTrackMixer(engine::anim::PlayableDirector&,
                                                                               engine::Object* binding) {
    // Without a scene object bound, the clips keep whatever TrackTargetObject they already had.
    if (auto* object = dynamic_cast<engine::SceneObject*>(binding)) {
        for (auto& clip : clips) {
            if (auto* asset = dynamic_cast<TimelineEventClip*>(clip.asset.get())) {
                asset->TrackTargetObject = engine::Ref<engine::SceneObject>(object);
            }
        }
    }
    return std::make_unique<TimelineEventMixerBehaviour>();
}

ENGINE_REGISTER_TYPE(TimelineEventTrack, "Corvale.") {
    engine::anim::RegisterTrack<TimelineEventTrack, TimelineEventClip>(module, names);
}

} // namespace foundation
