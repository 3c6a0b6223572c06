#pragma once
// Our help viewer, standing in for the platform's: a small window of its own, beside the
// program's windows and blocking none of them, titled "Aide - Vastelune - " and the topic on
// show.
//
// The help it shows: for a help file NAME.hlp, the folder NAME.aide beside it (letter case
// ignored) holds the help as HTML pages in UTF-8, its contents page index.html; pages link
// to each other by relative links and may show pictures of the folder; the <title> of a page
// is its topic. Links out of the folder, or to anything but its pages, are not followed. With
// no such folder the window says, in French, that the help file is in the legacy binary
// format (or in none it can read), or that there is no help file at all.
#include "platform/system/help_viewer.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace zorv {

class HelpBrowser;

class HelpWindow : public QWidget {
public:
    HelpWindow();
    ~HelpWindow() override;

    // The help of `helpFile` on its contents page, or what keeps it from being shown.
    void showHelp(const QString& helpFile);

    // The topic on show: the page's title, or the message's.
    QString topic() const;
    // What the window shows, as plain text.
    QString shownText() const;
    // Follows a link of the page on show as a click on it would (`href` as the page writes
    // it).
    void follow(const QString& href);
    QPushButton* contentsButton() const { return contents_; }

private:
    void showMessage(const QString& topic, const QString& text);
    void updateTitle();

    HelpBrowser* browser_;
    QPushButton* contents_;
    QPushButton* back_;
    QPushButton* forward_;
    QString message_; // topic of the message on show, empty while a page is
};

// The help service of the program: one help window, made on first use, shown again and
// brought to the front on every request.
class HtmlHelp : public HelpViewer {
public:
    HtmlHelp();
    ~HtmlHelp() override;
    void open(const QString& path) override;
    HelpWindow* window() const { return window_.get(); }

private:
    std::unique_ptr<HelpWindow> window_;
};

} // namespace zorv
