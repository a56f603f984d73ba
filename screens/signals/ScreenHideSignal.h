#pragma once

namespace screens {

// Declared for completeness; nothing fires or hears it.
struct ScreenHideSignal {
};

} // namespace screens
