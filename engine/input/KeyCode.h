#pragma once

namespace engine {

// The keys the game reads. Escape is the device's back key.
enum class KeyCode { None, Escape, Return, Backspace, Space, Tab };

} // namespace engine
