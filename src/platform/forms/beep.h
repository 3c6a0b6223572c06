#pragma once
// The platform's beep, behind an interface so that tests can hear it.
namespace zorv {

class SystemBeep {
public:
    virtual ~SystemBeep() = default;
    virtual void beep() = 0;
};

// The desktop's own beep.
class DesktopBeep : public SystemBeep {
public:
    void beep() override;
};

} // namespace zorv
