#pragma once
// Result of a core operation that can fail: the message names what failed
// ("Cannot write LEAGUE.REC: No space left on device"), and the front ends
// turn it into a message box or a line on stderr. Nobody may drop one.

#include <string>
#include <utility>

namespace teecard {

struct [[nodiscard]] Status {
    bool ok = true;
    std::string message;
    int error = 0;  // the system's error number behind it, 0 when none

    static Status success() { return {}; }
    static Status failure(std::string msg, int err = 0) { return {false, std::move(msg), err}; }
    explicit operator bool() const { return ok; }
};

}  // namespace teecard
