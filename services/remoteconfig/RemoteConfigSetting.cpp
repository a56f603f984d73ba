/*
 * Loads the remote-config tables and finds entries in them. Load takes the packed text and hands
 * it to FromJson, which fills the object from the JSON and then seeds the ads list, so an entry
 * written in the asset wins over the seeded one with the same key. Lookups return pointers into
 * the lists, and these stay good only while the list they point into is unchanged.
 */
#include "services/remoteconfig/RemoteConfigSetting.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"

#include <array>
#include <utility>

namespace services {

namespace {
// The ad keys as they stand on the remote-config server, misspellings included, in seeding order.
constexpr std::array<std::pair<const char*, const char*>, 34> kSeededAdKeys{{
    {"enable_banner_ad", "true"},
    {"enable_interstitial_ad", "true"},
    {"enable_mrec_ad", "true"},
    {"enable_aoa_ad", "true"},
    {"enable_rewarded_ad", "true"},
    {"enable_rewarded_interstitial_ad", "true"},
    {"enable_native_ad", "true"},
    {"enable_collapsible_banner", "false"},
    {"interval_load_ads", "5"},
    {"enable_ads", "true"},
    {"aoa_loading_threshold", "5"},
    {"min_pause_second_to_show_aoa_ad", "0"},
    {"aoa_start_session", "2"},
    {"aoa_resume_start_level", "2"},
    {"aoa_resume_start_session", "2"},
    {"use_aoa_admob", "true"},
    {"interstitial_ad_interval", "15"},
    {"interstitial_ad_start_level", "1"},
    {"interstitial_ad_active_placements", ""},
    {"delay_first_inters_ad_interval", "0"},
    {"delay_first_inters_new_session", "0"},
    {"reset_inter_ad_interval_after_reward_ad", "true"},
    {"is_inters_instead_aoa_resume", "false"},
    {"Rewared_ad_free_placements", ""},
    {"colapsible_banner_ad_interval", "0"},
    {"collapsible_banner_expand_on_refresh_interval", "0"},
    {"enable_collapsible_banner_fallback", "false"},
    {"collapsible_banner_auto_refresh_enabled", "true"},
    {"collapsible_banner_expand_on_refresh_enabled", "false"},
    {"enable_mrec_refresh_interval", "false"},
    {"mrec_refresh_interval", "10"},
    {"enable_collapsible_mrec", "false"},
    {"collapsible_mrec_interval", "30"},
    {"collapsible_mrec_display_time", "5"},
}};

// A linear, exact match: case counts and the key is not trimmed, unlike the mapping and default.
// The first of two equal keys wins.
const RemoteConfig* Find(const std::vector<RemoteConfig>& list, std::string_view key) {
    for (const auto& entry : list) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}
} // namespace

// The walk stops at the first hit, so a key held by both the ads and the game list gives the ads
// entry.
const RemoteConfig* RemoteConfigSetting::GetRemoteConfig(std::string_view key) const {
    for (const auto* list : {&mAdsRemoteConfigs, &mMiscRemoteConfigs, &mGameRemoteConfigs}) {
        if (const auto* entry = Find(*list, key)) return entry;
    }
    engine::Log::Error("RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: " + std::string(key));
    return nullptr;
}

bool RemoteConfigSetting::TryAddAddsConfig(const std::string& key, const std::string& value) {
    // Only the ads list is checked: a key that stands in the misc list is still added here, and
    // its ads entry is then the one GetRemoteConfig returns.
    if (Find(mAdsRemoteConfigs, key) != nullptr) return false;
    // The key doubles as the mapping, so it is also the name asked of the provider. Growing the
    // vector can invalidate entry pointers handed out earlier.
    mAdsRemoteConfigs.emplace_back(key, key, value);
    return true;
}

void RemoteConfigSetting::SeedAdsRemoteConfigs() {
    // A second run adds nothing. An asset that already sets interval_load_ads to "10" keeps it,
    // and the table's "5" is passed over.
    for (const auto& [key, value] : kSeededAdKeys) TryAddAddsConfig(key, value);
}

std::shared_ptr<RemoteConfigSetting> RemoteConfigSetting::FromJson(std::string_view text) {
    auto setting = std::make_shared<RemoteConfigSetting>();
    engine::json::Read(engine::json::Parse(text), *setting);
    // Seeding has to come after the read, because it must see which keys the asset already holds.
    setting->SeedAdsRemoteConfigs();
    return setting;
}

std::shared_ptr<RemoteConfigSetting> RemoteConfigSetting::Load() {
    auto text = engine::Resources::LoadText(ResourcePath);
    if (!text) throw engine::InvalidOperationException(std::string(ResourcePath) + " not found");
    return FromJson(*text);
}

ENGINE_REGISTER_TYPE(RemoteConfigSetting, "Corvale.") {
    module.Class<RemoteConfigSetting>(names).Factory();
}

} // namespace services
