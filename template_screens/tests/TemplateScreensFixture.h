#pragma once

// The template's scene (testkit::TemplateSceneFixture) with a raycaster on the root canvas, so
// scripted taps reach the views, and an ad facade whose readiness, rewarded ads and banner the
// test decides and reads. Views come from the real templates under content/, or from a variant
// of one that a test edits.

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Prototype.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/assets/IGameAssets.h"
#include "screens/manager/SceneDirector.h"
#include "screens/presenters/BaseScreenPresenter.h"
#include "screens/views/BaseView.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/IAdServices.h"
#include "services/ads/ICollapsibleBannerAd.h"
#include "services/ads/IMRECAdService.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/consent/IConsentInformation.h"
#include "template/ads/AdServiceOrder.h"
#include "template/ads/IBreakAdsLeadIn.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template/toast/ToastController.h"
#include "testkit/ScriptedTouches.h"
#include "testkit/TemplateSceneFixture.h"

#include <boost/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace template_screens::testing {

class RecordingAdFacade : public game_template::QentroAdServiceWrapper {
public:
    using QentroAdServiceWrapper::QentroAdServiceWrapper;

    bool IsRewardedAdReady(const std::string& place) override {
        ++readinessChecks;
        return readyPlaces.contains(place);
    }
    void ShowRewardedAd(const std::string& place, std::function<void()> onComplete, std::function<void()>) override {
        rewarded.push_back(place);
        if (onComplete) onComplete();
    }
    void ShowBannerAd(int width, int height, bool forceShowMediation) override {
        banner.push_back("show " + std::to_string(width) + "x" + std::to_string(height) +
                         (forceShowMediation ? " forced" : ""));
    }
    void HideBannerAd() override { banner.push_back("hide"); }

    std::set<std::string> readyPlaces;
    int readinessChecks = 0;
    std::vector<std::string> rewarded;
    std::vector<std::string> banner;
};

class TemplateScreensFixture : public testkit::TemplateSceneFixture {
protected:
    TemplateScreensFixture() {
        auto module = engine::TypeRegistry::Global().Module("template_screens_tests");
        module.Class<RecordingAdFacade>("RecordingAdFacade", "Test.RecordingAdFacade")
            .Base<game_template::QentroAdServiceWrapper>();
    }

    // The registered short name of the screen on top.
    std::string ActiveScreen() {
        const auto& active = manager->CurrentActiveScreen().Value();
        return active != nullptr ? engine::TypeKey::OfInstance(*active).Name() : "";
    }

    void StartScene(Configure configure = {}) {
        Start([configure](engine::di::ContainerBuilder& builder) {
            builder.Register<RecordingAdFacade>(engine::di::Lifetime::Singleton)
                .As<game_template::QentroAdServiceWrapper>()
                .AsSelf();
            if (configure) configure(builder);
        });
        canvas->GetSceneObject()->AddComponent<engine::ui::GraphicRaycaster>();
        facade = Get<RecordingAdFacade>();
    }

    // A presenter made through the scene's container, as the screen manager makes it.
    template <class T>
    std::shared_ptr<T> MakePresenter() {
        return foundation::DIExtensions::GetCurrentContainer()->Instantiate<T>();
    }

    // The template of that key, edited, instantiated under the show root; the view component on
    // its root is returned.
    template <class TView>
    TView* InstantiateVariant(const std::string& key, const std::function<void(boost::json::object&)>& edit) {
        std::ifstream file(engine::content::Documents::Root() / (key + ".json"));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        boost::json::value document = boost::json::parse(text);
        edit(document.as_object());
        variants.push_back(engine::content::LoadDocumentText(boost::json::serialize(document), key));
        auto* object = engine::content::Instantiate(*variants.back().Root(), canvas->RootUIShowTransform());
        object->SetActive(true);
        return object->GetComponent<TView>();
    }

    // The view fields of a document's root (the last component is the view).
    static boost::json::object& ViewFields(boost::json::object& root) {
        return root["components"].as_array().back().as_object()["fields"].as_object();
    }

    // Taps the centre of the button as a finger would.
    void Tap(const engine::ui::Button& button) {
        const engine::Vector3 centre = button.GetTransform()->Position();
        testkit::ScriptedTouches(runtime).TapAt({centre.x, centre.y});
    }

    std::shared_ptr<RecordingAdFacade> facade;
    std::vector<engine::content::Prototype> variants;

};

} // namespace template_screens::testing
