#pragma once

#include "engine/di/Deps.h"

#include <memory>
#include <string>
#include <vector>

namespace game_template {
class QentroAdServiceWrapper;
}

namespace game {

// The game's MRECs: one ordinary MREC at a time at the bottom centre, above a margin that grows
// with the screen, and the collapsible MRECs it showed, so they can all go at once. While an
// ordinary MREC is up, neither another nor a collapsible one shows.
class AdsHelper {
public:
    using Dependencies = engine::di::Deps<game_template::QentroAdServiceWrapper>;
    explicit AdsHelper(std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper);

    // Nothing while an ordinary MREC is up; otherwise the collapsible ones go first.
    void ShowMREC(const std::string& mrecPlace);
    // Clears the flag whatever place was up.
    void HideMREC(const std::string& mrecPlace);
    // Only a log line while an ordinary MREC is up.
    void ShowCollapMREC(const std::string& mrecPlace);
    void HideCollapMREC(const std::string& mrecPlace);
    void HideAllMrec();
    void HideAllColapMrec();

    bool IsShowingMREC() const { return isShowingMREC; }

private:
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    bool isShowingMREC = false;
    // Shown and not yet hidden, in the order shown, no duplicates.
    std::vector<std::string> listMrec;
    std::vector<std::string> listColapMrec;
};

} // namespace game
