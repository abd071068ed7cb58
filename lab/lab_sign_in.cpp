#include "lab/lab_sign_in.h"

#include "lab/class_window.h"
#include "lab/lab_widgets.h"
#include "lab/lab_work.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using lab::button;
using lab::label;

LabSignIn::LabSignIn(QWidget *parent) : QWidget(parent)
{
    auto *intro = introLabel = label(this, {24, 20, 512, 60},
                        QCoreApplication::translate("LabScreen", "Лабораторная работа по коду Хэмминга (7,4): кодирование, предсказание "
                                       "уровней, декодирование. Укажите фамилию и имя, группу и номер варианта, "
                                       "который дал преподаватель."));
    intro->setWordWrap(true);
    // Each field is read by the caption left of it.
    auto *studentLabel = label(this, {24, 96, 150, 23}, QCoreApplication::translate("LabScreen", "Фамилия и имя:"));
    studentEdit = new QLineEdit(this);
    studentLabel->setBuddy(studentEdit);
    studentEdit->setGeometry(180, 96, 300, 23);
    studentEdit->setMaxLength(200);
    auto *groupLabel = label(this, {24, 128, 150, 23}, QCoreApplication::translate("LabScreen", "Группа:"));
    groupEdit = new QLineEdit(this);
    groupLabel->setBuddy(groupEdit);
    groupEdit->setGeometry(180, 128, 160, 23);
    groupEdit->setMaxLength(100);
    // Optional: for the teacher's class results, which tell two students of
    // the same name apart by it. Its caption takes two lines.
    auto *studentIdLabel = label(this, {24, 160, 150, 36}, QCoreApplication::translate("LabScreen", "Номер зачётной книжки или e-mail:"));
    studentIdLabel->setWordWrap(true);
    studentIdLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    studentIdEdit = new QLineEdit(this);
    studentIdLabel->setBuddy(studentIdEdit);
    studentIdEdit->setGeometry(180, 160, 300, 23);
    studentIdEdit->setMaxLength(200);
    studentIdEdit->setPlaceholderText(QCoreApplication::translate("LabScreen", "необязательно"));
    auto *variantLabel = label(this, {24, 204, 150, 23}, QCoreApplication::translate("LabScreen", "Вариант (1–99):"));
    variantBox = new QSpinBox(this);
    variantLabel->setBuddy(variantBox);
    variantBox->setGeometry(180, 204, 70, 23);
    variantBox->setRange(lab::kFirstVariant, lab::kLastVariant);
    beginButton = button(this, {180, 248, 100, 25}, QCoreApplication::translate("LabScreen", "Начать"));
    beginButton->setDefault(true);
    connect(beginButton, &QPushButton::clicked, this, &LabSignIn::beginAsked);
    for (QLineEdit *edit : {studentEdit, groupEdit, studentIdEdit})
        connect(edit, &QLineEdit::returnPressed, this, &LabSignIn::beginAsked);
    closeButton = button(this, {290, 248, 100, 25}, QCoreApplication::translate("LabScreen", "Закрыть"));
    connect(closeButton, &QPushButton::clicked, this, &LabSignIn::closeAsked);
    setTabOrder(studentEdit, groupEdit);
    setTabOrder(groupEdit, studentIdEdit);
    setTabOrder(studentIdEdit, variantBox);
    setTabOrder(variantBox, beginButton);
    setTabOrder(beginButton, closeButton);
    // Where the work files are kept, in the free row between the buttons:
    // a teacher collects them there, a student finds the file there.
    auto *folderLabel = label(this, {24, 286, 150, 23}, QCoreApplication::translate("LabScreen", "Папка файлов работ:"));
    folderEdit = new QLineEdit(QDir::toNativeSeparators(lab::workFolder()), this);
    folderLabel->setBuddy(folderEdit);
    folderEdit->setGeometry(180, 286, 356, 23);
    folderEdit->setReadOnly(true);
    folderEdit->setFrame(false);
    folderEdit->setCursorPosition(0);
    // It reads as text on the page, not as a field to fill in.
    QPalette plain = folderEdit->palette();
    plain.setColor(QPalette::Base, plain.color(QPalette::Window));
    folderEdit->setPalette(plain);
    setTabOrder(closeButton, folderEdit);

    // The teacher's own button, in the free bottom corner, where the work
    // page has its row of buttons.
    classButton = button(this, {396, 322, 140, 25}, QCoreApplication::translate("LabScreen", "Итоги группы…"));
    classButton->setToolTip(QCoreApplication::translate("LabScreen", "Таблица работ группы из папки с их файлами"));
    connect(classButton, &QPushButton::clicked, this, [this] {
        const QString folder = QFileInfo(lab::workFolder()).isDir() ? lab::workFolder() : QDir::homePath();
        showClassResults(window(), folder);
    });
    setTabOrder(folderEdit, classButton);
}
