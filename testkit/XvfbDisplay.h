#pragma once

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {

// An X server of the test's own: Xvfb picks a free display number and writes it to a pipe once
// it accepts clients (-displayfd), so the test neither guesses a number nor waits by the clock.
// DISPLAY points at it while it lives; it is stopped with the test.
class XvfbDisplay {
public:
    XvfbDisplay() {
        const std::optional<std::filesystem::path> xvfb = Find("Xvfb");
        if (!xvfb) return;
        installed_ = true;
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // Its notes about displays already taken are not the test's output.
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            execl(xvfb->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (pid_ > 0 && !number.empty()) {
            display_ = ":" + number;
            const char* previous = std::getenv("DISPLAY");
            if (previous != nullptr) previous_ = previous;
            setenv("DISPLAY", display_.c_str(), 1);
        }
    }
    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (previous_) {
            setenv("DISPLAY", previous_->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Xvfb is on the PATH.
    bool Installed() const { return installed_; }
    // Running and accepting clients.
    bool Ready() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }

    // The program's path on the PATH, if it is there.
    static std::optional<std::filesystem::path> Find(std::string_view program) {
        const char* path = std::getenv("PATH");
        std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        return std::nullopt;
    }

private:
    bool installed_ = false;
    pid_t pid_ = -1;
    std::string display_;
    std::optional<std::string> previous_;
};

} // namespace testkit
