#pragma once
// "Resume next": nearly every statement of the program runs so that a failing one is skipped
// and the next runs. Code that relies on that runs each such step through step():
// a step that fails throws StepError (or a subclass), step() swallows exactly that, and the
// caller goes on. Any other exception is a real fault and travels on.
#include <stdexcept>
#include <utility>

namespace zorv {

class StepError : public std::runtime_error {
public:
    explicit StepError(const char* what = "step failed") : std::runtime_error(what) {}
};

// A value that does not fit the whole-number field it is stored into.
class OverflowError : public StepError {
public:
    OverflowError() : StepError("overflow") {}
};

// Runs one step; returns false when it failed and was skipped.
template <typename F> bool step(F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const StepError&) {
        return false;
    }
}

} // namespace zorv
