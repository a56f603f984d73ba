#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game_template {

// The flag catalogue of leaderboards and the racing event: one image per lower-case country code,
// each image named by its code, "us" the fallback for every code without one.
class CountryFlags : public engine::Component {
public:
    using FlagSprite = std::shared_ptr<const engine::ui::Sprite>;

    // Where a random rival comes from, 85 times in 100.
    static constexpr std::array<std::string_view, 12> ListPreferCountry{"us", "kr", "vn", "jp", "in", "sa",
                                                                        "es", "pt", "tr", "pl", "th", "ru"};

    // Loads the images once; two with one name, or none named "us", are an ArgumentException.
    void InitialResources();
    FlagSprite GetLocalDeviceFlagByDeviceLang() const;
    FlagSprite GetFlag(const std::string& countryCode) const;
    FlagSprite GetRandomFlag() const;
    // 15 in 100 from every loaded code, else from ListPreferCountry.
    FlagSprite GetRandomFlag(std::string& countryCode) const;
    std::string RandomCountryCode() const;
    // Shows the flag on the image at the image's width and three quarters of it in height.
    static void ApplyFlagToImage(engine::ui::Image& image, FlagSprite flag);

    const std::vector<std::string>& ListCountryCode() const { return listCountryCode; }
    const FlagSprite& DefaultFlag() const { return spFlagDefault; }

protected:
    void Awake() override { InitialResources(); }

private:
    std::vector<engine::content::AssetKey> listFlagSpite;

    std::vector<std::string> listCountryCode;
    engine::Dictionary<std::string, FlagSprite> dictFlags;
    FlagSprite spFlagDefault;

    BOOST_DESCRIBE_CLASS(CountryFlags, (engine::Component), (), (), (listFlagSpite))
};

} // namespace game_template
