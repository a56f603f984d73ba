#pragma once

#include <clocale>
#include <optional>
#include <string>

namespace foundation::testing {

// Switches the C locale to a Turkish one for a scope, where the machine has one installed, and
// restores the previous locale after. Turkish maps "I" to a dotless i under locale rules.
class TurkishLocale {
public:
    TurkishLocale() {
        if (const char* current = std::setlocale(LC_ALL, nullptr)) previous_ = current;
        for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR", "tr_TR.ISO-8859-9"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                break;
            }
        }
    }
    ~TurkishLocale() {
        if (previous_) std::setlocale(LC_ALL, previous_->c_str());
    }
    TurkishLocale(const TurkishLocale&) = delete;
    TurkishLocale& operator=(const TurkishLocale&) = delete;

    bool Active() const { return active_; }

private:
    std::optional<std::string> previous_;
    bool active_ = false;
};

} // namespace foundation::testing
