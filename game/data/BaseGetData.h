#pragma once

#include <any>
#include <string>

namespace game {

// A getter of one game type's data for GetDataSystem. Nothing constructs the system.
class BaseGetData {
public:
    virtual ~BaseGetData() = default;
    virtual std::string GameTypeID() const = 0;
    virtual void Execute() {}

    std::any BlueprintData;
};

class ChooseCharacterData : public BaseGetData {
public:
    std::string GameTypeID() const override { return "ChooseCharacter"; }
};

class ChooseCorrectAnswerData : public BaseGetData {
public:
    std::string GameTypeID() const override { return "ChooseCorrectAnswerData"; }
};

} // namespace game
