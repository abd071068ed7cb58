#pragma once

#include <QString>

// Hands text (here a "mailto:" address) to the desktop, which opens it with
// its default action: the user's mail program starts a new message. The
// request is not followed up; when nothing can open it, nothing is shown.
void shellOpen(const QString &text);
