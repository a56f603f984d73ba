#pragma once

#include "engine/content/PersistentEvent.h"
#include "engine/physics/ITriggerListener.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/InjectAttribute.h"
#include "game/input/BaseGameTarget.h"

#include <memory>

namespace minigames {

// A spot on the baby: the first collider to enter its trigger cleans it (completed, OnCleaned,
// a sound) and it goes.
class Level30TargetView : public game::BaseGameTarget, public engine::ITriggerListener {
public:
    using InjectDependencies = foundation::InjectAttribute<foundation::IAudioService>;
    void Construct(std::shared_ptr<foundation::IAudioService> audioService);

    void OnTriggerEnter(engine::Collider& other) override;
    // Nothing: cleaning is the completion.
    void OnCompleted() override {}

    engine::content::PersistentEvent OnCleaned;

private:
    std::shared_ptr<foundation::IAudioService> audioService;

    BOOST_DESCRIBE_CLASS(Level30TargetView, (game::BaseGameTarget), (OnCleaned), (), ())
};

} // namespace minigames
