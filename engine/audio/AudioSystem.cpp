/*
 * Keeps the list of voices and moves it forward once per frame. Play and PlayOneShot both go
 * through Start, which appends a voice, logs it and informs the output; voices leave through
 * Finish, which does the reverse. Pause, volume and time setters change stored values only, and
 * the next Advance acts on them and passes volume, pitch and pause to the output through Tell.
 * Pointers from FindVoice and MainVoice point into the voice list, so they hold only until a voice
 * starts or ends.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/audio/SoundManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Returned by reference so that the constructor and destructor can assign the pointer through it.
AudioSystem*& CurrentSystem() {
    static AudioSystem* current = nullptr;
    return current;
}
} // namespace

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime), previous_(CurrentSystem()) {
    CurrentSystem() = this;
    sounds_ = std::make_unique<SoundManager>(*this);
    // Registered last because Advance uses sounds_, which must exist by then.
    handle_ = runtime_.AddPhaseHandler(FramePhase::Input, [this] { Advance(); }, kAdvanceOrder);
}

AudioSystem::~AudioSystem() {
    // Removed first, so that no frame step can run once sounds_ is gone.
    handle_.Remove();
    sounds_.reset();
    if (output_) {
        for (const auto& voice : voices_) output_->Stop(voice.id);
    }
    // Systems nest: the one that was current before takes over again. It is held by plain pointer,
    // so it must outlive this one.
    if (CurrentSystem() == this) CurrentSystem() = previous_;
}

AudioSystem* AudioSystem::Current() { return CurrentSystem(); }

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.0f, 1.0f); }

std::uint64_t AudioSystem::Play(AudioSource& source) {
    // Runs before the clip is looked at, so Play without a clip still ends the old voice and uses
    // up the start time. Finish erases the voice, so `own` must not be used after it.
    if (const AudioVoice* own = MainVoice(source)) Finish(own->id, AudioEventKind::Stopped);
    const float time = source.startTime_;
    source.startTime_ = 0.0f;
    return Start(source, source.Clip(), false, 1.0f, time);
}

std::uint64_t AudioSystem::PlayOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale) {
    return Start(source, std::move(clip), true, volumeScale, 0.0f);
}

std::uint64_t AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
                                 float volumeScale, float time) {
    if (!clip) return 0;
    AudioVoice voice;
    // Ids begin at 1 and are not reused, which leaves 0 free to mean that nothing was started.
    voice.id = nextVoice_++;
    voice.source = Ref<AudioSource>(&source);
    voice.clip = std::move(clip);
    voice.oneShot = oneShot;
    // Only negative scales are cut off; a scale above 1 is kept and can lift the effective volume
    // above the source's.
    voice.volumeScale = std::max(volumeScale, 0.0f);
    voice.time = std::min(time, voice.clip->Length());
    voices_.push_back(voice);
    Record(AudioEventKind::Started, voice);
    if (output_) {
        output_->Start(voice.id, *voice.clip, voice.time, !oneShot && source.Loop());
        // Gives the output its volume, pitch and pause now instead of at the next Advance. A new
        // Heard has volume -1, which no effective volume equals, so this first update is sent.
        Tell(voice);
    }
    return voice.id;
}

void AudioSystem::Stop(const AudioSource& source) {
    // Finish erases from voices_, which would break a loop running over it, so the ids are
    // gathered first.
    std::vector<std::uint64_t> ids;
    for (const auto& voice : voices_) {
        if (voice.source.TryGet() == &source) ids.push_back(voice.id);
    }
    for (const auto id : ids) Finish(id, AudioEventKind::Stopped);
}

// Covers the voices that exist now; a one-shot started afterwards begins unpaused.
void AudioSystem::Pause(const AudioSource& source) {
    for (auto& voice : voices_) {
        if (voice.source.TryGet() == &source) voice.paused = true;
    }
}

void AudioSystem::UnPause(const AudioSource& source) {
    for (auto& voice : voices_) {
        if (voice.source.TryGet() == &source) voice.paused = false;
    }
}

void AudioSystem::StopVoice(std::uint64_t voice) { Finish(voice, AudioEventKind::Stopped); }

// As in the other setters that take an id, a voice that has already ended is silently ignored, so
// callers may keep old ids.
void AudioSystem::SetVoicePaused(std::uint64_t voice, bool paused) {
    if (AudioVoice* found = Find(voice)) found->paused = paused;
}

void AudioSystem::SetVoiceScale(std::uint64_t voice, float volumeScale) {
    if (AudioVoice* found = Find(voice)) found->volumeScale = std::max(volumeScale, 0.0f);
}

void AudioSystem::SetVoiceTime(std::uint64_t voice, float seconds) {
    if (AudioVoice* found = Find(voice)) found->time = std::clamp(seconds, 0.0f, found->clip->Length());
}

const AudioVoice* AudioSystem::FindVoice(std::uint64_t voice) const {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [voice](const auto& v) { return v.id == voice; });
    return found != voices_.end() ? &*found : nullptr;
}

AudioVoice* AudioSystem::Find(std::uint64_t voice) { return const_cast<AudioVoice*>(FindVoice(voice)); }

const AudioVoice* AudioSystem::MainVoice(const AudioSource& source) const {
    for (const auto& voice : voices_) {
        // At most one voice can match, because Play ends the source's own voice before it starts
        // another.
        if (!voice.oneShot && voice.source.TryGet() == &source) return &voice;
    }
    return nullptr;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& voice) { return !voice.paused && voice.source.TryGet() == &source; });
}

float AudioSystem::EffectiveVolume(const AudioVoice& voice) const {
    const AudioSource* source = voice.source.TryGet();
    if (source == nullptr || source->Mute()) return 0.0f;
    // For example, listener 0.5, source 0.8 and scale 0.5 give 0.2. Pause is not part of it and
    // reaches the output separately.
    return listenerVolume_ * source->Volume() * voice.volumeScale;
}

void AudioSystem::Record(AudioEventKind kind, const AudioVoice& voice) {
    const AudioSource* source = voice.source.TryGet();
    // The names are copied as strings, so log entries stay readable after the clip or source is
    // gone.
    log_.push_back(AudioEvent{kind, voice.id, voice.clip->Name(), source != nullptr ? source->Name() : std::string(),
                              voice.oneShot, voice.played, runtime_.FrameCount()});
}

void AudioSystem::Finish(std::uint64_t voice, AudioEventKind kind) {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [voice](const auto& v) { return v.id == voice; });
    // A voice already finished leaves no second event in the log.
    if (found == voices_.end()) return;
    // Copied before the erase, which invalidates `found`; Record still needs the clip and the
    // source.
    const AudioVoice gone = *found;
    voices_.erase(found);
    heard_.erase(voice);
    Record(kind, gone);
    if (output_) output_->Stop(voice);
}

// Needs output_ to be set, which both callers check. It sends an update only when one of the three
// values differs from those last sent, so a steady voice costs the output nothing.
void AudioSystem::Tell(const AudioVoice& voice) {
    const AudioSource* source = voice.source.TryGet();
    const Heard now{EffectiveVolume(voice), source != nullptr ? source->Pitch() : 0.0f,
                    voice.paused || listenerPaused_};
    Heard& last = heard_[voice.id];
    if (last.volume == now.volume && last.pitch == now.pitch && last.paused == now.paused) return;
    last = now;
    output_->Update(voice.id, now.volume, now.pitch, now.paused);
}

void AudioSystem::Advance() {
    const float delta = runtime_.UnscaledDeltaTime();
    // Fades first, so the volumes the voices are heard at this frame include them.
    sounds_->Advance(delta, listenerPaused_);

    std::vector<std::pair<std::uint64_t, AudioEventKind>> gone;
    for (auto& voice : voices_) {
        const AudioSource* source = voice.source.TryGet();
        if (source == nullptr) {
            gone.emplace_back(voice.id, AudioEventKind::Stopped);
            continue;
        }
        if (!listenerPaused_ && !voice.paused) {
            // A negative pitch counts as 0, so the voice stands still and does not run backwards.
            const float step = delta * std::max(source->Pitch(), 0.0f);
            const float length = voice.clip->Length();
            voice.played += step;
            voice.time += step;
            if (voice.oneShot || !source->Loop()) {
                if (voice.time >= length) {
                    // It ended inside the frame: it played up to its end, not the whole step.
                    voice.played -= voice.time - length;
                    voice.time = length;
                    gone.emplace_back(voice.id, AudioEventKind::Ended);
                    continue;
                }
            } else if (length > 0.0f) {
                // Keeps the overshoot so the loop stays in time: 2.2 in a 2-second clip becomes
                // 0.2.
                voice.time = std::fmod(voice.time, length);
            } else {
                // fmod by a zero length would give NaN.
                voice.time = 0.0f;
            }
        }
        // Reached by paused voices too, which is how the output learns of a pause.
        if (output_) Tell(voice);
    }
    // Done after the loop, since Finish erases from the list being walked.
    for (const auto& [id, kind] : gone) Finish(id, kind);
}

} // namespace engine
