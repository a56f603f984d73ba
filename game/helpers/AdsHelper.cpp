/*
 * Decides which MREC may be on screen and forwards the resulting show and hide requests to the ad
 * wrapper. Two lists remember the places shown, and one flag says an ordinary MREC is up. Showing
 * an ordinary one first sweeps away the listed collapsible ones, and the flag then blocks both
 * kinds until a hide clears it.
 */
#include "game/helpers/AdsHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "game/helpers/ExtensionMethods.h"
#include "services/ads/AdScreenPosition.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Keeps a place listed once however often it is shown, so hiding all sends one request per place.
void AddOnce(std::vector<std::string>& list, const std::string& place) {
    if (std::find(list.begin(), list.end(), place) == list.end()) list.push_back(place);
}

void RemoveIfPresent(std::vector<std::string>& list, const std::string& place) {
    const auto found = std::find(list.begin(), list.end(), place);
    if (found != list.end()) list.erase(found);
}

} // namespace

AdsHelper::AdsHelper(std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper)
    : adServiceWrapper(std::move(adServiceWrapper)) {}

void AdsHelper::ShowMREC(const std::string& mrecPlace) {
    if (isShowingMREC) return;
    HideAllColapMrec();
    AddOnce(listMrec, mrecPlace);
    // The margin is 100 more than the screen offset: an offset of 40 gives 140.
    const auto margin = static_cast<float>(ExtensionMethods::OffsetDistance(0) + 100);
    adServiceWrapper->ShowMREC(mrecPlace, services::AdScreenPosition::BottomCenter(), {0.0f, margin});
    isShowingMREC = true;
}

// The hide request goes to the wrapper even when the place was not listed.
void AdsHelper::HideMREC(const std::string& mrecPlace) {
    RemoveIfPresent(listMrec, mrecPlace);
    adServiceWrapper->HideMREC(mrecPlace, services::AdScreenPosition::BottomCenter());
    isShowingMREC = false;
}

void AdsHelper::ShowCollapMREC(const std::string& mrecPlace) {
    if (isShowingMREC) {
        engine::Log::Info("Is showing mrec, cannot show mrec!");
        return;
    }
    // The flag stays false here, so several collapsible places can be listed together and a later
    // ordinary MREC still gets through.
    AddOnce(listColapMrec, mrecPlace);
    adServiceWrapper->ShowCollapsibleMREC(mrecPlace);
}

void AdsHelper::HideCollapMREC(const std::string& mrecPlace) {
    RemoveIfPresent(listColapMrec, mrecPlace);
    adServiceWrapper->HideCollapsibleMREC(mrecPlace);
}

void AdsHelper::HideAllMrec() {
    for (const std::string& place : listMrec) {
        adServiceWrapper->HideMREC(place, services::AdScreenPosition::BottomCenter());
    }
    listMrec.clear();
    isShowingMREC = false;
}

void AdsHelper::HideAllColapMrec() {
    for (const std::string& place : listColapMrec) adServiceWrapper->HideCollapsibleMREC(place);
    listColapMrec.clear();
}

ENGINE_REGISTER_TYPE(AdsHelper, "Lumbrix.") {
    module.Class<AdsHelper>(names);
    engine::di::Injectable<AdsHelper>();
}

} // namespace game
