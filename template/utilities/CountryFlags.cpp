/*
 * Loads the flag images into a dictionary by country code and answers lookups from it.
 * InitialResources fills the dictionary, the code list and the default flag together; the lookups
 * and random picks only read them. Before it has run, every lookup gives a null flag.
 */
#include "template/utilities/CountryFlags.h"

#include "engine/assets/AssetStore.h"
#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Image.h"
#include "foundation/extensions/RegionHelper.h"

namespace game_template {

namespace {
constexpr const char* kDefaultCode = "us";
}

void CountryFlags::InitialResources() {
    // A filled code list marks the catalogue as loaded, so a second call does nothing.
    if (!listCountryCode.empty()) return;
    engine::Dictionary<std::string, FlagSprite> flags;
    std::vector<std::string> codes;
    for (const auto& key : listFlagSpite) {
        // Blocks until this image is loaded, one after another.
        FlagSprite sprite = engine::AssetStore::Default()->LoadAssetAsync<engine::ui::Sprite>(key.key).WaitForCompletion();
        // A flag that does not load leaves its country on the default flag.
        if (sprite == nullptr) {
            engine::Log::Error("CountryFlags: the flag '" + key.key + "' did not load.");
            continue;
        }
        // The code is the sprite's own name, not its asset key, so renaming an image changes the
        // country it serves.
        if (!flags.TryAdd(sprite->name, sprite)) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + sprite->name);
        }
        codes.push_back(sprite->name);
    }
    FlagSprite fallback;
    if (!flags.TryGetValue(kDefaultCode, fallback)) {
        throw engine::KeyNotFoundException("The given key 'us' was not present in the dictionary.");
    }
    // The members are set only after every check has passed, so an exception above leaves the
    // catalogue empty and a later call can try again.
    dictFlags = std::move(flags);
    listCountryCode = std::move(codes);
    spFlagDefault = std::move(fallback);
}

CountryFlags::FlagSprite CountryFlags::GetFlag(const std::string& countryCode) const {
    FlagSprite flag;
    if (countryCode.empty() || !dictFlags.TryGetValue(countryCode, flag)) return spFlagDefault;
    return flag;
}

CountryFlags::FlagSprite CountryFlags::GetLocalDeviceFlagByDeviceLang() const {
    return GetFlag(foundation::RegionHelper::GetCountryCodeByDeviceLang());
}

std::string CountryFlags::RandomCountryCode() const {
    if (listCountryCode.empty()) return std::string();
    return listCountryCode[engine::Random::Shared().Range(0, static_cast<int>(listCountryCode.size()))];
}

CountryFlags::FlagSprite CountryFlags::GetRandomFlag() const { return GetFlag(RandomCountryCode()); }

CountryFlags::FlagSprite CountryFlags::GetRandomFlag(std::string& countryCode) const {
    auto& random = engine::Random::Shared();
    // Range leaves out its upper bound: 85 to 99 are the 15 values in 100 that draw from all
    // loaded codes.
    if (random.Range(0, 100) >= 85) {
        countryCode = RandomCountryCode();
    } else {
        countryCode = std::string(ListPreferCountry[random.Range(0, static_cast<int>(ListPreferCountry.size()))]);
    }
    // A preferred code without a loaded image still goes back to the caller, together with the
    // default flag.
    return GetFlag(countryCode);
}

void CountryFlags::ApplyFlagToImage(engine::ui::Image& image, FlagSprite flag) {
    auto* rect = image.GetRectTransform();
    // Read before the sprite changes, so the new image cannot influence the width. A width of 80
    // gives a height of 60.
    const float width = rect != nullptr ? rect->Rect().width : 0.0f;
    image.SetSprite(std::move(flag));
    if (rect == nullptr) return;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, width * 0.75f);
}

ENGINE_REGISTER_TYPE(CountryFlags, "Qentro.") {
    engine::content::RegisterComponent<CountryFlags>(module, names);
}

} // namespace game_template
