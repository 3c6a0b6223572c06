#pragma once
// The data control: a read-only table of a Jet database (.mdb), delivered in one fixed order
// for the whole run and reached by rank only. Text comes out as UTF-8 with line ends as
// stored. A failure never crashes and never prints: it leaves the control without records
// and says why in error().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

class DataControl {
public:
    enum class Error { None, MissingFile, NotJet, Damaged, UnknownTable };

    DataControl();
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // Full path of the database file and the table to read; set before refresh().
    void setDatabaseName(std::string path);
    void setRecordSource(std::string table);
    const std::string& databaseName() const;

    // Opens the table and makes its first record current (bound consumers are told).
    // Returns false and leaves the control without records when the file or table cannot
    // be read.
    bool refresh();
    Error error() const;
    const std::string& errorText() const;

    int recordCount() const; // 0 when not open
    bool hasRecords() const { return recordCount() > 0; }

    void moveFirst(); // no effect without records
    void moveLast();

    // Rank (from 0) of the current record; throws StepError without records.
    int absolutePosition() const;
    // Makes the record of that rank current; a rank outside 0..count-1 throws StepError and
    // the current record stays.
    void setAbsolutePosition(int rank);

    // A field of the current record, as text: Booleans "1"/"0", numbers in their shortest
    // form with "." as decimal point, NULL as "". Throws StepError for an unknown field or
    // without records.
    std::string field(std::string_view name) const;
    bool hasField(std::string_view name) const;
    std::vector<std::string> fieldNames() const;

    // Bound consumers: called after every change of the current record.
    int bind(std::function<void()> onRecordChanged);
    void unbind(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zorv
