#include "screen/messages.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {
InformationHandler &handler()
{
    static InformationHandler h;
    return h;
}

SaveFileHandler &saveFileHandler()
{
    static SaveFileHandler h;
    return h;
}

// The suffix that a filter such as "Рисунок SVG (*.svg)" stands for: "svg".
QString suffixOf(const QString &filter)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

void showInformation(QWidget *parent, const QString &text)
{
    if (handler()) {
        handler()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, parent);
    box.exec();
}

void setInformationHandler(InformationHandler h) { handler() = std::move(h); }

SaveFileChoice askSaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                               const QStringList &filters)
{
    if (saveFileHandler())
        return saveFileHandler()(parent, caption, suggested, filters);
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectFile(suggested);
    // A name typed without a suffix gets the chosen filter's, so that the
    // dialog's question before replacing a file is about the file written.
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

void setSaveFileHandler(SaveFileHandler h) { saveFileHandler() = std::move(h); }
