#pragma once

#include "services/remoteconfig/RemoteConfig.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class RemoteConfigProviderType { FireBase = 0, ByteBrew = 1 };
BOOST_DESCRIBE_ENUM(RemoteConfigProviderType, FireBase, ByteBrew)

// The remote-config settings asset: the tables of named entries (ads, misc, game) and the Firebase
// retry interval. Loading it seeds the ad keys the ad settings read.
class RemoteConfigSetting {
public:
    static constexpr const char* ResourcePath = "GameConfigs/RemoteConfigSetting";
    static constexpr const char* FirebaseRemoteConfigSymbol = "FIREBASE_REMOTE_CONFIG";
    static constexpr const char* ByteBrewRemoteConfigSymbol = "BYTEBREW_REMOTE_CONFIG";
    static constexpr const char* ByteBrewSymbol = "BYTEBREW";

    RemoteConfigProviderType remoteConfigProviderType = RemoteConfigProviderType::FireBase;
    int firebaseReloadInterval = 5;
    std::vector<RemoteConfig> mAdsRemoteConfigs;
    std::vector<RemoteConfig> mMiscRemoteConfigs;
    std::vector<RemoteConfig> mGameRemoteConfigs;

    int FirebaseReloadInterval() const { return firebaseReloadInterval; }
    const std::vector<RemoteConfig>& AdsRemoteConfigs() const { return mAdsRemoteConfigs; }
    const std::vector<RemoteConfig>& MiscRemoteConfigs() const { return mMiscRemoteConfigs; }
    const std::vector<RemoteConfig>& GameRemoteConfigs() const { return mGameRemoteConfigs; }

    // The entry named key in the ads, then misc, then game list; none logs an error and is null.
    const RemoteConfig* GetRemoteConfig(std::string_view key) const;
    // Appends RemoteConfig(key, key, value) unless the ads list already names key.
    bool TryAddAddsConfig(const std::string& key, const std::string& value);
    // What loading or enabling the asset does: adds each seeded ad key missing from the ads list,
    // in table order.
    void SeedAdsRemoteConfigs();

    // Reads the asset from JSON text and seeds it.
    static std::shared_ptr<RemoteConfigSetting> FromJson(std::string_view text);
    // Loads the asset from the packed resources; absent is an InvalidOperationException.
    static std::shared_ptr<RemoteConfigSetting> Load();

    BOOST_DESCRIBE_CLASS(RemoteConfigSetting, (),
                         (remoteConfigProviderType, firebaseReloadInterval, mAdsRemoteConfigs, mMiscRemoteConfigs,
                          mGameRemoteConfigs),
                         (), ())
};

} // namespace services
