#pragma once

#include "engine/content/PersistentEvent.h"
#include "game/input/BaseGameTarget.h"
#include "game/input/IPointer.h"

namespace game {

// A tap target. Its events are the template's: a press, a release, a release over itself (which
// completes it), and the completion, whose calls written without an argument get this target.
// The pointer module gives it its Id at every press.
class PointerHander : public BaseGameTarget, public IPointer {
public:
    int Id() const override { return id; }
    void SetId(int value) override { id = value; }
    void OnPointDown(const engine::Vector3& position) override;
    void OnPointRelease(const engine::Vector3& position) final;
    void OnPointUpSuccess(const engine::Vector3& position) override;
    void OnCompleted() override;

    engine::content::PersistentEvent onPointDown;
    engine::content::PersistentEvent onPointRelease;
    engine::content::PersistentEvent onPointUp;
    engine::content::PersistentEvent onCompleted;

protected:
    int id = 0;

    BOOST_DESCRIBE_CLASS(PointerHander, (BaseGameTarget), (onPointDown, onPointRelease, onPointUp, onCompleted), (), ())
};

} // namespace game
