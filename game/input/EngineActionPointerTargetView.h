#pragma once

#include "game/input/PointerHander.h"

namespace game {

// A tap target made of template events only.
class EngineActionPointerTargetView : public PointerHander {
public:
    void Inject(std::shared_ptr<foundation::IDependencyContainer> container) override;

private:
    BOOST_DESCRIBE_CLASS(EngineActionPointerTargetView, (PointerHander), (), (), ())
};

} // namespace game
