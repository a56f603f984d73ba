#pragma once

namespace screens {

// Marks every view: a screen, a popup or a list item. Views are components.
class IUIView {
public:
    virtual ~IUIView() = default;
};

} // namespace screens
