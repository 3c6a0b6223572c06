#include "help_window.h"

#include "platform/system/caseless_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zorv {

namespace {

const QString kTitle = QStringLiteral("Aide - Vastelune - ");

// The first bytes of a help file of the platform's legacy help viewer.
bool legacyHelpFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(4) == QByteArray("\x3F\x5F\x03\x00", 4);
}

bool inside(const QString& folder, const QString& path) {
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString p = QFileInfo(path).canonicalFilePath();
    return !f.isEmpty() && !p.isEmpty() && p.startsWith(f + QLatin1Char('/'));
}

} // namespace

// A text browser that reads nothing but the files of its help folder.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QString folder;

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = source().resolved(name);
        if (!url.isLocalFile() || !inside(folder, url.toLocalFile())) return {};
        return QTextBrowser::loadResource(type, url);
    }
};

HelpWindow::HelpWindow() : browser_(new HelpBrowser(this)) {
    setObjectName(QStringLiteral("aide"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(520, 600);

    contents_ = new QPushButton(QStringLiteral("&Sommaire"), this);
    back_ = new QPushButton(QStringLiteral("&Précédent"), this);
    forward_ = new QPushButton(QStringLiteral("S&uivant"), this);
    auto* bar = new QHBoxLayout;
    for (QPushButton* b : {contents_, back_, forward_}) {
        b->setEnabled(false);
        bar->addWidget(b);
    }
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_);

    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { follow(url.toString()); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(contents_, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showHelp(const QString& helpFile) {
    const QFileInfo file(helpFile);
    const QString name = file.fileName();
    const QString folder = entryIgnoringCase(
        file.absolutePath(), file.completeBaseName() + QStringLiteral(".aide"), EntryKind::Folder);
    const QString index =
        folder.isEmpty() ? QString()
                         : entryIgnoringCase(folder, QStringLiteral("index.html"), EntryKind::File);
    if (!index.isEmpty()) {
        message_.clear();
        browser_->folder = folder;
        browser_->clearHistory();
        browser_->setSource(QUrl::fromLocalFile(index));
        contents_->setEnabled(true);
        updateTitle();
        return;
    }
    if (!file.isFile())
        showMessage(QStringLiteral("Aide absente"),
                    QStringLiteral("Le fichier d'aide « %1 » est introuvable dans le dossier du "
                                   "logiciel.")
                        .arg(name));
    else if (legacyHelpFile(helpFile))
        showMessage(QStringLiteral("Aide illisible"),
                    QStringLiteral("Le fichier d'aide « %1 » est au format de l'ancien système "
                                   "d'aide de Windows, que ce logiciel ne sait pas afficher.")
                        .arg(name));
    else
        showMessage(QStringLiteral("Aide illisible"),
                    QStringLiteral("Le fichier d'aide « %1 » n'est pas dans un format que ce "
                                   "logiciel sait afficher.")
                        .arg(name));
}

void HelpWindow::showMessage(const QString& topic, const QString& text) {
    message_ = topic;
    browser_->folder.clear();
    browser_->clearHistory();
    browser_->setSource(QUrl());
    browser_->setHtml(QStringLiteral("<h3>%1</h3><p>%2</p><p>L'aide de ce logiciel se lit dans "
                                     "un dossier de pages placé à côté du fichier d'aide.</p>")
                          .arg(topic.toHtmlEscaped(), text.toHtmlEscaped()));
    for (QPushButton* b : {contents_, back_, forward_})
        b->setEnabled(false);
    updateTitle();
}

void HelpWindow::follow(const QString& href) {
    if (browser_->folder.isEmpty()) return;
    const QUrl url = browser_->source().resolved(QUrl(href));
    if (!url.isLocalFile()) return;
    const QString path = url.toLocalFile();
    if (!inside(browser_->folder, path) || !QFileInfo(path).isFile() ||
        !path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive))
        return;
    browser_->setSource(url);
}

void HelpWindow::updateTitle() {
    setWindowTitle(kTitle + topic());
}

QString HelpWindow::topic() const {
    if (!message_.isEmpty()) return message_;
    const QString title = browser_->documentTitle();
    return title.isEmpty() ? QFileInfo(browser_->source().toLocalFile()).completeBaseName() : title;
}

QString HelpWindow::shownText() const {
    return browser_->toPlainText();
}

HtmlHelp::HtmlHelp() = default;
HtmlHelp::~HtmlHelp() = default;

void HtmlHelp::open(const QString& path) {
    if (!window_) window_ = std::make_unique<HelpWindow>();
    window_->showHelp(path);
    if (window_->isMinimized()) window_->showNormal();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace zorv
