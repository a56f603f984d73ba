/*
 * Starts the template scene with the racing event in it and hands tests the objects they work on.
 * A test puts key and text pairs into the shared remote object, calls StartRacing, and only then
 * uses data, controller, inventory or config, which are null until that call. SetBalance needs the
 * same start, since it finds the currency through config and pays through inventory.
 */
#pragma once

// The template's scene as the runner composes it (testkit::TemplateSceneFixture), with remote
// values the test sets and the racing event's data and controller as the template's local-data
// installer registers them.

#include "engine/text/Parse.h"
#include "meta/racing/QentroEventRacingData.h"
#include "meta/racing/QentroEventRacingDataController.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "testkit/TemplateSceneFixture.h"

#include <map>
#include <memory>
#include <string>

namespace meta::testing {

// Remote values as a provider holds them once fetched; integers parse like the real providers'.
class RacingRemoteValues final : public services::IRemoteConfig {
public:
    bool IsConfigFetchedSucceed() const override { return true; }
    std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) override {
        const auto found = values.find(key);
        return found == values.end() ? defaultValue : found->second;
    }
    // Ignores the map, as the float getter does: an entry set for such a key has no effect and the
    // caller's default comes back.
    bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) override { return defaultValue; }
    int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override {
        int value = 0;
        // Text that does not parse gives defaultValue, not the 0 that value starts with.
        return engine::TryParseInt(GetRemoteConfigStringValue(key, ""), value) ? value : defaultValue;
    }
    float GetRemoteConfigFloatValue(const std::string&, float defaultValue) override { return defaultValue; }

    std::map<std::string, std::string> values;
};

class RacingFixture : public testkit::TemplateSceneFixture {
protected:
    void StartRacing() {
        Start([this](engine::di::ContainerBuilder& builder) { builder.RegisterInstance<services::IRemoteConfig>(remote); });
        data = Get<QentroEventRacingData>();
        controller = Get<QentroEventRacingDataController>();
        inventory = Get<game_template::QentroInventoryDataController>();
        // A plain pointer into the setting object, good only while the container keeps that object
        // alive.
        config = &Get<game_template::GameFeaturesSetting>()->racingConfig;
    }
    // Adds the difference, not the target: from 50 to 300 it adds 250, from 300 to 50 it adds
    // -250. A failed assert ends only this helper; the calling test runs on.
    void SetBalance(int coins) {
        const int change = coins - inventory->GetCurrencyValue(config->RacingCurrency);
        auto add = inventory->AddCurrency(change, config->RacingCurrency, {}, "", "", 6, 10, 1.0f, 0.3f, nullptr);
        ASSERT_TRUE(runtime.RunUntil([&] { return add.IsCompleted(); }));
        ASSERT_TRUE(add.GetResult());
    }

    std::shared_ptr<RacingRemoteValues> remote = std::make_shared<RacingRemoteValues>();
    std::shared_ptr<QentroEventRacingData> data;
    std::shared_ptr<QentroEventRacingDataController> controller;
    std::shared_ptr<game_template::QentroInventoryDataController> inventory;
    game_template::GameEventRacingConfig* config = nullptr;
};

} // namespace meta::testing
