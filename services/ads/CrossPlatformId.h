#pragma once

#include <boost/describe/class.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace services {

// An id with one value per phone platform; the game runs as the Android build, so Id is the
// Android one. Ids compare and hash by Id.
class CrossPlatformId {
public:
    CrossPlatformId() = default;
    CrossPlatformId(std::string iOSId, std::string androidId);
    virtual ~CrossPlatformId() = default;
    CrossPlatformId(const CrossPlatformId&) = default;
    CrossPlatformId& operator=(const CrossPlatformId&) = default;
    CrossPlatformId(CrossPlatformId&&) = default;
    CrossPlatformId& operator=(CrossPlatformId&&) = default;

    virtual std::string Id() const { return AndroidId(); }
    virtual std::string AndroidId() const { return mAndroidId; }
    std::string ToString() const { return Id(); }

    bool operator==(const CrossPlatformId& other) const { return Id() == other.Id(); }

    std::string mIosId;
    std::string mAndroidId;

    BOOST_DESCRIBE_CLASS(CrossPlatformId, (), (mIosId, mAndroidId), (), ())
};

} // namespace services

template <>
struct std::hash<services::CrossPlatformId> {
    std::size_t operator()(const services::CrossPlatformId& id) const noexcept {
        return std::hash<std::string>{}(id.Id());
    }
};
