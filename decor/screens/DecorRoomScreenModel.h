#pragma once

#include <functional>

namespace decor {

class DecorRoomController;

// What the decor room screen's buttons do with their room; the world's controller sets both.
struct DecorRoomScreenModel {
    std::function<void(DecorRoomController*)> OnClickBuildDecorRoom;
    std::function<void(DecorRoomController*)> OnClickBuyRoom;
};

} // namespace decor
