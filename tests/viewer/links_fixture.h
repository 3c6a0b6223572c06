#pragma once
// The main window started offscreen on a small course, with the gestures the link tests make:
// clicks, pointer moves, and a choice in the floating menu while it is up.
#include "viewer_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace zorv::test {

class LinksWindow : public ::testing::Test {
protected:
    void start(const std::vector<CoursePage>& pages) {
        v.course(pages);
        ASSERT_EQ(v.start(), std::nullopt);
        m = &v.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    }

    void showPage(int page) {
        QString c = QStringLiteral("PAG%1").arg(page, 3, 10, QLatin1Char('0'));
        m->SuivreLien(c);
        ASSERT_EQ(v.shownPage(), QString::number(page));
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Moves the pointer onto a point of a widget, as the window system reports it.
    static void hover(QWidget* w, QPoint p = {}) {
        QTest::mouseMove(w, p.isNull() ? w->rect().center() : p);
    }

    static int pixels(double twips) { return static_cast<int>(std::lround(twips / 15)); }

    // Clicks a floating-menu button; once its menu is up, notes the entries it shows and
    // clicks entry `choice` among them (another number dismisses the menu with Escape).
    void pickFromMenu(QWidget* button, int choice, QStringList* views = nullptr) {
        bool opened = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            opened = true;
            QList<QAction*> shown;
            for (QAction* a : menu->actions())
                if (a->isVisible()) shown << a;
            if (views)
                for (QAction* a : shown)
                    *views << a->text();
            if (choice < 0 || choice >= shown.size())
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(shown[choice]).center());
        });
        timer.start(0);
        click(button);
        EXPECT_TRUE(opened) << "no floating menu came up";
    }

    Viewer v;
    Multim* m = nullptr;
};

} // namespace zorv::test
