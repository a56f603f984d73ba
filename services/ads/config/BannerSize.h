#pragma once

#include <boost/describe/class.hpp>

#include <cstddef>
#include <functional>

namespace services {

// A banner's size as the caller asked for it; a banner is made again only when it changes.
class BannerSize {
public:
    BannerSize() = default;
    BannerSize(int width, int height) : width(width), height(height) {}

    int width = 0;
    int height = 0;

    bool operator==(const BannerSize&) const = default;

    BOOST_DESCRIBE_CLASS(BannerSize, (), (width, height), (), ())
};

} // namespace services

template <>
struct std::hash<services::BannerSize> {
    std::size_t operator()(const services::BannerSize& size) const noexcept { return std::hash<int>{}(size.width); }
};
