#include "layer_rules.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace zorv::test {

namespace {

const std::vector<std::string> kLayers = {"common",   "platform",   "renderer",  "viewer",
                                          "selftest", "calculator", "orderform", "app"};

int rankOf(const std::string& layer) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == layer) return static_cast<int>(i);
    return -1;
}

// Headers that reach the system, allowed in src/platform only (a name, or a folder prefix
// ending with "/").
const std::vector<std::string> kSystemHeaders = {
    "QProcess",
    "QPrinter",
    "QPrinterInfo",
    "QPrintDialog",
    "QPageSetupDialog",
    "QPrintPreviewDialog",
    "QtPrintSupport/",
    "QDesktopServices",
    "QMessageBox",
    "QScreen",
    "QTimer",
    "QEventLoop",
    "QDialog",
    "QMenu",
    "QElapsedTimer",
    "X11/",
    "xcb/",
    "libavformat/",
    "libavcodec/",
    "libavutil/",
    "libswscale/",
    "libswresample/",
    "mdbtools.h",
    "glib.h",
    "unistd.h",
    "sys/",
    "QtMultimedia/",
    "QAudioSink",
    "QMediaPlayer",
};

// Calls that read the clock or the environment, allowed in src/platform only.
const std::vector<std::string> kSystemCalls = {
    "QDate::currentDate",   "QDateTime::current", "QTime::current", "getenv(",
    "qEnvironmentVariable", "std::system(",       "popen(",
};

bool isSystemHeader(const std::string& header) {
    for (const std::string& h : kSystemHeaders) {
        if (h.back() == '/' ? header.rfind(h, 0) == 0 : header == h) return true;
        // <QtWidgets/QMessageBox> and the like.
        const auto slash = header.rfind('/');
        if (h.back() != '/' && slash != std::string::npos && header.substr(slash + 1) == h)
            return true;
    }
    return false;
}

std::string layerOfFile(const fs::path& relative) {
    return relative.empty() ? std::string() : relative.begin()->string();
}

bool underRecording(const fs::path& relative) {
    return relative.string().rfind("platform/recording/", 0) == 0;
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

void checkSource(const fs::path& src, const fs::path& file, std::vector<Violation>& out) {
    const fs::path rel = fs::relative(file, src);
    const std::string layer = layerOfFile(rel);
    const int rank = rankOf(layer);
    const bool platform = layer == "platform";
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    const std::vector<std::string> lines = linesOf(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        std::smatch m;
        if (std::regex_search(lines[i], m, include)) {
            const std::string header = m[2];
            const auto slash = header.find('/');
            const std::string top = slash == std::string::npos ? "" : header.substr(0, slash);
            const int target = rankOf(top);
            if (m[1] == "\"" && target > rank)
                out.push_back({rel.string(), n, "includes " + header + ", a layer above " + layer});
            if (header.rfind("platform/recording/", 0) == 0 && !underRecording(rel))
                out.push_back({rel.string(), n,
                               "includes " + header +
                                   ": the recording library is for tests and "
                                   "tools"});
            if (header.find("..") != std::string::npos)
                out.push_back({rel.string(), n, "includes " + header + " through \"..\""});
            if (!platform && isSystemHeader(header))
                out.push_back({rel.string(), n,
                               "includes " + header + ", which only the platform layer may"});
            continue;
        }
        if (platform) continue;
        const std::string code = lines[i].substr(0, lines[i].find("//"));
        for (const std::string& call : kSystemCalls)
            if (code.find(call) != std::string::npos)
                out.push_back({rel.string(), n,
                               "calls " + call +
                                   ", which only the platform "
                                   "layer may"});
    }
}

// The libraries each layer's CMakeLists.txt files define.
std::map<std::string, std::string> libraryLayers(const fs::path& src) {
    std::map<std::string, std::string> layers;
    static const std::regex library(R"re(add_(library|executable)\(\s*([A-Za-z0-9_-]+))re");
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (e.path().filename() != "CMakeLists.txt") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        const std::string layer = layerOfFile(fs::relative(e.path(), src));
        for (std::sregex_iterator it(s.begin(), s.end(), library), end; it != end; ++it)
            layers[(*it)[2]] = layer;
    }
    return layers;
}

void checkLinks(const fs::path& src, const fs::path& file,
                const std::map<std::string, std::string>& layers, std::vector<Violation>& out) {
    const fs::path rel = fs::relative(file, src);
    const std::string layer = layerOfFile(rel);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    static const std::regex link(R"re(target_link_libraries\(([^)]*)\))re");
    for (std::sregex_iterator it(s.begin(), s.end(), link), end; it != end; ++it) {
        std::istringstream words((*it)[1].str());
        std::string target;
        words >> target;
        const int line =
            1 + static_cast<int>(std::count(s.begin(), s.begin() + it->position(), '\n'));
        for (std::string w; words >> w;) {
            const auto found = layers.find(w);
            if (found == layers.end()) continue;
            if (rankOf(found->second) > rankOf(layer))
                out.push_back({rel.string(), line,
                               target + " links " + w + ", a library of a layer above " + layer});
            if (w == "platform_recording" && !underRecording(rel))
                out.push_back({rel.string(), line,
                               target + " links the recording library, which is for tests and "
                                        "tools"});
        }
    }
}

} // namespace

std::vector<Violation> layerViolations(const fs::path& src) {
    std::vector<Violation> out;
    const auto layers = libraryLayers(src);
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        const fs::path& p = e.path();
        const fs::path rel = fs::relative(p, src);
        if (rankOf(layerOfFile(rel)) < 0) {
            if (rel.has_parent_path())
                out.push_back({rel.string(), 0, "lies in a folder that is no layer"});
            continue;
        }
        const std::string ext = p.extension().string();
        if (ext == ".h" || ext == ".cpp")
            checkSource(src, p, out);
        else if (p.filename() == "CMakeLists.txt")
            checkLinks(src, p, layers, out);
    }
    return out;
}

} // namespace zorv::test
