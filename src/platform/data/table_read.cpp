#include "platform/data/table_read.h"

#include "platform/data/jet_file.h"
#include "platform/data/mdb_child.h"
#include "platform/data/wire.h"
#include "platform/system/child_process.h"
#include "platform/system/file_stamp.h"

#include <cstring>
#include <sys/stat.h>

namespace zorv::data {

namespace {

using Error = DataControl::Error;

// A child that sends nothing for this long is taken to be stuck in a damaged file.
constexpr int kSilenceMs = 30000;

TableRead failed(Error e, std::string text) {
    TableRead r;
    r.error = e;
    r.text = std::move(text);
    return r;
}

FileStamp stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return FileStamp::of(st);
}

struct Reading {
    std::string path, table;
    FileStamp stamp;
    JetFile file;
    std::unique_ptr<ChildProcess> child;
};

// Started by startReading(), waiting for the readTable() that takes it.
std::vector<Reading>& pending() {
    static std::vector<Reading> readings;
    return readings;
}

Reading start(const std::string& path, const std::string& table) {
    Reading r{path, table, stampOf(path), checkJetFile(path), nullptr};
    if (r.file.error != Error::None) return r;
    const JetFile file = r.file;
    ChildLimits limits;
    limits.silenceMs = kSilenceMs;
    limits.inMemory = true;
    r.child = std::make_unique<ChildProcess>(
        [path, table, file](ChildSender& out) { readTableInChild(path, table, file, out); },
        limits);
    return r;
}

// The bytes of a message's field text, at `at` in the answer; false when it does not fit.
bool skipText(std::string_view answer, std::size_t& at, std::size_t end) {
    if (at + 4 > end) return false;
    std::uint32_t n;
    std::memcpy(&n, answer.data() + at, 4);
    if (n > end - at - 4) return false;
    at += 4 + n;
    return true;
}

} // namespace

std::string_view TableRead::field(int record, int column) const {
    const std::uint32_t at = fields[static_cast<std::size_t>(record) * columns.size() +
                                    static_cast<std::size_t>(column)];
    std::uint32_t n;
    std::memcpy(&n, answer.data() + at - 4, 4);
    return answer.substr(at, n);
}

bool parseTable(std::string_view answer, TableRead& r) {
    if (answer.size() > UINT32_MAX) return false;
    std::size_t at = 0;
    // The next message: its kind and the bounds of its payload.
    char kind = 0;
    std::size_t begin = 0, end = 0;
    auto next = [&] {
        if (answer.size() - at < 5) return false;
        kind = answer[at];
        std::uint32_t n;
        std::memcpy(&n, answer.data() + at + 1, 4);
        if (n > answer.size() - at - 5) return false;
        begin = at + 5;
        end = begin + n;
        at = end;
        return true;
    };
    auto failure = [&] {
        MessageReader in(answer.substr(begin, end - begin));
        std::uint32_t e = 0;
        if (!in.u32(e) || !in.text(r.text, wire::kMaxShortText) || !in.atEnd()) return false;
        r.error = e >= static_cast<std::uint32_t>(Error::MissingFile) &&
                          e <= static_cast<std::uint32_t>(Error::Unreadable)
                      ? static_cast<Error>(e)
                      : Error::Damaged;
        r.columns.clear();
        r.fields.clear();
        return true;
    };
    if (!next()) return false;
    if (kind == wire::kError) return failure();
    if (kind != wire::kColumns) return false;
    {
        MessageReader in(answer.substr(begin, end - begin));
        std::uint32_t cols = 0;
        if (!in.u32(cols) || cols == 0 || cols > 4096) return false;
        r.columns.resize(cols);
        for (auto& c : r.columns)
            if (!in.text(c, wire::kMaxShortText)) return false;
        if (!in.atEnd()) return false;
    }
    for (;;) {
        if (!next()) return false;
        if (kind == wire::kEnd) {
            r.answer = answer;
            return begin == end;
        }
        if (kind == wire::kError) return failure();
        if (kind != wire::kRecord) return false;
        std::size_t p = begin;
        for (std::size_t c = 0; c < r.columns.size(); ++c) {
            r.fields.push_back(static_cast<std::uint32_t>(p + 4));
            if (!skipText(answer, p, end)) return false;
        }
        if (p != end) return false;
    }
}

void startReading(const std::string& path, const std::string& table) {
    pending().push_back(start(path, table));
}

TableRead readTable(const std::string& path, const std::string& table) {
    Reading reading;
    auto& waiting = pending();
    for (auto it = waiting.begin(); it != waiting.end(); ++it)
        if (it->path == path && it->table == table) {
            // One started earlier, on the file as it still is.
            if (it->stamp == stampOf(path)) reading = std::move(*it);
            waiting.erase(it);
            break;
        }
    if (!reading.child && reading.file.error == Error::None && reading.path.empty())
        reading = start(path, table);
    if (reading.file.error != Error::None) return failed(reading.file.error, reading.file.text);
    ChildProcess& child = *reading.child;
    if (!child.started())
        return failed(Error::Unreadable, path + ": cannot start the reader: " + child.startError());

    TableRead r;
    const std::shared_ptr<const ChildProcess::Answer> answer = child.answer();
    const bool whole = answer && parseTable(std::string_view(answer->data, answer->size), r);
    // Stuck, or sending what it should not: it is ended.
    const ChildProcess::End end = child.finish(!whole);
    if (!whole) {
        const std::string why = child.timedOut() ? "reading it stopped responding"
                                : end.signalled  ? "reading it failed"
                                                 : "reading it broke off";
        return failed(Error::Damaged, path + ": damaged (" + why + ")");
    }
    if (r.error != Error::None) return failed(r.error, path + ": " + r.text);
    r.keep = answer;
    return r;
}

} // namespace zorv::data
