#pragma once

#include "engine/events/Action.h"
#include "engine/tasks/Task.h"
#include "screens/views/IUIView.h"

namespace engine {
class RectTransform;
}

namespace screens {

// The view of a screen or popup: a component on the root of its instantiated template.
class IScreenView : public IUIView {
public:
    virtual engine::RectTransform* GetRectTransform() const = 0;
    virtual bool IsReadyToUse() const = 0;
    virtual engine::Task<void> Open() = 0;
    virtual engine::Task<void> Close() = 0;
    virtual void Hide() = 0;
    virtual void DestroySelf() = 0;
    // Raised when the view's object is destroyed.
    virtual engine::Action<>& ViewDidDestroy() = 0;
};

} // namespace screens
