#include "platform/data/table_read.h"

#include "platform/data/jet_file.h"
#include "platform/data/mdb_child.h"
#include "platform/data/wire.h"
#include "platform/system/child_process.h"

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

} // namespace

bool receiveTable(const std::function<bool(char&, std::string&)>& next, TableRead& r) {
    char kind = 0;
    std::string m;
    auto failure = [&] {
        MessageReader in(m);
        std::uint32_t e = 0;
        if (!in.u32(e) || !in.text(r.text, wire::kMaxShortText) || !in.atEnd()) return false;
        r.error = e >= static_cast<std::uint32_t>(Error::MissingFile) &&
                          e <= static_cast<std::uint32_t>(Error::Unreadable)
                      ? static_cast<Error>(e)
                      : Error::Damaged;
        return true;
    };
    if (!next(kind, m)) return false;
    if (kind == wire::kError) return failure();
    if (kind != wire::kColumns) return false;
    {
        MessageReader in(m);
        std::uint32_t cols = 0;
        if (!in.u32(cols) || cols == 0 || cols > 4096) return false;
        r.columns.resize(cols);
        for (auto& c : r.columns)
            if (!in.text(c, wire::kMaxShortText)) return false;
        if (!in.atEnd()) return false;
    }
    for (;;) {
        if (!next(kind, m)) return false;
        if (kind == wire::kEnd) return m.empty();
        if (kind == wire::kError) {
            r.columns.clear();
            r.records.clear();
            return failure();
        }
        if (kind != wire::kRecord) return false;
        MessageReader in(m);
        auto& rec = r.records.emplace_back(r.columns.size());
        for (auto& f : rec)
            if (!in.text(f)) return false;
        if (!in.atEnd()) return false;
    }
}

TableRead readTable(const std::string& path, const std::string& table) {
    const JetFile file = checkJetFile(path);
    if (file.error != Error::None) return failed(file.error, file.text);

    ChildProcess child([&](ChildSender& out) { readTableInChild(path, table, file, out); },
                       {kSilenceMs, 0, 0});
    if (!child.started())
        return failed(Error::Unreadable, path + ": cannot start the reader: " + child.startError());

    TableRead r;
    const bool whole = receiveTable(
        [&](char& kind, std::string& m) { return child.next(kind, m, wire::kMaxMessage); }, r);
    // Stuck, or sending what it should not: it is ended.
    const ChildProcess::End end = child.finish(!whole);
    if (!whole) {
        const std::string why = child.timedOut() ? "reading it stopped responding"
                                : end.signalled  ? "reading it failed"
                                                 : "reading it broke off";
        return failed(Error::Damaged, path + ": damaged (" + why + ")");
    }
    if (r.error != Error::None) return failed(r.error, path + ": " + r.text);
    return r;
}

} // namespace zorv::data
