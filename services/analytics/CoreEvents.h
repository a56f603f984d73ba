/*
 * Declares the core events as plain data, with their public fields listed for Boost.Describe so
 * that they can be read by name at compile time. A field left out of its class's list is invisible
 * to that reading, and renaming one changes the raw name that the trackers' naming rule starts
 * from.
 */
#pragma once

#include "services/analytics/IEvent.h"

#include <boost/describe.hpp>

#include <string>

namespace services {

// The events the core and the ad services track themselves.
class GameLaunched : public Event<GameLaunched> {
public:
    std::string InstallId;
    bool FirstLaunch = false;
    BOOST_DESCRIBE_CLASS(GameLaunched, (), (InstallId, FirstLaunch), (), ())
};

class SessionStarted : public Event<SessionStarted, GameLaunched> {
public:
    // Adds no field of its own; listing the base is what makes InstallId and FirstLaunch reachable
    // through the description.
    BOOST_DESCRIBE_CLASS(SessionStarted, (GameLaunched), (), (), ())
};

class Heartbeat : public Event<Heartbeat> {
public:
    BOOST_DESCRIBE_CLASS(Heartbeat, (), (), (), ())
};

class FocusIn : public Event<FocusIn> {
public:
    BOOST_DESCRIBE_CLASS(FocusIn, (), (), (), ())
};

class FocusOut : public Event<FocusOut> {
public:
    BOOST_DESCRIBE_CLASS(FocusOut, (), (), (), ())
};

class BannerShown : public Event<BannerShown> {
public:
    BOOST_DESCRIBE_CLASS(BannerShown, (), (), (), ())
};

// One paid ad impression.
class AdsRevenueEvent : public Event<AdsRevenueEvent> {
public:
    std::string AdsRevenueSourceId;
    std::string AdNetwork;
    std::string AdUnit;
    std::string AdFormat;
    std::string NetworkPlacement;
    std::string Placement;
    std::string Currency;
    // Needs its initialiser: unlike the strings, a double would otherwise start with an
    // indeterminate value.
    double Revenue = 0;
    BOOST_DESCRIBE_CLASS(AdsRevenueEvent, (),
                         (AdsRevenueSourceId, AdNetwork, AdUnit, AdFormat, NetworkPlacement, Placement, Currency, Revenue),
                         (), ())
};

} // namespace services
