#include "bench_course.h"

#include "course_table.h"
#include "platform/data/data_control.h"

namespace zorv::bench {

void writeCourse(const std::string& path, int pages, std::size_t bytes) {
    mkmdb::writeGeneratedCourse(
        path, pages, [](int p) { return "Page " + std::to_string(p) + " : la physique au lycée"; },
        [&](int p) { return mkmdb::generatedMarkup(p, bytes); });
}

long long tableTextBytes(const std::string& path, const std::string& table) {
    DataControl dc;
    dc.setDatabaseName(path);
    dc.setRecordSource(table);
    if (!dc.refresh()) return -1;
    long long text = 0;
    for (int r = 0; r < dc.recordCount(); ++r)
        for (const std::string& name : dc.fieldNames())
            text += static_cast<long long>(dc.fieldAt(r, name).size());
    return text;
}

} // namespace zorv::bench
