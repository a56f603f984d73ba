/*
 * Collects the labels that OnGUI handlers record during one pass per LateUpdate phase. A global
 * pointer leads the static Label call to the current overlay, and each overlay remembers the one
 * before it so that its destruction can bring that one back.
 */
#include "engine/app/Overlay.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"

#include <utility>

namespace engine {

namespace {
Overlay* g_current = nullptr;
} // namespace

Overlay::Overlay(Runtime& runtime) : runtime_(&runtime), previous_(g_current) {
    handle_ = runtime.AddPhaseHandler(FramePhase::LateUpdate, [this] { RunPass(); }, kPassOrder);
    g_current = this;
}

Overlay::~Overlay() {
    handle_.Remove();
    if (g_current == this) g_current = previous_;
}

Overlay* Overlay::Current() { return g_current; }

void Overlay::Label(const Rect& rect, std::string text, int fontSize, const Color& color, TextAnchor alignment) {
    Overlay* overlay = g_current;
    if (overlay == nullptr || !overlay->inPass_) {
        throw InvalidOperationException("Overlay::Label can only be called from an OnGUI handler.");
    }
    overlay->labels_.push_back(OverlayLabel{rect, std::move(text), fontSize, color, alignment});
}

void Overlay::RunPass() {
    labels_.clear();
    passFrame_ = runtime_->FrameCount();
    inPass_ = true;
    // Clears the flag even when a handler throws, so Label is refused again once the pass ends.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inPass_};
    OnGUI.Invoke();
}

} // namespace engine
