#pragma once
// A model call that must meet no failure of the files: one that does fails
// the test with the failures' messages.

#include <gtest/gtest.h>

#include <utility>

#include "core/models/outcome.hpp"

inline void must(const teecard::Failures& f) {
    for (const teecard::Status& s : f.list()) ADD_FAILURE() << "unexpected failure: " << s.message;
}

// The result of an event that must meet no failure.
template <typename R> R must(teecard::Done<R> done) {
    must(done.failures);
    return std::move(done.result);
}
