#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace testkit {

// Switches the C and the C++ global locale for one test and restores the classic one after.
// Active() is false when the machine has no such locale (tests then skip that part).
class LocaleScope {
public:
    explicit LocaleScope(const char* name) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            return;
        }
        try {
            std::locale::global(std::locale(name));
            active_ = true;
        } catch (const std::runtime_error&) {
            std::setlocale(LC_ALL, "C");
        }
    }
    ~LocaleScope() {
        if (active_) {
            std::locale::global(std::locale::classic());
            std::setlocale(LC_ALL, "C");
        }
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    bool Active() const { return active_; }

private:
    bool active_ = false;
};

// The classic locale, a dotless-i one and a comma-decimal one.
inline constexpr const char* kTestLocales[] = {"C", "tr_TR.UTF-8", "de_DE.UTF-8"};

// A test run once under each of kTestLocales (INSTANTIATE_TEST_SUITE_P with ValuesIn(kTestLocales)):
// nothing it checks may read the process locale. Skips a locale the machine lacks.
class LocaleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        locale_.emplace(GetParam());
        if (!locale_->Active()) {
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
    }
    void TearDown() override { locale_.reset(); }

private:
    std::optional<LocaleScope> locale_;
};

// Test names for the locales ("tr_TR_UTF_8"): gtest allows only letters, digits and '_'.
struct LocaleTestName {
    std::string operator()(const ::testing::TestParamInfo<const char*>& info) const {
        std::string name;
        for (const char c : std::string(info.param)) name += (c == '.' || c == '-') ? '_' : c;
        return name;
    }
};

} // namespace testkit
