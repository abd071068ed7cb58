#pragma once

#include "lab/class_table.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// "Итоги группы": the class's results from a folder of work files, each
// marked afresh, in a table sortable by any column (a click on its heading),
// saved as CSV for the learning platform or as PDF to file.
class ClassResultsWindow : public QDialog {
    Q_OBJECT
public:
    ClassResultsWindow(QWidget *parent, std::vector<lab::classes::ClassRow> rows, const QString &folder);

    QTableView *table;
    QStandardItemModel *model;
    QSortFilterProxyModel *sorted;
    QLabel *summaryLabel;
    QPushButton *saveButton;  // "Сохранить…": CSV or PDF, as the name's suffix says
    QPushButton *closeButton; // "Закрыть"

    const std::vector<lab::classes::ClassRow> &rows() const { return rows_; }
    // "Сохранить…": asks for the file and writes it whole.
    void save();

private:
    std::vector<lab::classes::ClassRow> rows_;
    QString folder_;
};

// "Итоги группы…": asks for the folder of the class's work files and shows
// their results in a window of its own (deleted when closed); nothing when
// the user cancels or the folder holds no work file (a message says so).
ClassResultsWindow *showClassResults(QWidget *parent, const QString &start);
