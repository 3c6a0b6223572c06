#pragma once
// A window opener for tests: it opens nothing, notes each call by the window's name ("exo",
// "Machine", "coordon", "bondec", "maj2001") and runs what the test gave for that window, as
// the window would have done before closing (a test window that hands back a page, say).
#include "common/window_opener.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace zorv {

class RecordedOpener : public WindowOpener {
public:
    void openTest() override { opened(QStringLiteral("exo")); }
    void openCalculator(CalculatorFrom from) override {
        calculatorFrom = from;
        opened(QStringLiteral("Machine"));
    }
    void openSearch() override { opened(QStringLiteral("coordon")); }
    void openOrderForm() override { opened(QStringLiteral("bondec")); }
    void openUpdate() override { opened(QStringLiteral("maj2001")); }

    QStringList calls;
    std::map<QString, std::function<void()>> whileOpen;
    CalculatorFrom calculatorFrom = CalculatorFrom::MainWindow;

private:
    void opened(const QString& name) {
        calls << name;
        const auto it = whileOpen.find(name);
        if (it != whileOpen.end() && it->second) it->second();
    }
};

} // namespace zorv
