// The layering of src/: the real tree has no violation, and the check finds the faults it is
// there for in a small tree made to hold them.
#include "layer_rules.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using zorv::test::layerViolations;
using zorv::test::Violation;

namespace {

std::string describe(const std::vector<Violation>& v) {
    std::string s;
    for (const Violation& x : v)
        s += x.file + ":" + std::to_string(x.line) + ": " + x.what + "\n";
    return s;
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(Layering, TheSourceTreeFollowsTheMap) {
    const auto v = layerViolations(ZORV_SOURCE_DIR "/src");
    EXPECT_TRUE(v.empty()) << describe(v);
}

TEST(Layering, FindsEveryKindOfFault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path src = fs::path(dir.path().toStdString()) / "src";
    write(src / "common/fine.h", "#include \"common/numbers.h\"\n#include <QString>\n");
    write(src / "renderer/up.cpp",
          "#include \"renderer/render.h\"\n#include \"viewer/multim.h\"\n");
    write(src / "viewer/system.cpp", "#include <QProcess>\n#include <QtWidgets/QMessageBox>\n"
                                     "auto d = QDate::currentDate(); // the clock\n"
                                     "// QDate::currentDate() in a comment is fine\n");
    write(src / "platform/system/own.cpp", "#include <QProcess>\nauto d = QDate::currentDate();\n");
    write(src / "viewer/tests.cpp", "#include \"platform/recording/recorded.h\"\n");
    write(src / "platform/recording/fine.cpp", "#include \"platform/recording/recorded.h\"\n");
    write(src / "common/CMakeLists.txt", "add_library(common a.cpp)\n"
                                         "target_link_libraries(common PUBLIC viewer Qt6::Core)\n");
    write(src / "viewer/CMakeLists.txt",
          "add_library(viewer a.cpp)\n"
          "target_link_libraries(viewer PUBLIC platform_recording)\n");
    write(src / "platform/recording/CMakeLists.txt", "add_library(platform_recording a.cpp)\n");
    write(src / "stray/x.cpp", "\n");

    const auto v = layerViolations(src);
    const std::string all = describe(v);
    EXPECT_EQ(v.size(), 8u) << all;
    for (const char* expected :
         {"renderer/up.cpp:2: includes viewer/multim.h, a layer above renderer",
          "viewer/system.cpp:1: includes QProcess",
          "viewer/system.cpp:2: includes QtWidgets/QMessageBox",
          "viewer/system.cpp:3: calls QDate::currentDate",
          "viewer/tests.cpp:1: includes platform/recording/recorded.h",
          "common/CMakeLists.txt:2: common links viewer",
          "viewer/CMakeLists.txt:2: viewer links the recording library", "stray/x.cpp:0:"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}
