/*
 * A cell view that takes its parts from BaseItemCollectionView and adds only its own type
 * description.
 */
#pragma once

#include "template_screens/collection/base/BaseItemCollectionView.h"

namespace template_screens::Collection::Elements {

class ItemCollectionItemView : public Base::BaseItemCollectionView {
    BOOST_DESCRIBE_CLASS(ItemCollectionItemView, (Base::BaseItemCollectionView), (), (), ())
};

} // namespace template_screens::Collection::Elements
