#pragma once

#include "engine/app/OverlayLabel.h"
#include "engine/events/Action.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/runtime/PhaseHandlers.h"
#include "engine/text/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

class Runtime;

// The developer overlay: an immediate-mode layer drawn over the game. Once per frame, after the
// components' LateUpdate, it runs a pass: the previous frame's labels are dropped and OnGUI is
// raised, and its handlers call Label for what they want on screen this frame. A window
// front-end draws Labels() after the frame; tests read it.
//
// One per runtime, made after it and destroyed before it; Overlay::Current() while it lives (the
// previous one comes back after). Without one nothing is drawn. Main thread only.
class Overlay {
public:
    // The pass's order among the runtime's LateUpdate handlers: after the scene's (order 0).
    static constexpr int kPassOrder = 1000;

    explicit Overlay(Runtime& runtime);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    static Overlay* Current();

    // Records a label for this frame. Only inside an OnGUI handler of the current overlay;
    // elsewhere InvalidOperationException, as there is no frame to draw it in.
    static void Label(const Rect& rect, std::string text, int fontSize, const Color& color, TextAnchor alignment);

    // Raised once per frame; add in OnEnable, remove in OnDisable.
    Action<> OnGUI;

    // What the last pass drew, in call order.
    const std::vector<OverlayLabel>& Labels() const { return labels_; }
    // The frame count of the last pass; -1 before the first.
    int PassFrame() const { return passFrame_; }

private:
    void RunPass();

    Runtime* runtime_;
    Overlay* previous_;
    std::vector<OverlayLabel> labels_;
    int passFrame_ = -1;
    bool inPass_ = false;
    PhaseHandle handle_;
};

} // namespace engine
