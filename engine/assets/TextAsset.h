#pragma once

#include <string>
#include <utility>

namespace engine {

// A keyed asset read as text (".json", ".txt", ".csv"): JSON data and the like.
class TextAsset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace engine
