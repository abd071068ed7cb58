#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The one way the program asks the user anything: a modal information box
// titled "Information" with a single OK button.
void showInformation(QWidget *parent, const QString &text);

// Tests route the box elsewhere; an empty handler restores the real box.
using InformationHandler = std::function<void(QWidget *parent, const QString &text)>;
void setInformationHandler(InformationHandler handler);

// The name of a file to write, asked in a modal save dialog that offers the
// given filters ("Рисунок PNG (*.png)") and starts at the suggested path. The
// answer is the chosen path, empty when the user cancels, and the filter
// chosen with it.
struct SaveFileChoice {
    QString path;
    QString filter;
};
SaveFileChoice askSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                               const QStringList &filters);

// Tests answer the dialog themselves; an empty handler restores the real one.
using SaveFileHandler = std::function<SaveFileChoice(QWidget *parent, const QString &caption,
                                                     const QString &suggested, const QStringList &filters)>;
void setSaveFileHandler(SaveFileHandler handler);
