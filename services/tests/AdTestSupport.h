/*
 * Subscribes to a chosen set of signal types on a bus and writes down each one that arrives, in a
 * single list shared by all of them, so a test can check the order across types. Listen has to run
 * before the signals fire.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/types/TypeKey.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/AdSignals.h"

#include <memory>
#include <string>
#include <vector>

namespace services::adtest {

// The ad signals fired on a bus, in order, as "SignalName(placement)"; each with its AdInfo.
class SignalLog {
public:
    struct Entry {
        std::string text;
        std::shared_ptr<AdInfo> adInfo;
    };

    template <class... Signals>
    void Listen(foundation::SignalBus& bus) {
        (Add<Signals>(bus), ...);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& entry : entries) texts.push_back(entry.text);
        return texts;
    }
    // The entries whose text starts with the signal's name.
    template <class Signal>
    std::vector<Entry> Of() const {
        // The bracket is part of the prefix, so a signal whose name merely begins with another
        // signal's name is not matched.
        const std::string name = engine::TypeKey::Of<Signal>().Name() + "(";
        std::vector<Entry> found;
        for (const auto& entry : entries) {
            if (entry.text.rfind(name, 0) == 0) found.push_back(entry);
        }
        return found;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;

private:
    template <class Signal>
    void Add(foundation::SignalBus& bus) {
        // The callback holds this, so the log must stay at one address while it is subscribed.
        subscriptions.Add(bus.SubscribeScoped<Signal>(foundation::SignalBus::Callback<Signal>([this](const Signal& signal) {
            entries.push_back(Entry{engine::TypeKey::Of<Signal>().Name() + "(" + signal.Placement + ")", signal.AdInfo});
        })));
    }

    // Declared after entries and so destroyed before it.
    engine::Subscriptions subscriptions;
};

} // namespace services::adtest
