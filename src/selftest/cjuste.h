#pragma once
// The "Réponse exacte" pop-up: a teal strip beside a smiling face that winks, shown modally
// over the test window after a right answer. It closes itself at the third tick of its timer
// (about one and a half seconds); meanwhile the question bar's marker is hidden.
#include "platform/forms/form.h"

#include <cstdint>

class QWidget;

namespace zorv {

class Image;
class Label;
class Timer;

class Cjuste : public Form {
    Q_OBJECT
public:
    // `marker`: the test window's smiley marker, hidden while the pop-up is up.
    Cjuste(Services services, QWidget& marker, QWidget* parent = nullptr);
    ~Cjuste() override;

    void Form_Activate() override;
    void Timer1_Timer();
    void Form_Unload(std::int16_t& cancel) override;

    Label* Label3 = nullptr;
    Image* Image3 = nullptr;
    Image* Image1 = nullptr;
    Image* Image2 = nullptr;
    Timer* Timer1 = nullptr;

    std::int16_t NbTops = 0;

private:
    QWidget& marker_;
};

} // namespace zorv
