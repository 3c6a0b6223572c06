#pragma once
// What can be told about a database file before the database library touches it: that it
// exists, is a Jet (or ACE) database, is made of whole pages, and which code page its Jet 3
// text is in.
#include "platform/data/data_control.h"

#include <string>

namespace zorv::data {

struct JetFile {
    DataControl::Error error = DataControl::Error::None;
    std::string text;  // why, when error is set
    bool jet3 = false; // 2 KiB pages, text in a code page
    int pageSize = 4096;
    int codePage = 1252; // Jet 3 text; 1252 when the header names none
    long long pages = 0;
};

JetFile checkJetFile(const std::string& path);

} // namespace zorv::data
