#pragma once

#include "services/analytics/IEvent.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace services {

// How long one ad took to become ready: Mediation is the registered class name of the service
// that was measured. The three subclasses name the format in the analytics event.
class PreLoadEvent : public Event<PreLoadEvent> {
public:
    PreLoadEvent() = default;
    PreLoadEvent(std::string placement, std::int64_t timeMilis, std::string mediation)
        : Mediation(std::move(mediation)), Placement(std::move(placement)), TimeMilis(timeMilis) {}

    std::string Mediation;
    std::string Placement;
    std::int64_t TimeMilis = 0;

protected:
    // For the subclasses, whose event base cannot forward a constructor.
    void Set(std::string placement, std::int64_t timeMilis, std::string mediation) {
        Mediation = std::move(mediation);
        Placement = std::move(placement);
        TimeMilis = timeMilis;
    }

public:
    BOOST_DESCRIBE_CLASS(PreLoadEvent, (), (Mediation, Placement, TimeMilis), (), ())
};

class PreLoadInter : public Event<PreLoadInter, PreLoadEvent> {
public:
    PreLoadInter(std::string placement, std::int64_t timeMilis, std::string mediation) {
        Set(std::move(placement), timeMilis, std::move(mediation));
    }
    BOOST_DESCRIBE_CLASS(PreLoadInter, (PreLoadEvent), (), (), ())
};

class PreLoadReward : public Event<PreLoadReward, PreLoadEvent> {
public:
    PreLoadReward(std::string placement, std::int64_t timeMilis, std::string mediation) {
        Set(std::move(placement), timeMilis, std::move(mediation));
    }
    BOOST_DESCRIBE_CLASS(PreLoadReward, (PreLoadEvent), (), (), ())
};

class PreLoadAOA : public Event<PreLoadAOA, PreLoadEvent> {
public:
    PreLoadAOA(std::string placement, std::int64_t timeMilis, std::string mediation) {
        Set(std::move(placement), timeMilis, std::move(mediation));
    }
    BOOST_DESCRIBE_CLASS(PreLoadAOA, (PreLoadEvent), (), (), ())
};

} // namespace services
