#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The lab window's first page: the student's name, group, record book number
// or e-mail and variant, "Начать" and "Закрыть", the folder the work files
// are kept in, and the teacher's "Итоги группы…".
class LabSignIn : public QWidget {
    Q_OBJECT
public:
    explicit LabSignIn(QWidget *parent = nullptr);

    QLineEdit *studentEdit;
    QLineEdit *groupEdit;
    QLineEdit *studentIdEdit;
    QSpinBox *variantBox;
    QPushButton *beginButton; // "Начать"
    QPushButton *closeButton; // "Закрыть"
    QPushButton *classButton; // "Итоги группы…": the teacher's table of a folder of work files
    // The folder the work files are kept in, read-only, its text selectable
    // (a path too long for the field scrolls in it).
    QLineEdit *folderEdit;
    // What the lab is and what the student gives to begin.
    QLabel *introLabel;

signals:
    // "Начать", or Enter in a field.
    void beginAsked();
    void closeAsked();
};
