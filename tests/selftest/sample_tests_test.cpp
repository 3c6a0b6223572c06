// The sample course's tests as the test window reads them from the program folder's tcqz.mdb:
// every question found by its reference, the three kinds of question, a course link, a video
// icon and correction texts.
#include "platform/data/data_control.h"
#include "selftest/test_database.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv {
namespace {

TEST(SampleTests, EveryQuestionIsFoundAndTheTestsUseEveryKind) {
    const std::string path = testDatabasePath(QStringLiteral(ZORV_PROGRAM_DIR));
    DataControl data1, data2;
    data1.setDatabaseName(path);
    data1.setRecordSource("DESCRIPTION");
    data2.setDatabaseName(path);
    data2.setRecordSource("Contenu");
    ASSERT_TRUE(data1.refresh()) << "sample course not built: " << data1.errorText();
    ASSERT_TRUE(data2.refresh()) << data2.errorText();

    int courseLinks = 0, videoIcons = 0;
    for (std::int16_t test : {1, 2}) {
        QString title;
        std::int16_t count = 0;
        readDescription(data1, test, title, count);
        EXPECT_FALSE(title.isEmpty()) << test;
        ASSERT_GE(count, 3) << test;
        std::set<std::string> kinds;
        for (std::int16_t q = 1; q <= count; ++q) {
            ASSERT_TRUE(findQuestion(data2, questionReference(test, q))) << test << "." << q;
            const std::string markup = data2.field("Question");
            kinds.insert(data2.field("type"));
            EXPECT_FALSE(data2.field("SiFaux").empty()) << test << "." << q;
            // The correction follows the question directly: its last line must be ended.
            EXPECT_TRUE(markup.ends_with("\r\n")) << test << "." << q;
            courseLinks += markup.find("##EXOLI") != std::string::npos;
            videoIcons += markup.find("##EXOVI") != std::string::npos;
        }
        EXPECT_EQ(kinds, (std::set<std::string>{"1", "2", "3"})) << test;
    }
    EXPECT_GT(courseLinks, 0);
    EXPECT_GT(videoIcons, 0);
}

} // namespace
} // namespace zorv
