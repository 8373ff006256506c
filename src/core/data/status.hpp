#pragma once
// Result of a core operation that can fail: the message names what failed
// ("Cannot write LEAGUE.REC: No space left on device"), and the front ends
// turn it into a message box or a line on stderr. Nobody may drop one.

#include <optional>
#include <string>
#include <utility>

namespace teecard {

struct [[nodiscard]] Status {
    // What kind of failure: a record asked for that is not there (past the
    // end of its file) is no fault of the device, and a caller may treat it
    // as "none"; a failed read means what is in memory is not what is on the
    // disk, so nothing may be written on the strength of it.
    enum class Kind { None, Missing, Read, Other };

    bool ok = true;
    std::string message;
    int error = 0;  // the system's error number behind it, 0 when none
    Kind kind = Kind::None;

    static Status success() { return {}; }
    static Status failure(std::string msg, int err = 0) { return {false, std::move(msg), err, Kind::Other}; }
    static Status missing(std::string msg) { return {false, std::move(msg), 0, Kind::Missing}; }
    static Status readFailure(std::string msg, int err) { return {false, std::move(msg), err, Kind::Read}; }
    explicit operator bool() const { return ok; }
    bool isMissing() const { return kind == Kind::Missing; }
    bool isReadFailure() const { return kind == Kind::Read; }
};

// A value, or the Status saying why there is none.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}  // NOLINT: a value converts
    Result(Status failure) : m_status(std::move(failure)) {
        if (m_status.ok) m_status = Status::failure("no value");
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return m_status; }
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }
    T&& operator*() && { return std::move(*m_value); }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }

private:
    std::optional<T> m_value;
    Status m_status;
};

}  // namespace teecard
