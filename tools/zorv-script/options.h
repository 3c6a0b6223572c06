#pragma once
// zorv-script's command line:
//
//     zorv-script [--program DIR] [--drive L=DIR]... [--screen WxH] [--today YYYY-MM-DD] < SCRIPT
#include "platform/system/drives.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorv::script {

struct Options {
    QString programFolder; // ends with "/"
    DriveTable drives;
    int screenWidth = 1024, screenHeight = 768;
    std::optional<QDate> today;
};

// Throws nothing: a malformed line gives nullopt and `why`.
std::optional<Options> parseOptions(const QStringList& args, const QString& defaultProgram,
                                    QString& why);

} // namespace zorv::script
