#pragma once

namespace engine::ui {

// Sets rectangles during a layout rebuild, the horizontal axis first, parents before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sets its own rectangle (a ContentSizeFitter); runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// Sets its children's rectangles; a rebuild marked below a group starts at the top-most group of
// an unbroken chain of groups above.
class ILayoutGroup : public ILayoutController {};

// A layout element that asks its group to leave it out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine::ui
