#pragma once
// A setup step that must work: a failed one ends the test program with its
// message instead of letting the test go on over a half-made fixture.

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/data/status.hpp"

inline void must(const teecard::Status& s) {
    if (!s) {
        std::fprintf(stderr, "setup step failed: %s\n", s.message.c_str());
        std::abort();
    }
}

// The value of a read that must work.
template <typename T> T must(teecard::Result<T> r) {
    if (!r) must(r.status());
    return std::move(*r);
}
