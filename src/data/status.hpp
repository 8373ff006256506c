#pragma once
// Result of a core operation that can fail: the front ends turn the message
// into a message box or a line on stderr.

#include <string>
#include <utility>

namespace teecard {

struct Status {
    bool ok = true;
    std::string message;

    static Status success() { return {}; }
    static Status failure(std::string msg) { return {false, std::move(msg)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace teecard
