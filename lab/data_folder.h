#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lab's work files lie in $XDG_DATA_HOME/hamming (~/.local/share/hamming),
// a path a teacher can type. Earlier versions kept them in the folder Qt names
// after the organisation (~/.local/share/<organisation>/hamming); the window
// program moves what it finds there once, on its start, and never loses a file.
namespace lab {

// Where earlier versions kept the work files.
QString earlierWorkFolder();

struct FolderMove {
    struct Moved {
        QString from;
        QString to; // another name than from's when that name was taken
    };
    struct Failed {
        QString file;
        QString problem;
    };
    std::vector<Moved> moved;
    std::vector<Failed> failed; // each left where it was
};

// Moves every file of `from` into `to` (made when missing). A file whose name
// `to` already holds goes under the first free name (NAME-2.json ...): none
// is overwritten. A file that cannot be moved stays in `from`. `from`, left
// empty, is removed, and its parent folder too when that is empty. No folder
// `from`: nothing to do.
FolderMove moveWorkFiles(const QString &from, const QString &to);

} // namespace lab
