/*
 * Shows a folder's class results in a sortable table and saves them. showClassResults asks for the
 * folder, gathers the rows, settles them and hands them to a new window, whose constructor copies
 * them into an item model seen through a sorting proxy. The window keeps the rows themselves in
 * rows_, and both the summary and save work from there, so sorting the view does not change what
 * is passed on for saving. The rows must be settled before they arrive, because the colours and
 * counts depend on their status.
 */
#include "lab/class_window.h"

#include "lab/class_results.h"
#include "lab/lab_paper.h"
#include "lab/lab_texts.h"
#include "screen/messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using lab::classes::ClassRow;
using lab::classes::Status;

namespace {

// Student, group, variant and status take columns 0 to 3. The number must follow any change to the
// headings or to the cells of a line, which are built separately in the same order.
constexpr int kFirstTaskColumn = 4;

QString text(const std::string &s) { return QString::fromStdString(s); }

QStandardItem *item(const QString &shown)
{
    auto *i = new QStandardItem(shown);
    // An edit would change only the model and never reach rows_, from which the file is saved.
    i->setEditable(false);
    return i;
}

// A number sorts as a number; none sorts below every number.
QStandardItem *number(std::optional<int> n)
{
    auto *i = new QStandardItem;
    i->setEditable(false);
    // The value is stored as an int, not as text, because the proxy compares by the type of the
    // data: as text, 10 would come before 9. Without a value the cell stays blank.
    if (n)
        i->setData(*n, Qt::DisplayRole);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

// The rows are moved into rows_, so the body must read rows_ and not the emptied parameter. Child
// widgets and models have the window as parent and go with it.
ClassResultsWindow::ClassResultsWindow(QWidget *parent, std::vector<ClassRow> rows, const QString &folder)
    : QDialog(parent), table(new QTableView(this)), model(new QStandardItemModel(this)),
      sorted(new QSortFilterProxyModel(this)), summaryLabel(new QLabel(this)), rows_(std::move(rows)), folder_(folder)
{
    setWindowTitle(QCoreApplication::translate("ClassResults", "Итоги группы — %1").arg(QDir::toNativeSeparators(folder)));
    // Closing destroys the window, so it has to be created with new, and a pointer kept by a
    // caller dangles once the user closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The status beside the name, where a glance finds it; the tasks by
    // number, their names on the headings' tips.
    QStringList headings{QCoreApplication::translate("ClassResults", "Студент"),
                         QCoreApplication::translate("ClassResults", "Группа"),
                         QCoreApplication::translate("ClassResults", "Вариант"),
                         QCoreApplication::translate("ClassResults", "Статус")};
    for (int t = 0; t < lab::classes::kTasks; ++t)
        headings << lab::classes::taskHeading(t);
    headings << QCoreApplication::translate("ClassResults", "Баллы") << QCoreApplication::translate("ClassResults", "%")
             << QCoreApplication::translate("ClassResults", "Файл");
    model->setHorizontalHeaderLabels(headings);
    // Has to come after the labels are set, since a new model has no header items to hang a tip
    // on.
    for (int t = 0; t < lab::classes::kTasks; ++t)
        model->horizontalHeaderItem(kFirstTaskColumn + t)
            ->setToolTip(QCoreApplication::translate("LabPaper", "Задание %1").arg(t + 1) + QStringLiteral(". ") +
                         lab::taskName(static_cast<lab::Task>(t)));
    for (const ClassRow &r : rows_) {
        // Unreadable files and absent students get blank cells instead of zeros, which would look
        // like earned marks.
        const bool figures = r.readable && !r.missing;
        auto *status = item(lab::classes::statusText(r.status));
        // Dark red marks what a teacher should look into; an unfinished or unsealed file keeps the
        // normal colour, as Ok does.
        if (r.status != Status::Ok && r.status != Status::Unfinished && r.status != Status::Unsealed)
            status->setForeground(QColor(176, 0, 0));
        auto *student = item(text(r.student));
        // The column's width is capped below, so the tip gives the whole text, which for an
        // unreadable file is the reason.
        student->setToolTip(text(r.student));
        QList<QStandardItem *> line{student, item(text(r.group)),
                                    number(r.variant > 0 ? std::optional(r.variant) : std::nullopt), status};
        for (int p : r.taskPoints)
            line << number(figures ? std::optional(p) : std::nullopt);
        line << number(figures ? std::optional(r.score) : std::nullopt)
             << number(figures ? std::optional(lab::classes::percent(r.score)) : std::nullopt);
        line << item(text(r.file));
        model->appendRow(line);
    }
    sorted->setSourceModel(model);
    sorted->setSortLocaleAware(true);
    table->setModel(sorted);
    // Until a heading is clicked, the class's own order: group, student.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's current section, so the indicator has to be
    // cleared before this; section -1 leaves the proxy in the order of the model.
    table->setSortingEnabled(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->resizeColumnsToContents();
    // Must follow the fitting to contents, which would undo the cap; one long reason in the
    // student column could otherwise push the marks out of view.
    table->setColumnWidth(0, std::min(table->columnWidth(0), 260));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(QCoreApplication::translate("ClassResults", "Итоги группы"));

    const lab::classes::Distribution d = lab::classes::distribution(rows_);
    int ok = 0;
    for (const ClassRow &r : rows_)
        ok += r.status == Status::Ok ? 1 : 0;
    // The three figures differ in what they take in: every row, the rows that count, and those
    // with status Ok. A student's two files, the later one Ok, and one unreadable file give 3, 1
    // and 1.
    summaryLabel->setText(QCoreApplication::translate("ClassResults", "Файлов: %1; работ студентов: %2; сданы без замечаний: %3.")
                              .arg(rows_.size())
                              .arg(d.counted)
                              .arg(ok));
    saveButton = new QPushButton(QCoreApplication::translate("ClassResults", "Сохранить…"), this);
    saveButton->setToolTip(QCoreApplication::translate("ClassResults", "Таблица CSV для импорта оценок или документ PDF"));
    connect(saveButton, &QPushButton::clicked, this, &ClassResultsWindow::save);
    closeButton = new QPushButton(QCoreApplication::translate("ClassResults", "Закрыть"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(summaryLabel, 1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);
    resize(900, 480);
}

void ClassResultsWindow::save()
{
    const QStringList filters{QCoreApplication::translate("ClassResults", "Таблица CSV (*.csv)"),
                              QCoreApplication::translate("ClassResults", "Документ PDF (*.pdf)")};
    const QString suggested = QDir(folder_).filePath(QCoreApplication::translate("ClassResults", "Итоги группы.csv"));
    const SaveFileChoice choice = askSaveFileName(this, QCoreApplication::translate("ClassResults", "Сохранить итоги группы"),
                                                  suggested, filters);
    // An empty path means that the user cancelled, and nothing is written.
    if (choice.path.isEmpty())
        return;
    const QString path = savedFileName(choice.path, choice.filter, filters);
    // The suffix of the final name decides the format, whatever its case: marks.PDF becomes a PDF,
    // and a name with any other suffix or none gets CSV content.
    const bool pdf = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    const QString failure = lab::writeWhole(path, pdf ? lab::classes::classPdf(rows_, QDateTime::currentDateTime())
                                                      : lab::classes::classCsv(rows_));
    // writeWhole returns the text of the problem, empty on success. After a failure the window
    // stays open with its summary unchanged, so the user can try again.
    if (!failure.isEmpty()) {
        showInformation(this, failure);
        return;
    }
    // The message takes the place of the counts, which are not shown again in this window.
    summaryLabel->setText(QCoreApplication::translate("ClassResults", "Итоги сохранены: %1").arg(QDir::toNativeSeparators(path)));
}

ClassResultsWindow *showClassResults(QWidget *parent, const QString &start)
{
    const QString folder = askFolder(parent, QCoreApplication::translate("ClassResults", "Папка с файлами работ группы"), start,
                                     {QCoreApplication::translate("ClassResults", "Лабораторная работа тренажёра кода Хэмминга (*.json)")});
    if (folder.isEmpty())
        return nullptr;
    lab::classes::Gathered found = lab::classes::gather({folder}, false);
    // Checked before a window is made, so an empty folder gives a message and not an empty table.
    if (found.rows.empty()) {
        showInformation(parent, QCoreApplication::translate("ClassResults", "В папке «%1» нет файлов работ (*.json).")
                                    .arg(QDir::toNativeSeparators(folder)));
        return nullptr;
    }
    // Must run before the window is built, which reads the statuses at once. No roster is passed,
    // so Missing and WrongVariant do not occur here.
    lab::classes::settle(found.rows);
    auto *window = new ClassResultsWindow(parent, std::move(found.rows), folder);
    // show does not wait for the window to close, so the caller gets the pointer while the window
    // is still open.
    window->show();
    return window;
}
