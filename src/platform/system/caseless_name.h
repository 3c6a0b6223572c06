#pragma once
// Looking a name up in a folder the way a disc written for Windows expects: without regard to
// letter case, and with the trailing blanks and dots Windows drops from a name dropped here
// too. Only one level: a name that would leave the folder ("..", a "/") is never found.
#include <QString>

namespace zorv {

enum class EntryKind { File, Folder };

// The full path of the entry of `folder` named `name`: the entry of exactly that name when
// there is one, otherwise the first, in name order, that differs only by letter case. A file
// is a regular file (a link to one counts) that is not hidden (its name does not begin with
// "."); a folder is any folder. Empty when there is none.
QString entryIgnoringCase(const QString& folder, const QString& name, EntryKind kind);

// A file of the program folder (the databases, the cover picture, the help file, the flag
// file), matched as above so that a course copied from a disc with lower-case names is found.
// When the folder has no such file, the folder and the name as given: where a file written
// there is created.
QString programFolderFile(const QString& programFolder, const QString& name);

} // namespace zorv
