#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace minigames {

// One square of the board: its collider takes the taps, its two mark objects show what is on it.
class TicTacToeCell : public engine::Component {
public:
    bool IsEmpty() const { return !HasX() && !HasO(); }
    bool HasX() const { return X && X->ActiveSelf(); }
    bool HasO() const { return O && O->ActiveSelf(); }
    void SetX();
    void SetO();
    void Clear();

    engine::Ref<engine::SceneObject> X;
    engine::Ref<engine::SceneObject> O;

private:
    BOOST_DESCRIBE_CLASS(TicTacToeCell, (engine::Component), (X, O), (), ())
};

} // namespace minigames
