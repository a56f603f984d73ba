#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

// One cell of a virtualised scroll view: the cell's root object, made from the item template, and
// the item it shows now. Subclasses keep the views they look up once in CollectViews.
class CellViewsHolder {
public:
    virtual ~CellViewsHolder() = default;

    SceneObject* Root() const { return root.TryGet(); }
    RectTransform* RootRect() const;
    int ItemIndex = -1;

    // Called once, after the root is set.
    virtual void CollectViews() {}

    Ref<SceneObject> root;
};

} // namespace engine::ui
