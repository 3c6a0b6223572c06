#pragma once
// The data control: a read-only table of a Jet database (.mdb), delivered in one fixed order
// for the whole run and reached by rank only. Text comes out as UTF-8 with line ends as
// stored. A failure never crashes and never prints: it leaves the control without records
// and says why in error().
//
// refresh() reads the whole table at once (memos whole, whatever their length), so the
// order and the values stay as they were read even if the file changes afterwards. The
// reading itself runs in a short-lived child process: a damaged file can make the database
// library crash or loop, and that must cost the program nothing but an error.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

class DataControl {
public:
    enum class Error {
        None,
        MissingFile,  // no file at the path (or not a regular file)
        NotJet,       // a file, but not a Jet database
        Damaged,      // a Jet database that cannot be read whole (truncated, damaged pages)
        UnknownTable, // the database has no table of that name
        Unreadable,   // the file exists but cannot be opened or read (permissions, I/O)
    };

    DataControl();
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // Full path of the database file and the table to read; set before refresh().
    void setDatabaseName(std::string path);
    void setRecordSource(std::string table);
    const std::string& databaseName() const;
    const std::string& recordSource() const;

    // Opens the table and makes its first record current (bound consumers are told).
    // Returns false and leaves the control without records when the file or table cannot
    // be read.
    bool refresh();
    // Starts reading a table early, before anything needs it (say before the window system
    // is up, so that both get ready together): the refresh() of a data control set to the
    // same file and table takes that reading, unless the file changed since.
    static void startReading(const std::string& path, const std::string& table);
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

    // A field of the current record, as text: Booleans "1"/"0", numbers as the windows
    // show them (up to 15 significant digits, "." as decimal point, E notation
    // only from 1E+15 and below 1E-04), NULL as "". Field names are matched without regard
    // to letter case, as Jet does. Throws StepError for an unknown field or without records.
    std::string field(std::string_view name) const;
    // The same field of the record of that rank, without changing the current record (for a
    // reader that takes the whole table at once); throws StepError where field() would, or
    // for a rank outside 0..count-1.
    std::string_view fieldAt(int rank, std::string_view name) const;
    bool hasField(std::string_view name) const;
    // What the control holds of the table, in bytes: its records' text with its framing,
    // and where each field starts.
    std::size_t heldBytes() const;
    std::vector<std::string> fieldNames() const; // the table's columns, once it was read

    // Bound consumers: called after every change of the current record, a refresh included
    // (also one that failed: then there is no current record, and field() throws).
    int bind(std::function<void()> onRecordChanged);
    void unbind(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zorv
