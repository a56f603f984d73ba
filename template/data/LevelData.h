#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace game_template {

// The progress of one level, kept in QentroUserLevelData.LevelToLevelData and changed in place by
// its holders.
class LevelData {
public:
    enum class Status { Locked = 0, Passed = 1, Skipped = 2 };

    LevelData() = default;
    LevelData(int level, Status levelStatus, int starCount, int loseCount, int winCount)
        : Level(level), LevelStatus(levelStatus), StarCount(starCount), LoseCount(loseCount), WinCount(winCount) {}

    int Level = 0;
    Status LevelStatus = Status::Locked;
    int StarCount = 0;
    int LoseCount = 0;
    int WinCount = 0;

    BOOST_DESCRIBE_NESTED_ENUM(Status, Locked, Passed, Skipped)
    BOOST_DESCRIBE_CLASS(LevelData, (), (Level, LevelStatus, StarCount, LoseCount, WinCount), (), ())
};

} // namespace game_template
