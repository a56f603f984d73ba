#pragma once

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace game {

// The attribution service's event tokens, one per level event class, as the operator issued them
// for this build. A configuration asset: the tokens are settings, never code, and stay out of logs.
class AdjustEventTokens {
public:
    static constexpr const char* ResourcePath = "GameConfigs/AdjustEventTokens";

    std::string CompleteLevel1;
    std::string CompleteLevel5;
    std::string CompleteLevel10;
    std::string LevelStart;
    std::string LevelWin;
    std::string LevelLose;
    std::string LevelEnd;

    // Reads the asset from JSON text: members left out stay empty.
    static std::shared_ptr<AdjustEventTokens> FromJson(std::string_view text);
    // Loads the asset from the packed resources; absent is an InvalidOperationException.
    static std::shared_ptr<AdjustEventTokens> Load();

    BOOST_DESCRIBE_CLASS(AdjustEventTokens, (),
                         (CompleteLevel1, CompleteLevel5, CompleteLevel10, LevelStart, LevelWin, LevelLose, LevelEnd),
                         (), ())
};

} // namespace game
