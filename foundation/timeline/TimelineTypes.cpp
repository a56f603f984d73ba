/*
 * Registers the timeline component and the track families with a module in one call. Each track is
 * registered together with its clip class, under a short name and a name prefixed with "Corvale.".
 */
#include "foundation/timeline/TimelineTypes.h"

#include "engine/anim/TrackFamily.h"
#include "engine/content/RegisterComponent.h"
#include "foundation/timeline/CustomAnimationTrack.h"
#include "foundation/timeline/MarkerTrack.h"
#include "foundation/timeline/PlayableDirectorHelper.h"
#include "foundation/timeline/SliderTrack.h"
#include "foundation/timeline/TextCounterTrack.h"
#include "foundation/timeline/TimeMachineTrack.h"
#include "foundation/timeline/TimeScaleTrack.h"
#include "foundation/timeline/TimelineEventTrack.h"
#include "foundation/timeline/UITextCounterTrack.h"

namespace foundation {

void RegisterTimelineTypes(engine::ModuleBuilder& module) {
    // PlayableDirectorHelper is a component and not a track, so it goes through RegisterComponent
    // and states its base class explicitly.
    engine::content::RegisterComponent<PlayableDirectorHelper>(module, "PlayableDirectorHelper",
                                                               "Corvale.PlayableDirectorHelper")
        .Base<engine::Component>();
    // The second template argument must be the clip class the track expects. TimeMachineTrack and
    // TimelineEventTrack, for example, cast each clip asset to their own clip class and pass over
    // one that does not match.
    engine::anim::RegisterTrack<UITextCounterTrack, UITextCounterClip>(module, "UITextCounterTrack",
                                                                       "Corvale.UITextCounterTrack");
    engine::anim::RegisterTrack<TextCounterTrack, TextCounterClip>(module, "TextCounterTrack", "Corvale.TextCounterTrack");
    engine::anim::RegisterTrack<SliderTrack, SliderClip>(module, "SliderTrack", "Corvale.SliderTrack");
    engine::anim::RegisterTrack<TimeScaleTrack, TimeScaleClip>(module, "TimeScaleTrack", "Corvale.TimeScaleTrack");
    engine::anim::RegisterTrack<MarkerTrack, MarkerClip>(module, "MarkerTrack", "Corvale.MarkerTrack");
    engine::anim::RegisterTrack<CustomAnimationTrack, CustomAnimationClip>(module, "CustomAnimationTrack",
                                                                           "Corvale.CustomAnimationTrack");
    // The names are written out as literals here, so renaming a track class does not change the
    // names it is registered under.
    engine::anim::RegisterTrack<TimeMachineTrack, TimeMachineClip>(module, "TimeMachineTrack", "Corvale.TimeMachineTrack");
    engine::anim::RegisterTrack<TimelineEventTrack, TimelineEventClip>(module, "TimelineEventTrack",
                                                                       "Corvale.TimelineEventTrack");
}

} // namespace foundation
