#include "lab/lab_screen.h"

#include "lab/class_window.h"
#include "lab/lab_paper.h"
#include "lab/lab_texts.h"

#include "decoder/decoder_screen.h"
#include "draw/fonts.h"
#include "draw/schematic_painter.h"
#include "encoder/encoder_screen.h"
#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "model/word_setup.h"
#include "screen/hidden_levels.h"
#include "screen/messages.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QCoreApplication>

#include <set>

using lab::Mark;
using lab::Part;
using lab::Task;
using lab::bitNames;
using lab::markColour;
using lab::markText;
using lab::valueText;

namespace {

constexpr QSize kClient(560, 360);

QLabel *label(QWidget *parent, const QRect &geometry, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

QPushButton *button(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(geometry);
    return b;
}

} // namespace

LabScreen::LabScreen(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder, WordSetup &words,
                     LabHiding hiding, LabStart start)
    : Screen(nav, FormLab, {QCoreApplication::translate("LabScreen", "Лабораторная работа"), kClient, {60, 60}}), encoder_(encoder),
      decoder_(decoder), words_(words), hiding_(hiding), pages_(new QStackedWidget(client()))
{
    pages_->setGeometry(QRect(QPoint(0, 0), kClient));
    buildSignIn();
    buildWork();
    studentEdit->setText(start.student);
    groupEdit->setText(start.group);
    studentIdEdit->setText(start.studentId);
    if (lab::isVariant(start.variant))
        variantBox->setValue(start.variant);
    if (!start.file.isEmpty())
        takeUp(start.file);
    refresh();
}

void LabScreen::buildSignIn()
{
    auto *page = new QWidget;
    pages_->addWidget(page);
    auto *intro = label(page, {24, 20, 512, 60},
                        QCoreApplication::translate("LabScreen", "Лабораторная работа по коду Хэмминга (7,4): кодирование, предсказание "
                                       "уровней, декодирование. Укажите фамилию и имя, группу и номер варианта, "
                                       "который дал преподаватель."));
    intro->setWordWrap(true);
    // Each field is read by the caption left of it.
    auto *studentLabel = label(page, {24, 96, 150, 23}, QCoreApplication::translate("LabScreen", "Фамилия и имя:"));
    studentEdit = new QLineEdit(page);
    studentLabel->setBuddy(studentEdit);
    studentEdit->setGeometry(180, 96, 300, 23);
    studentEdit->setMaxLength(200);
    auto *groupLabel = label(page, {24, 128, 150, 23}, QCoreApplication::translate("LabScreen", "Группа:"));
    groupEdit = new QLineEdit(page);
    groupLabel->setBuddy(groupEdit);
    groupEdit->setGeometry(180, 128, 160, 23);
    groupEdit->setMaxLength(100);
    // Optional: for the teacher's class results, which tell two students of
    // the same name apart by it. Its caption takes two lines.
    auto *studentIdLabel = label(page, {24, 160, 150, 36}, QCoreApplication::translate("LabScreen", "Номер зачётной книжки или e-mail:"));
    studentIdLabel->setWordWrap(true);
    studentIdLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    studentIdEdit = new QLineEdit(page);
    studentIdLabel->setBuddy(studentIdEdit);
    studentIdEdit->setGeometry(180, 160, 300, 23);
    studentIdEdit->setMaxLength(200);
    studentIdEdit->setPlaceholderText(QCoreApplication::translate("LabScreen", "необязательно"));
    auto *variantLabel = label(page, {24, 204, 150, 23}, QCoreApplication::translate("LabScreen", "Вариант (1–99):"));
    variantBox = new QSpinBox(page);
    variantLabel->setBuddy(variantBox);
    variantBox->setGeometry(180, 204, 70, 23);
    variantBox->setRange(lab::kFirstVariant, lab::kLastVariant);
    beginButton = button(page, {180, 248, 100, 25}, QCoreApplication::translate("LabScreen", "Начать"));
    beginButton->setDefault(true);
    connect(beginButton, &QPushButton::clicked, this, &LabScreen::begin);
    connect(studentEdit, &QLineEdit::returnPressed, this, &LabScreen::begin);
    connect(groupEdit, &QLineEdit::returnPressed, this, &LabScreen::begin);
    connect(studentIdEdit, &QLineEdit::returnPressed, this, &LabScreen::begin);
    auto *cancel = button(page, {290, 248, 100, 25}, QCoreApplication::translate("LabScreen", "Закрыть"));
    connect(cancel, &QPushButton::clicked, this, [this] { this->nav.go(Move::LeaveLab); });
    setTabOrder(studentEdit, groupEdit);
    setTabOrder(groupEdit, studentIdEdit);
    setTabOrder(studentIdEdit, variantBox);
    setTabOrder(variantBox, beginButton);
    setTabOrder(beginButton, cancel);
    // The teacher's own button, in the free bottom corner, where the work
    // page has its row of buttons.
    classButton = button(page, {396, 322, 140, 25}, QCoreApplication::translate("LabScreen", "Итоги группы…"));
    classButton->setToolTip(QCoreApplication::translate("LabScreen", "Таблица работ группы из папки с их файлами"));
    connect(classButton, &QPushButton::clicked, this, [this] {
        const QString folder = QFileInfo(lab::workFolder()).isDir() ? lab::workFolder() : QDir::homePath();
        showClassResults(this, folder);
    });
    setTabOrder(cancel, classButton);
}

void LabScreen::buildWork()
{
    auto *page = new QWidget;
    pages_->addWidget(page);
    titleLabel = label(page, {12, 8, 536, 20});
    titleLabel->setFont(fonts::sans(12));

    label(page, {12, 36, 160, 18}, QCoreApplication::translate("LabScreen", "Задания:"));
    for (int t = 0; t < lab::kTaskCount; ++t)
        taskLabels[static_cast<size_t>(t)] = label(page, {12, 56 + 20 * t, 186, 18});
    scoreLabel = label(page, {12, 170, 186, 18});

    questionLabel = label(page, {202, 36, 346, 140});
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    questionLabel->setTextFormat(Qt::PlainText);

    for (size_t i = 0; i < 4; ++i) {
        auto *b = button(page, {202 + 56 * static_cast<int>(i), 184, 50, 25}, QString());
        connect(b, &QPushButton::clicked, this, [this, i] { setBit(i, bits_[i] ? 1 - *bits_[i] : 0); });
        b->installEventFilter(this);
        bitButtons.push_back(b);
    }
    numberBox = new QSpinBox(page);
    numberBox->setGeometry(202, 184, 70, 25);
    numberBox->setAccessibleName(QCoreApplication::translate("LabScreen", "Ответ"));
    // The minimum stands below every answer and shows as an empty box.
    numberBox->setSpecialValueText(QStringLiteral(" "));
    connect(numberBox, &QSpinBox::valueChanged, this, [this] { showAnswer(); });
    numberBox->installEventFilter(this);
    yesButton = new QRadioButton(QCoreApplication::translate("LabScreen", "да"), page);
    yesButton->setGeometry(202, 184, 60, 25);
    noButton = new QRadioButton(QCoreApplication::translate("LabScreen", "нет"), page);
    noButton->setGeometry(268, 184, 60, 25);
    auto *verdict = new QButtonGroup(this);
    verdict->addButton(yesButton);
    verdict->addButton(noButton);
    for (QRadioButton *b : {yesButton, noButton}) {
        connect(b, &QRadioButton::toggled, this, [this] { showAnswer(); });
        b->installEventFilter(this);
    }

    checkButton = button(page, {420, 184, 128, 25}, QCoreApplication::translate("LabScreen", "Проверить"));
    connect(checkButton, &QPushButton::clicked, this, &LabScreen::check);
    feedbackLabel = label(page, {202, 216, 346, 40});
    feedbackLabel->setWordWrap(true);
    feedbackLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    statusLabel = label(page, {12, 262, 536, 44});
    statusLabel->setWordWrap(true);
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    circuitButton = button(page, {12, 322, 120, 25}, QCoreApplication::translate("LabScreen", "К кодеру"));
    connect(circuitButton, &QPushButton::clicked, this, &LabScreen::openCircuit);
    restoreButton = button(page, {140, 322, 150, 25}, QCoreApplication::translate("LabScreen", "Восстановить вариант"));
    connect(restoreButton, &QPushButton::clicked, this, &LabScreen::restoreVariant);
    saveAsButton = button(page, {298, 322, 120, 25}, QCoreApplication::translate("LabScreen", "Сохранить как…"));
    connect(saveAsButton, &QPushButton::clicked, this, &LabScreen::saveAs);
    closeButton = button(page, {428, 322, 120, 25}, QCoreApplication::translate("LabScreen", "Закрыть"));
    connect(closeButton, &QPushButton::clicked, this, [this] { this->nav.go(Move::LeaveLab); });

    // Under the score, where the left column is free.
    reportButton = button(page, {12, 200, 120, 25}, QCoreApplication::translate("LabScreen", "Отчёт"));
    reportButton->setToolTip(QCoreApplication::translate("LabScreen", "Отчёт о работе в PDF; Ctrl+P печатает его"));
    connect(reportButton, &QPushButton::clicked, this, &LabScreen::writeReport);
    printItem = new QAction(QCoreApplication::translate("LabScreen", "Печать отчёта…"), this);
    printItem->setShortcut(QKeySequence::Print);
    printItem->setShortcutContext(Qt::WindowShortcut);
    addAction(printItem);
    connect(printItem, &QAction::triggered, this, &LabScreen::printReport);

    // Reading order: the answer, "Проверить", "Отчёт", then the buttons along
    // the bottom.
    QWidget *previous = bitButtons.front();
    for (QWidget *w : std::initializer_list<QWidget *>{bitButtons[1], bitButtons[2], bitButtons[3], numberBox,
                                                        yesButton, noButton, checkButton, reportButton, circuitButton,
                                                        restoreButton, saveAsButton, closeButton}) {
        setTabOrder(previous, w);
        previous = w;
    }
}

void LabScreen::begin()
{
    const QString student = studentEdit->text().trimmed();
    if (student.isEmpty()) {
        showInformation(this, QCoreApplication::translate("LabScreen", "Укажите фамилию и имя."));
        studentEdit->setFocus();
        return;
    }
    const QString group = groupEdit->text().trimmed();
    const QString studentId = studentIdEdit->text().trimmed();
    const int variant = variantBox->value();
    const QString kept = lab::defaultWorkPath(student, group, variant);
    // The student's file, or the first of its free names after it: a file
    // there that is not this student's work on this variant (another's, one
    // changed outside the program, one that cannot be read) is left as it is
    // and the next name is tried.
    QString refused;
    for (QString path = kept;; path = lab::nextPath(kept, path)) {
        if (!QFileInfo::exists(path)) {
            if (!refused.isEmpty())
                showInformation(this, QCoreApplication::translate("LabScreen", "%1 Он оставлен как есть; работа начинается "
                                                                  "заново в файле «%2».")
                                          .arg(refused, QDir::toNativeSeparators(path)));
            startWork(lab::Work(lab::plainText(student), lab::plainText(group), variant, lab::now(), lab::plainText(studentId)), path);
            write();
            return;
        }
        QString problem;
        bool changed = false;
        std::optional<lab::Work> w = lab::load(path, &problem, &changed);
        if (w && !changed && lab::qtText(w->student()) == student && lab::qtText(w->group()) == group && w->variantNumber() == variant) {
            startWork(std::move(*w), path);
            feedback_ = QCoreApplication::translate("LabScreen", "Работа продолжена с того места, где она была прервана.");
            refresh();
            return;
        }
        if (!refused.isEmpty())
            continue;
        const QString shown = QDir::toNativeSeparators(path);
        if (changed)
            refused = QCoreApplication::translate("LabScreen", "Файл работы «%1» изменён вне программы.").arg(shown);
        else if (!w)
            refused = QCoreApplication::translate("LabScreen", "Файл работы «%1» не удаётся продолжить: %2.").arg(shown, problem);
        else
            refused = QCoreApplication::translate("LabScreen", "В файле «%1» — работа другого студента или варианта (%2, "
                                                  "вариант %3).")
                          .arg(shown, lab::qtText(w->student()))
                          .arg(w->variantNumber());
    }
}

LabScreen::~LabScreen()
{
    if (!path_.isEmpty())
        setKeptFile({});
}

void LabScreen::takeUp(const QString &file)
{
    QString problem;
    bool changed = false;
    std::optional<lab::Work> w = lab::load(file, &problem, &changed);
    if (changed) {
        showInformation(this, QCoreApplication::translate("LabScreen", "Файл работы «%1» изменён вне программы. Он оставлен как есть; "
                                                          "укажите студента и вариант, чтобы начать работу заново.")
                                  .arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (!w) {
        showInformation(this, QCoreApplication::translate("LabScreen", "Файл работы «%1» не удаётся открыть: %2. Он оставлен как есть; "
                                             "укажите студента и вариант, чтобы начать работу заново.")
                                  .arg(QDir::toNativeSeparators(file), problem));
        return;
    }
    startWork(std::move(*w), file);
    feedback_ = QCoreApplication::translate("LabScreen", "Работа открыта из файла.");
}

void LabScreen::startWork(lab::Work work, const QString &path)
{
    work_ = std::move(work);
    path_ = path;
    setKeptFile(path_);
    feedback_.clear();
    pages_->setCurrentIndex(1);
    if (!hooked_) {
        hooked_ = true;
        // Every step of the encoder may bring a prediction due; every step
        // and every tick tells whether the circuits still show the variant.
        if (SchematicScreen *e = encoderScreen()) {
            connect(e, &SchematicScreen::stepped, this, [this] {
                askPredictionIfDue();
                refresh();
            });
            auto *f = static_cast<TForm1 *>(e);
            for (QCheckBox *box : {f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4})
                connect(box, &QCheckBox::toggled, this, [this] {
                    askPredictionIfDue();
                    refresh();
                });
        }
        if (SchematicScreen *d = decoderScreen())
            connect(d, &SchematicScreen::stepped, this, &LabScreen::refresh);
    }
    refresh();
}

SchematicScreen *LabScreen::encoderScreen() const { return static_cast<SchematicScreen *>(nav.screen(Form1)); }
SchematicScreen *LabScreen::decoderScreen() const { return static_cast<SchematicScreen *>(nav.screen(Form3)); }

std::optional<std::pair<hamming::Word, hamming::Word>> LabScreen::decoderWordOfTask() const
{
    if (!work_ || !work_->current())
        return std::nullopt;
    const Task task = lab::taskOf(*work_->current());
    const lab::Variant &v = work_->variant();
    if (task == Task::Decoding || task == Task::WordLength)
        return std::pair{v.decoderSent(), v.decoderError()};
    if (task == Task::TwoErrors)
        return std::pair{v.decoderSent(), v.twoErrorVector()};
    return std::nullopt;
}

bool LabScreen::circuitShowsVariant() const
{
    if (!work_)
        return true;
    if (const auto word = decoderWordOfTask())
        return decoder_.wordOnTheLine().received() == DecoderCircuit::Transmission{word->first, word->second}.received();
    const int info = work_->variant().encoderInfo;
    return encoder_.checkBox2 == bool(info & 8) && encoder_.checkBox3 == bool(info & 4) &&
           encoder_.checkBox4 == bool(info & 2) && encoder_.checkBox1 == bool(info & 1);
}

void LabScreen::setUpEncoder()
{
    auto *f = static_cast<TForm1 *>(encoderScreen());
    f->dropPrediction();
    lab::setUpEncoder(encoder_, work_->variant());
    // The boxes show the ticks (toggling them would write the same bits).
    const bool ticks[] = {encoder_.checkBox1, encoder_.checkBox2, encoder_.checkBox3, encoder_.checkBox4};
    QCheckBox *const boxes[] = {f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(ticks[i]);
    }
    f->showCircuitLevels();
}

void LabScreen::setUpDecoder()
{
    const auto word = decoderWordOfTask();
    if (!word)
        return;
    decoder_.decoderReset();
    words_.clear();
    decoder_.holdWord({word->first, word->second});
    decoder_.presetForDecoderChoice();
    // The error stays hidden: the word panel shows only the word received.
    auto *f = static_cast<TForm3 *>(decoderScreen());
    f->hideTransmission = true;
    f->syncStepButton();
}

void LabScreen::askPredictionIfDue()
{
    if (!work_ || !work_->current())
        return;
    SchematicScreen *e = encoderScreen();
    const Part part = *work_->current();
    if (lab::taskOf(part) != Task::Prediction || !circuitShowsVariant()) {
        // The verdicts of the last prediction stay until the next step.
        if (e->predicting())
            e->dropPrediction();
        return;
    }
    const size_t k = static_cast<size_t>(part) - static_cast<size_t>(Part::Prediction1);
    const lab::Prediction &p = work_->variant().predictions[k];
    if (encoder_.steps() != p.step - 1) {
        if (e->predicting())
            e->dropPrediction();
        return;
    }
    if (e->predicting())
        return;
    std::vector<int> nodes;
    for (EncoderCircuit::Node n : p.nodes)
        nodes.push_back(static_cast<int>(n));
    e->askPrediction(nodes, [this, part](const std::vector<int32_t> &predicted) {
        if (!work_ || work_->current() != part)
            return;
        work_->answer(part, std::vector<int>(predicted.begin(), predicted.end()), lab::now());
        const Mark m = work_->mark(part);
        feedback_ = m == Mark::Right ? QCoreApplication::translate("LabScreen", "Предсказание на шаге %1 верно.").arg(encoder_.steps())
                                     : QCoreApplication::translate("LabScreen", "Предсказание на шаге %1 неверно: уровни после шага — %2.")
                                           .arg(encoder_.steps())
                                           .arg(valueText(part, lab::rightAnswer(work_->key(), part)));
        write();
    });
}

void LabScreen::openCircuit()
{
    if (!work_ || !work_->current())
        return;
    const Part part = *work_->current();
    if (decoderWordOfTask()) {
        if (!circuitShowsVariant() || decoder_.heldWord() || decoder_.steps() > 0)
            setUpDecoder();
        nav.go(Move::LabToDecoder);
        return;
    }
    // The encoder: set to the variant, and back to the word's start where a
    // prediction step has passed.
    bool fresh = !circuitShowsVariant();
    if (lab::taskOf(part) == Task::Prediction) {
        const size_t k = static_cast<size_t>(part) - static_cast<size_t>(Part::Prediction1);
        fresh |= encoder_.steps() >= work_->variant().predictions[k].step;
    }
    if (fresh)
        setUpEncoder();
    nav.go(Move::LabToEncoder);
    askPredictionIfDue();
}

void LabScreen::restoreVariant()
{
    if (!work_)
        return;
    if (decoderWordOfTask())
        setUpDecoder();
    else
        setUpEncoder();
    askPredictionIfDue();
    feedback_ = QCoreApplication::translate("LabScreen", "Схема снова показывает ваш вариант.");
    refresh();
}

std::vector<int> LabScreen::answerGiven() const
{
    if (!work_ || !work_->current())
        return {};
    const Part part = *work_->current();
    if (lab::taskOf(part) == Task::Prediction)
        return {};
    if (numberBox->isVisibleTo(numberBox->parentWidget())) {
        if (numberBox->value() == numberBox->minimum())
            return {};
        return {numberBox->value()};
    }
    if (yesButton->isVisibleTo(yesButton->parentWidget())) {
        if (!yesButton->isChecked() && !noButton->isChecked())
            return {};
        return {yesButton->isChecked() ? 1 : 0};
    }
    // A bit still at "?" leaves the answer unfinished.
    std::vector<int> v;
    for (int i = 0; i < lab::valueCount(part); ++i) {
        const std::optional<int> b = bits_[static_cast<size_t>(i)];
        if (!b)
            return {};
        v.push_back(*b);
    }
    return v;
}

void LabScreen::setBit(size_t i, std::optional<int> value)
{
    bits_.at(i) = value;
    showQuestion();
}

void LabScreen::askNumber(int lo, int hi)
{
    if (numberBox->minimum() != lo - 1 || numberBox->maximum() != hi) {
        const QSignalBlocker quiet(numberBox);
        numberBox->setRange(lo - 1, hi);
    }
    numberBox->show();
}

void LabScreen::showAnswer()
{
    checkButton->setEnabled(!answerGiven().empty());
}

bool LabScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Enter in any answer control presses "Проверить", once the answer is whole.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (checkButton->isVisible() && checkButton->isEnabled())
            checkButton->click();
        return true;
    }
    for (size_t i = 0; i < bitButtons.size(); ++i)
        if (watched == bitButtons[i] && (key == Qt::Key_0 || key == Qt::Key_1)) {
            setBit(i, key == Qt::Key_1 ? 1 : 0);
            return true;
        }
    return Screen::eventFilter(watched, event);
}

void LabScreen::check()
{
    if (!work_ || !work_->current())
        return;
    const Part part = *work_->current();
    if (lab::taskOf(part) == Task::Prediction)
        return;
    // "Проверить" is off until the answer is whole.
    const std::vector<int> value = answerGiven();
    if (value.empty())
        return;
    work_->answer(part, value, lab::now());
    switch (work_->mark(part)) {
    case Mark::Right: feedback_ = QCoreApplication::translate("LabScreen", "Верно."); break;
    case Mark::TryAgain: feedback_ = QCoreApplication::translate("LabScreen", "Неверно. Осталась ещё одна попытка."); break;
    case Mark::Wrong:
        feedback_ = QCoreApplication::translate("LabScreen", "Неверно. Правильный ответ: %1.")
                        .arg(valueText(part, lab::rightAnswer(work_->key(), part)));
        break;
    case Mark::NotAnswered: break;
    }
    const bool onwards = work_->mark(part) != Mark::TryAgain && work_->current();
    if (part == Part::CheckBits && onwards)
        feedback_ += QCoreApplication::translate("LabScreen", " Откройте кодер («К кодеру») и передайте слово: проверочные биты "
                                    "формируются по ходу передачи.");
    // Task 5 over: why main memory holds what it does.
    if (part == Part::TwoErrorMemory && work_->lastTask() == lab::LastTask::SyndromeAndMemory && work_->finished(part))
        feedback_ += QLatin1Char(' ') + lab::twoErrorsExplanation(work_->variant(), work_->key());
    if (lab::taskOf(part) == Task::Decoding || lab::taskOf(part) == Task::WordLength ||
        lab::taskOf(part) == Task::TwoErrors) {
        if (onwards)
            feedback_ += QCoreApplication::translate("LabScreen", " «К декодеру» покажет приём этого слова.");
    }
    write();
}

void LabScreen::write()
{
    if (!work_)
        return;
    QString problem;
    if (lab::save(*work_, path_, &problem)) {
        statusLabel->setText(QCoreApplication::translate("LabScreen", "Работа сохранена: %1").arg(QDir::toNativeSeparators(path_)));
    } else {
        statusLabel->setText(QCoreApplication::translate("LabScreen", "Работа не сохранена! Сохраните её в другое место («Сохранить как…»)."));
        showInformation(this, problem + QCoreApplication::translate("LabScreen", " Ответы не потеряны: сохраните работу в другое место "
                                                       "(«Сохранить как…»)."));
    }
    refresh();
}

void LabScreen::saveAs()
{
    if (!work_)
        return;
    const SaveFileChoice choice =
        askSaveFileName(this, QCoreApplication::translate("LabScreen", "Сохранить работу"), path_,
                        {QCoreApplication::translate("LabScreen", "Лабораторная работа (*.json)")}, {}, KeptFile::Allowed);
    if (choice.path.isEmpty())
        return;
    QString path = choice.path;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    QString problem;
    if (!lab::save(*work_, path, &problem)) {
        showInformation(this, problem);
        return;
    }
    path_ = path;
    setKeptFile(path_);
    statusLabel->setText(QCoreApplication::translate("LabScreen", "Работа сохранена: %1").arg(QDir::toNativeSeparators(path_)));
}

void LabScreen::writeReport()
{
    if (!work_)
        return;
    const QStringList filters{QCoreApplication::translate("LabScreen", "Документ PDF (*.pdf)")};
    const QString folder = path_.isEmpty() || QFileInfo(path_).absolutePath() == QDir(lab::workFolder()).absolutePath()
                               ? QDir::homePath()
                               : QFileInfo(path_).absolutePath();
    // The student's surname (the first word of the name, without characters
    // a file name cannot hold) keeps two students of one variant apart.
    QString surname = lab::qtText(work_->student()).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    surname.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")));
    const QString suggested = QDir(folder).filePath(
        QCoreApplication::translate("LabScreen", "Отчёт — %1, вариант %2.pdf").arg(surname).arg(work_->variantNumber()));
    const SaveFileChoice choice = askSaveFileName(this, QCoreApplication::translate("LabScreen", "Сохранить отчёт"), suggested, filters);
    if (choice.path.isEmpty())
        return;
    const QString path = savedFileName(choice.path, choice.filter, filters);
    const QString failure = lab::writeWhole(path, lab::reportPdf(*work_, QDateTime::currentDateTime()));
    if (!failure.isEmpty()) {
        showInformation(this, failure);
        return;
    }
    statusLabel->setText(QCoreApplication::translate("LabScreen", "Отчёт сохранён: %1").arg(QDir::toNativeSeparators(path)));
}

void LabScreen::printReport()
{
    if (!work_)
        return;
    const lab::Work work = *work_;
    printPages(
        this, QCoreApplication::translate("LabScreen", "Отчёт — %1, вариант %2").arg(lab::qtText(work.student())).arg(work.variantNumber()),
        [work](QPagedPaintDevice &device) { lab::paintReport(device, work, QDateTime::currentDateTime()); },
        QCoreApplication::translate("LabScreen", "Отчёт можно сохранить в PDF кнопкой «Отчёт» и напечатать позже."));
}

void LabScreen::FormClose()
{
    if (SchematicScreen *e = nav.made(Form1) ? encoderScreen() : nullptr)
        e->dropPrediction();
    if (nav.made(Form3))
        static_cast<TForm3 *>(decoderScreen())->hideTransmission = false;
    nav.go(closeMove(FormLab));
}

void LabScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    refresh();
    if (!work_)
        studentEdit->setFocus();
    else if (checkButton->isVisible())
        (bitButtons.front()->isVisible() ? static_cast<QWidget *>(bitButtons.front()) : numberBox)->setFocus();
}

void LabScreen::prepareCircuit()
{
    if (!work_ || !work_->current())
        return;
    const Task task = lab::taskOf(*work_->current());
    if (prepared_ == task)
        return;
    // The encoder serves the first two tasks (set once for both, so that the
    // word run after the first can be stepped into the second), the decoder
    // the others (each its own word).
    const bool encoderTask = task == Task::Encoding || task == Task::Prediction;
    const bool encoderReady = prepared_ == Task::Encoding || prepared_ == Task::Prediction;
    // The word length is asked of the word of the decoding task, already on
    // the decoder unless the lab was taken up at that task.
    const bool decoderReady = prepared_ == Task::Decoding;
    prepared_ = task;
    if (encoderTask) {
        if (!encoderReady)
            setUpEncoder();
    } else if (task != Task::WordLength || !decoderReady) {
        setUpDecoder();
    }
}

void LabScreen::hideAnswers()
{
    using E = EncoderState::Node;
    using D = DecoderState::Node;
    const auto ids = [](auto... nodes) { return std::set<int>{static_cast<int>(nodes)...}; };
    std::set<int> encoder;
    std::set<int> decoder;
    bool steps = false;
    if (work_ && work_->current()) {
        const Part part = *work_->current();
        // Main memory, and the flip signals that say which bit of the buffer
        // it takes inverted.
        const std::set<int> memory = ids(D::dd8Out, D::dd9Out, D::dd10Out, D::dd11Out, D::dd21Out, D::dd22Out,
                                         D::dd23Out, D::dd24Out);
        // The syndrome: its triggers, the gates that form it and the
        // decoder of the error's position that reads it.
        std::set<int> syndrome = ids(D::dd1Out, D::dd2Out, D::dd3Out, D::dd25Out, D::dd27Out, D::dd29Out,
                                     D::dd13Out3, D::dd13Out5, D::dd13Out6, D::dd13Out7, D::dd31Out, D::dd32Out);
        syndrome.insert(memory.begin(), memory.end());
        switch (lab::taskOf(part)) {
        // The check bits a4 a2 a1: the check triggers that form them, and
        // the multiplexer that puts each on the line in its turn.
        case Task::Encoding: encoder = ids(E::dd6Out, E::dd7Out, E::dd8Out, E::dd9Out); break;
        // The prediction asks its own "?" over the nodes.
        case Task::Prediction: break;
        case Task::Decoding: decoder = part == Part::Syndrome ? syndrome : memory; break;
        case Task::WordLength: steps = true; break;
        case Task::TwoErrors: decoder = syndrome; break;
        }
    }
    hiding_.encoder.hide(encoder, false);
    hiding_.decoder.hide(decoder, steps);
}

void LabScreen::refresh()
{
    hideAnswers();
    if (!work_) {
        pages_->setCurrentIndex(0);
        return;
    }
    prepareCircuit();
    pages_->setCurrentIndex(1);
    const lab::Work &w = *work_;
    titleLabel->setText(QCoreApplication::translate("LabScreen", "Вариант %1 — %2%3")
                            .arg(w.variantNumber())
                            .arg(lab::qtText(w.student()), w.group().empty() ? QString() : QStringLiteral(", ") + lab::qtText(w.group())));
    for (int t = 0; t < lab::kTaskCount; ++t) {
        const Mark m = w.mark(static_cast<Task>(t));
        QLabel *l = taskLabels[static_cast<size_t>(t)];
        l->setText(QStringLiteral("%1. %2 — %3").arg(t + 1).arg(lab::taskName(static_cast<Task>(t)), markText(m)));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, markColour(m));
        l->setPalette(p);
    }
    scoreLabel->setText(QCoreApplication::translate("LabScreen", "Баллы: %1 из %2").arg(w.score()).arg(lab::kPartCount));
    feedbackLabel->setText(feedback_);
    const bool shows = circuitShowsVariant();
    restoreButton->setEnabled(w.current() && !shows);
    if (w.current() && !shows)
        statusLabel->setText(decoderWordOfTask()
                                 ? QCoreApplication::translate("LabScreen", "Декодер больше не принимает слово вашего варианта. "
                                                  "«Восстановить вариант» вернёт его.")
                                 : QCoreApplication::translate("LabScreen", "Кодер больше не показывает информационные биты вашего варианта. "
                                                  "«Восстановить вариант» вернёт их."));
    circuitButton->setText(decoderWordOfTask() ? QCoreApplication::translate("LabScreen", "К декодеру") : QCoreApplication::translate("LabScreen", "К кодеру"));
    circuitButton->setEnabled(w.current().has_value());
    showQuestion();
}

void LabScreen::showQuestion()
{
    if (!work_)
        return;
    const lab::Work &w = *work_;
    const lab::Variant &v = w.variant();
    const std::optional<Part> current = w.current();
    for (QPushButton *b : bitButtons)
        b->hide();
    numberBox->hide();
    yesButton->hide();
    noButton->hide();
    checkButton->setVisible(current && lab::taskOf(*current) != Task::Prediction);
    // A part asked anew starts with every control empty: nothing of an
    // earlier answer, nothing that could be taken for an answer.
    const bool fresh = asked_ != current;
    asked_ = current;
    if (fresh) {
        bits_ = {};
        for (QRadioButton *b : {yesButton, noButton}) {
            const QSignalBlocker quiet(b);
            b->group()->setExclusive(false);
            b->setChecked(false);
            b->group()->setExclusive(true);
        }
    }
    const auto bitText = [this](size_t i) {
        return bits_[i] ? QString::number(*bits_[i]) : QStringLiteral("?");
    };
    if (!current) {
        questionLabel->setText(QCoreApplication::translate("LabScreen", "Работа закончена: все задания выполнены. Баллы: %1 из %2. "
                                                                        "Файл работы: %3\n«Отчёт» сохранит отчёт о работе для "
                                                                        "преподавателя.")
                                   .arg(w.score())
                                   .arg(lab::kPartCount)
                                   .arg(QDir::toNativeSeparators(path_)));
        showAnswer();
        return;
    }
    const Part part = *current;
    const QStringList names = bitNames(part);
    for (int i = 0; i < names.size(); ++i) {
        QPushButton *b = bitButtons[static_cast<size_t>(i)];
        b->setText(QStringLiteral("%1 = %2").arg(names[i], bitText(static_cast<size_t>(i))));
        b->setAccessibleDescription(bits_[static_cast<size_t>(i)]
                                        ? QString()
                                        : QCoreApplication::translate("LabScreen", "не задано: пробел, 0 или 1"));
        b->show();
    }
    QString q = lab::question(v, w.key(), part);
    switch (part) {
    case Part::CheckBits: {
        const int info = v.encoderInfo;
        q += QLatin1Char('\n') + QCoreApplication::translate("LabScreen", "Кодовое слово a7 … a1: %1 %2 %3 %4 %5 %6 %7")
                 .arg(info >> 3 & 1)
                 .arg(info >> 2 & 1)
                 .arg(info >> 1 & 1)
                 .arg(bitText(0))
                 .arg(info & 1)
                 .arg(bitText(1))
                 .arg(bitText(2));
        break;
    }
    case Part::Prediction1:
    case Part::Prediction2:
    case Part::Prediction3: {
        const lab::Prediction &p = v.predictions[static_cast<size_t>(part) - static_cast<size_t>(Part::Prediction1)];
        if (encoder_.steps() != p.step - 1)
            q += QCoreApplication::translate("LabScreen", "\nКодер сейчас на шаге %1: дойдите до шага %2 кнопкой «Шаг».")
                     .arg(encoder_.steps())
                     .arg(p.step - 1);
        break;
    }
    case Part::Syndrome:
    case Part::TwoErrorSyndrome: askNumber(0, 7); break;
    case Part::WordLength: askNumber(1, kTraceColumns); break;
    case Part::TwoErrorVerdict:
        yesButton->show();
        noButton->show();
        break;
    case Part::Memory:
    case Part::TwoErrorMemory: break;
    }
    const int tried = static_cast<int>(w.tries(part).size());
    if (lab::taskOf(part) != Task::Prediction && tried > 0)
        q += QCoreApplication::translate("LabScreen", "\n(попытка %1 из %2)").arg(tried + 1).arg(lab::triesAllowed(part));
    questionLabel->setText(q);
    if (fresh) {
        const QSignalBlocker quiet(numberBox);
        numberBox->setValue(numberBox->minimum());
    }
    showAnswer();
}
