#pragma once
// What one event of a screen met on the way: the models go on where they
// can and hand every failed read or write back, in the order they came; a
// screen shows them through Dialogs, a command on stderr.

#include <string>
#include <utility>
#include <vector>

#include "core/data/status.hpp"

namespace teecard {

class [[nodiscard]] Failures {
public:
    Failures() = default;
    Failures(Status s) { add(std::move(s)); }  // NOLINT: one outcome, failed or not

    void add(Status s) {
        if (!s) m_list.push_back(std::move(s));
    }
    void add(const Failures& more) { m_list.insert(m_list.end(), more.m_list.begin(), more.m_list.end()); }

    bool empty() const { return m_list.empty(); }
    const std::vector<Status>& list() const { return m_list; }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const Status& s : m_list) texts.push_back(s.message);
        return texts;
    }

private:
    std::vector<Status> m_list;
};

// An event's own result and the failures it met.
template <typename R> struct [[nodiscard]] Done {
    Done(R r = R{}, Failures f = {})
        : result(std::move(r)), failures(std::move(f)) {}  // NOLINT: a result converts

    R result;
    Failures failures;
};

}  // namespace teecard
