#pragma once
// Ending the program at once: no closing dialog, no unload handlers, the given exit status.
// Code that ends the program calls it through this interface so that tests can watch it.
namespace zorv {

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // Does not return in the real program.
    virtual void end(int status) = 0;
};

// Flushes the standard streams and leaves the process with the status.
class ProcessEnd : public ProgramEnd {
public:
    [[noreturn]] void end(int status) override;
};

} // namespace zorv
