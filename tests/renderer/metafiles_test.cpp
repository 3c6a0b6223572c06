// Metafiles as other programs write them: a clip region, text in named faces, and both, drawn
// one after another through render-trace, twice: each draws, and the text after them too. (The
// main window's side is tests/viewer/metafile_pages_test.cpp.)
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(ZORV_SOURCE_DIR "/tests/renderer/cases/images/program/");
const char* const kFiles[] = {"cadre.emf", "legende.emf", "legende-cadre.emf"};

// Each file twice, one under the other (80 x 40 pixels each), then a line of text.
QByteArray markup() {
    QByteArray m;
    for (int round = 0; round < 2; ++round)
        for (const char* f : kFiles)
            m += QByteArray("##IXA") + f + "\r\n";
    m += "Texte après les images\xc2\xb6\r\n";
    return m;
}

TEST(Metafiles, DrawOneAfterAnotherThroughRenderTrace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile page(dir.filePath(QStringLiteral("page.markup")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(markup());
    page.close();

    QProcess trace;
    trace.start(QStringLiteral(ZORV_BINARY_DIR "/tools/render-trace/render-trace"),
                {QStringLiteral("--program"), kProgram, page.fileName(), page.fileName()});
    ASSERT_TRUE(trace.waitForFinished(60000));
    EXPECT_EQ(trace.exitStatus(), QProcess::NormalExit) << trace.readAllStandardError().data();
    EXPECT_EQ(trace.exitCode(), 0);

    const QList<QByteArray> lines = trace.readAllStandardOutput().split('\n');
    QList<QByteArray> pictures;
    int texts = 0;
    for (const QByteArray& l : lines) {
        if (l.startsWith("picture ")) pictures << l;
        if (l.startsWith("print ") && l.contains("Texte après")) ++texts;
    }
    ASSERT_EQ(pictures.size(), 12); // two pages of six
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pictures[i], QByteArray("picture x=0 y=") + QByteArray::number(600 * (i % 6)) +
                                   " w=1200 h=600 src=\"program/" + kFiles[i % 3] + "\"");
    EXPECT_EQ(texts, 2);
}

} // namespace
