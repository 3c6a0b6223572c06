#pragma once
// The program folder: the folder of the running executable, ending with "/". Every file the
// program reads apart from the course disc's pictures and videos comes from there.
#include <QString>

namespace zorv {

// The folder of the executable (also before the application object exists).
QString programFolder();
// A folder with "/" appended when it does not end with one.
QString withSeparator(const QString& folder);

} // namespace zorv
