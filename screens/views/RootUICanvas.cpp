#include "screens/views/RootUICanvas.h"

namespace screens {

void RootUICanvas::Awake() {
    for (auto* root : {&rootUIShowTransform, &rootUIClosedTransform, &rootUIOverlayTransform}) {
        if (!*root) *root = GetTransform();
    }
}

} // namespace screens
