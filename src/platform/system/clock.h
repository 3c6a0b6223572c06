#pragma once
// The calendar: today's date, as the system's regional settings give it (the order form's
// date and its date-dependent price).
#include <QDate>

namespace zorv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override;
};

} // namespace zorv
