#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/EntryPoints.h"
#include "meta/ftue/FTUEBaseListen.h"

namespace screens {
struct ScreenShowSignal;
}

namespace meta {

// A screen's opening triggers every step (table order) that may be triggered and names that
// screen's presenter as its ScreenLocation.
class FTUEListenScreenShow : public FTUEBaseListen, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, game_template::QentroFTUEBlueprint>;
    using FTUEBaseListen::FTUEBaseListen;

    void OnScreenShow(const screens::ScreenShowSignal& signal);
    void Dispose() override { subscriptions.EndAll(); }

protected:
    void InitInternal() override;

private:
    engine::Subscriptions subscriptions;
};

} // namespace meta
