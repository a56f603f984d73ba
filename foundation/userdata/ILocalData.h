#pragma once

namespace foundation {

// One class of the player's persistent profile: one object per class, stored as one JSON text
// under "LD-" + the class's registered short name. A local-data class has a public constructor
// without arguments and is registered with RegisterLocalData.
class ILocalData {
public:
    virtual ~ILocalData() = default;

    // Called once on an object created fresh because nothing readable was stored for it.
    virtual void Init() = 0;
    // Called after every load of the object, fresh or read.
    virtual void OnDataLoaded() {}
};

} // namespace foundation
