#pragma once

#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "engine/collections/Dictionary.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace game_template {

// One element of a tutorial step's RequireCondition array.
struct RequireCondition {
    std::string RequireId;
    std::string ConditionDetail;
};
BOOST_DESCRIBE_STRUCT(RequireCondition, (), (RequireId, ConditionDetail))

// One tutorial step.
struct QentroFTUERecord {
    std::string Id;
    bool EnableTrigger = false;
    std::string NextStepId;
    std::vector<std::string> PreviousSteps; // completed together with this one
    std::string ScreenLocation;
    std::vector<std::string> RequireTriggerComplete;
    std::string RequireCondition; // a JSON array, read by GetRequireCondition
    std::string HighLightPath;    // path of the highlighted object under the root UI canvas
    bool ButtonCanClick = false;
    float Radius = 0.0f;
    std::string HandAnchor;
    engine::Vector3 HandRotation;
    engine::Vector2 HandSizeDelta;
    engine::Dictionary<std::string, int> BonusOnStart; // currency id -> amount paid when the step starts
    std::string TooltipText;
    float TooltipDuration = 0.0f; // seconds
    bool HideOnComplete = false;

    // The RequireCondition cell read as JSON, a new list on every call; an empty cell is an empty
    // list. Malformed JSON is a FormatException.
    std::vector<game_template::RequireCondition> GetRequireCondition() const;
};
BOOST_DESCRIBE_STRUCT(QentroFTUERecord, (),
                      (Id, EnableTrigger, NextStepId, PreviousSteps, ScreenLocation, RequireTriggerComplete,
                       RequireCondition, HighLightPath, ButtonCanClick, Radius, HandAnchor, HandRotation, HandSizeDelta,
                       BonusOnStart, TooltipText, TooltipDuration, HideOnComplete))

// The tutorial-step table "QentroFTUE", keyed by the column the table names ("Id").
class QentroFTUEBlueprint : public datatables::GenericBlueprintReaderByRow<std::string, QentroFTUERecord> {};

} // namespace game_template
