#include "platform/data/data_control.h"

#include "common/resume.h"
#include "platform/data/table_read.h"

#include <algorithm>
#include <map>

namespace zorv {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

} // namespace

struct DataControl::Impl {
    std::string path;
    std::string table;
    Error error = Error::None;
    std::string errorText;
    data::TableRead table_; // the columns, and the records' text where the child wrote it
    int current = -1;
    std::map<int, std::function<void()>> consumers;
    int nextId = 1;

    int column(std::string_view name) const {
        const auto& columns = table_.columns;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameName(columns[i], name)) return static_cast<int>(i);
        return -1;
    }
    void moveTo(int rank) {
        current = rank;
        // A consumer may bind or unbind others, or itself, while it is told.
        std::vector<int> ids;
        for (const auto& c : consumers)
            ids.push_back(c.first);
        for (int id : ids) {
            auto it = consumers.find(id);
            if (it == consumers.end() || !it->second) continue;
            const auto f = it->second;
            f();
        }
    }
};

DataControl::DataControl() : d(std::make_unique<Impl>()) {}
DataControl::~DataControl() = default;

void DataControl::setDatabaseName(std::string path) {
    d->path = std::move(path);
}
void DataControl::setRecordSource(std::string table) {
    d->table = std::move(table);
}
const std::string& DataControl::databaseName() const {
    return d->path;
}
const std::string& DataControl::recordSource() const {
    return d->table;
}

bool DataControl::refresh() {
    d->table_ = data::readTable(d->path, d->table);
    d->error = d->table_.error;
    d->errorText = std::move(d->table_.text);
    if (d->error != Error::None) d->table_ = {};
    d->moveTo(recordCount() > 0 ? 0 : -1);
    return d->error == Error::None;
}

void DataControl::startReading(const std::string& path, const std::string& table) {
    data::startReading(path, table);
}

DataControl::Error DataControl::error() const {
    return d->error;
}
const std::string& DataControl::errorText() const {
    return d->errorText;
}
int DataControl::recordCount() const {
    return d->table_.recordCount();
}

void DataControl::moveFirst() {
    if (hasRecords()) d->moveTo(0);
}

void DataControl::moveLast() {
    if (hasRecords()) d->moveTo(recordCount() - 1);
}

int DataControl::absolutePosition() const {
    if (d->current < 0) throw StepError("no current record");
    return d->current;
}

void DataControl::setAbsolutePosition(int rank) {
    if (rank < 0 || rank >= recordCount()) throw StepError("no record at that position");
    d->moveTo(rank);
}

std::string DataControl::field(std::string_view name) const {
    if (d->current < 0) throw StepError("no current record");
    return std::string(fieldAt(d->current, name));
}

std::string_view DataControl::fieldAt(int rank, std::string_view name) const {
    if (rank < 0 || rank >= recordCount()) throw StepError("no record at that position");
    const int c = d->column(name);
    if (c < 0) throw StepError("no such field");
    return d->table_.field(rank, c);
}

std::size_t DataControl::heldBytes() const {
    std::size_t n = d->table_.answer.size() + d->table_.fields.capacity() * sizeof(std::uint32_t);
    for (const std::string& c : d->table_.columns)
        n += c.capacity();
    return n;
}

bool DataControl::hasField(std::string_view name) const {
    return d->column(name) >= 0;
}
std::vector<std::string> DataControl::fieldNames() const {
    return d->table_.columns;
}

int DataControl::bind(std::function<void()> onRecordChanged) {
    const int id = d->nextId++;
    d->consumers.emplace(id, std::move(onRecordChanged));
    return id;
}

void DataControl::unbind(int id) {
    d->consumers.erase(id);
}

} // namespace zorv
