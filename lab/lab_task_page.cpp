/*
 * Asks the questions of a lab work one at a time and collects the answer to the current one.
 * showWork() stores the view, repaints marks and score and calls showQuestion(), which chooses the
 * controls for the current part and builds its text. Changes in the bit buttons, the number box or
 * the yes/no pair end in showAnswer(), which enables the check button once answerGiven() returns a
 * whole answer. The page holds the work through a const pointer and doesn't judge answers, so
 * showWork() has to be called again after the work moves on.
 */
#include "lab/lab_task_page.h"

#include "lab/lab_texts.h"
#include "lab/lab_widgets.h"

#include "draw/fonts.h"
#include "model/encoder_circuit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using lab::Mark;
using lab::Part;
using lab::Task;

using lab::button;
using lab::label;

// The encoder is kept by reference and must outlive the page. The widgets get the page as parent,
// so Qt deletes them with it.
LabTaskPage::LabTaskPage(const EncoderCircuit &encoder, QWidget *parent) : QWidget(parent), encoder_(encoder)
{
    titleLabel = label(this, {12, 8, 536, 20});
    titleLabel->setFont(fonts::sans(12));

    // The context "LabScreen" is named outright because tr() would look the string up under this
    // class's own name. The texts in lab_texts.cpp use the same context.
    label(this, {12, 36, 160, 18}, QCoreApplication::translate("LabScreen", "Задания:"));
    // Rows are 20 pixels apart: the fifth (t = 4) starts at 56 + 80 = 136 and ends at 154, above
    // the score at 170.
    for (int t = 0; t < lab::kTaskCount; ++t)
        taskLabels[static_cast<size_t>(t)] = label(this, {12, 56 + 20 * t, 186, 18});
    scoreLabel = label(this, {12, 170, 186, 18});

    questionLabel = label(this, {202, 36, 346, 140});
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps the line breaks of the question and shows a "<" in the file path as it is,
    // where automatic detection might take it for markup.
    questionLabel->setTextFormat(Qt::PlainText);

    // The fourth button starts at 202 + 168 = 370 and ends at 420, exactly where the check button
    // begins, so the row has no room for a fifth.
    for (size_t i = 0; i < 4; ++i) {
        auto *b = button(this, {202 + 56 * static_cast<int>(i), 184, 50, 25}, QString());
        connect(b, &QPushButton::clicked, this, [this, i] { setBit(i, bits_[i] ? 1 - *bits_[i] : 0); });
        b->installEventFilter(this);
        bitButtons.push_back(b);
    }
    // The number box and the yes/no pair lie on the same spot as the bit buttons. showQuestion()
    // hides them all before it shows the kind the part needs.
    numberBox = new QSpinBox(this);
    numberBox->setGeometry(202, 184, 70, 25);
    numberBox->setAccessibleName(QCoreApplication::translate("LabScreen", "Ответ"));
    // The minimum stands below every answer and shows as an empty box.
    numberBox->setSpecialValueText(QStringLiteral(" "));
    connect(numberBox, &QSpinBox::valueChanged, this, [this] { showAnswer(); });
    numberBox->installEventFilter(this);
    yesButton = new QRadioButton(QCoreApplication::translate("LabScreen", "да"), this);
    yesButton->setGeometry(202, 184, 60, 25);
    noButton = new QRadioButton(QCoreApplication::translate("LabScreen", "нет"), this);
    noButton->setGeometry(268, 184, 60, 25);
    // The explicit group makes the two buttons exclusive and gives showQuestion() a group() on
    // which it can lift that rule to clear both.
    auto *verdict = new QButtonGroup(this);
    verdict->addButton(yesButton);
    verdict->addButton(noButton);
    for (QRadioButton *b : {yesButton, noButton}) {
        connect(b, &QRadioButton::toggled, this, [this] { showAnswer(); });
        b->installEventFilter(this);
    }

    checkButton = button(this, {420, 184, 128, 25}, QCoreApplication::translate("LabScreen", "Проверить"));
    feedbackLabel = label(this, {202, 216, 346, 40});
    feedbackLabel->setWordWrap(true);
    feedbackLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    statusLabel = label(this, {12, 262, 536, 44});
    statusLabel->setWordWrap(true);
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    circuitButton = button(this, {12, 322, 120, 25}, QCoreApplication::translate("LabScreen", "К кодеру"));
    restoreButton = button(this, {140, 322, 150, 25}, QCoreApplication::translate("LabScreen", "Восстановить вариант"));
    saveAsButton = button(this, {298, 322, 120, 25}, QCoreApplication::translate("LabScreen", "Сохранить как…"));
    closeButton = button(this, {428, 322, 120, 25}, QCoreApplication::translate("LabScreen", "Закрыть"));

    // Under the score, where the left column is free.
    reportButton = button(this, {12, 200, 120, 25}, QCoreApplication::translate("LabScreen", "Отчёт"));
    reportButton->setToolTip(QCoreApplication::translate("LabScreen", "Отчёт о работе в PDF; Ctrl+P печатает его"));

    // Reading order: the answer, "Проверить", "Отчёт", then the buttons along
    // the bottom.
    QWidget *previous = bitButtons.front();
    for (QWidget *w : std::initializer_list<QWidget *>{bitButtons[1], bitButtons[2], bitButtons[3], numberBox,
                                                        yesButton, noButton, checkButton, reportButton, circuitButton,
                                                        restoreButton, saveAsButton, closeButton}) {
        // setTabOrder() links just two widgets, so the chain is built pair by pair, each widget
        // becoming the predecessor of the next.
        setTabOrder(previous, w);
        previous = w;
    }
}

void LabTaskPage::showWork(const LabTaskView &view)
{
    // The copy holds a pointer to the work, not the work itself. Later calls such as setBit() read
    // through it, so the work must stay alive until another view replaces it.
    view_ = view;
    // view.work must not be null here. showQuestion() and answerGiven() do test for null, since
    // they can run before the first showWork().
    const lab::Work &w = *view.work;
    // The name and the group go in through one two-argument arg(), which fills both places in a
    // single pass, so a "%3" inside a name stays as typed.
    titleLabel->setText(QCoreApplication::translate("LabScreen", "Вариант %1 — %2%3")
                            .arg(w.variantNumber())
                            .arg(lab::qtText(w.student()), w.group().empty() ? QString() : QStringLiteral(", ") + lab::qtText(w.group())));
    for (int t = 0; t < lab::kTaskCount; ++t) {
        const Mark m = w.mark(static_cast<Task>(t));
        QLabel *l = taskLabels[static_cast<size_t>(t)];
        l->setText(QStringLiteral("%1. %2 — %3").arg(t + 1).arg(lab::taskName(static_cast<Task>(t)), lab::markText(m)));
        // Changing a copy of the label's palette replaces the text colour and leaves its other
        // colours alone.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, lab::markColour(m));
        l->setPalette(p);
    }
    scoreLabel->setText(QCoreApplication::translate("LabScreen", "Баллы: %1 из %2").arg(w.score()).arg(lab::kPartCount));
    feedbackLabel->setText(view.feedback);
    restoreButton->setEnabled(w.current() && !view.showsVariant);
    if (w.current() && !view.showsVariant)
        statusLabel->setText(view.onDecoder
                                 ? QCoreApplication::translate("LabScreen", "Декодер больше не принимает слово вашего варианта. "
                                                  "«Восстановить вариант» вернёт его.")
                                 : QCoreApplication::translate("LabScreen", "Кодер больше не показывает информационные биты вашего варианта. "
                                                  "«Восстановить вариант» вернёт их."));
    circuitButton->setText(view.onDecoder ? QCoreApplication::translate("LabScreen", "К декодеру") : QCoreApplication::translate("LabScreen", "К кодеру"));
    circuitButton->setEnabled(w.current().has_value());
    showQuestion();
}

// Rebuilds the question and its controls from view_, bits_ and the encoder's present step. It runs
// for every showWork() and every setBit(), so it must not lose what the student has already
// entered for the same part.
void LabTaskPage::showQuestion()
{
    if (!view_.work)
        return;
    const lab::Work &w = *view_.work;
    const lab::Variant &v = w.variant();
    const std::optional<Part> current = w.current();
    // The bit buttons the part asks stay on view as they are set: the one
    // the student sets keeps the focus, and a reader on it hears its new
    // name, "a4 = 1".
    const QStringList names = current ? lab::bitNames(*current) : QStringList();
    for (size_t i = 0; i < bitButtons.size(); ++i)
        bitButtons[i]->setVisible(static_cast<qsizetype>(i) < names.size());
    numberBox->hide();
    yesButton->hide();
    noButton->hide();
    // Prediction levels are set on the circuit's "?" marks and submitted with «Шаг», so those
    // parts have no check button. With the work finished there is nothing to check either.
    checkButton->setVisible(current && lab::taskOf(*current) != Task::Prediction);
    // A part asked anew starts with every control empty: nothing of an
    // earlier answer, nothing that could be taken for an answer.
    const bool fresh = asked_ != current;
    // Remembering the part here makes the next call for it not fresh. Without this each setBit()
    // would wipe the bit it had just stored.
    asked_ = current;
    // The flag is raised here but not lowered, so a redraw that comes before takeNewQuestion()
    // doesn't lose the news.
    if (fresh)
        newQuestion_ = true;
    if (fresh) {
        bits_ = {};
        for (QRadioButton *b : {yesButton, noButton}) {
            // A checked button in an exclusive group can't be unchecked, so the rule is lifted for
            // the moment. Signals are blocked so that toggled doesn't call showAnswer() in the
            // middle of the reset.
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
        // The path is filled in last: a "%1" or "%2" in a folder name would otherwise be replaced
        // by the score or the total.
        questionLabel->setText(QCoreApplication::translate("LabScreen", "Работа закончена: все задания выполнены. Баллы: %1 из %2. "
                                                                        "Файл работы: %3\n«Отчёт» сохранит отчёт о работе для "
                                                                        "преподавателя.")
                                   .arg(w.score())
                                   .arg(lab::kPartCount)
                                   .arg(QDir::toNativeSeparators(view_.path)));
        // No part is current, so answerGiven() is empty and this disables the check button.
        showAnswer();
        return;
    }
    const Part part = *current;
    for (int i = 0; i < names.size(); ++i) {
        QPushButton *b = bitButtons[static_cast<size_t>(i)];
        b->setText(QStringLiteral("%1 = %2").arg(names[i], bitText(static_cast<size_t>(i))));
        b->setAccessibleDescription(bits_[static_cast<size_t>(i)]
                                        ? QString()
                                        : QCoreApplication::translate("LabScreen", "не задано: пробел, 0 или 1"));
    }
    QString q = lab::question(v, w.key(), part);
    switch (lab::questionHint(part)) {
    case lab::QuestionHint::CodeWord: {
        // encoderInfo holds a7 a6 a5 a3 from bit 3 down to bit 0, and bits_ holds a4, a2, a1. For
        // encoderInfo 11 (1011) with only a4 set to 0 the line reads "1 0 1 0 1 ? ?".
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
    case lab::QuestionHint::PredictionStep: {
        const lab::Prediction &p = v.predictions[static_cast<size_t>(lab::info(part).prediction)];
        // The prediction concerns the step about to be made, so the encoder has to stand one step
        // before it. For p.step = 5 and an encoder at step 2 the hint says 2 now, 4 to reach.
        if (encoder_.steps() != p.step - 1)
            q += QCoreApplication::translate("LabScreen", "\nКодер сейчас на шаге %1: дойдите до шага %2 кнопкой «Шаг».")
                     .arg(encoder_.steps())
                     .arg(p.step - 1);
        break;
    }
    case lab::QuestionHint::None: break;
    }
    // The answer's controls: the bit buttons above, a number, or yes and no.
    switch (lab::info(part).kind) {
    case lab::AnswerKind::Number: askNumber(lab::info(part).smallest, lab::largestValue(part)); break;
    case lab::AnswerKind::YesNo:
        yesButton->show();
        noButton->show();
        break;
    case lab::AnswerKind::Bits: break;
    }
    // The count covers tries already recorded, so after one wrong answer the line shows attempt 2.
    // Before the first answer it is left out.
    const int tried = static_cast<int>(w.tries(part).size());
    if (lab::taskOf(part) != Task::Prediction && tried > 0)
        q += QCoreApplication::translate("LabScreen", "\n(попытка %1 из %2)").arg(tried + 1).arg(lab::triesAllowed(part));
    questionLabel->setText(q);
    // This follows askNumber() because the minimum that means "empty" depends on the part's range.
    // The explicit showAnswer() below makes up for the blocked signals.
    if (fresh) {
        const QSignalBlocker quiet(numberBox);
        numberBox->setValue(numberBox->minimum());
    }
    showAnswer();
}

// Reads the one kind of control on show and returns its values, or an empty vector while the
// answer is incomplete. A yes/no answer becomes 1 or 0.
std::vector<int> LabTaskPage::answerGiven() const
{
    if (!view_.work || !view_.work->current())
        return {};
    const Part part = *view_.work->current();
    if (lab::taskOf(part) == Task::Prediction)
        return {};
    // isVisibleTo() asks whether the box would show if the page did, so the answer can be read
    // while the page itself is hidden. isVisible() would be false then.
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

// Passing no value puts the button back to "?". An index past the four bits throws from at(). The
// redraw also updates the check button.
void LabTaskPage::setBit(size_t i, std::optional<int> value)
{
    bits_.at(i) = value;
    showQuestion();
}

void LabTaskPage::askNumber(int lo, int hi)
{
    // For lo = 0 and hi = 7 the range is -1 to 7, with -1 as the empty box, so 0 remains a real
    // answer. Changing the range may clamp the old value, hence the blocked signals.
    if (numberBox->minimum() != lo - 1 || numberBox->maximum() != hi) {
        const QSignalBlocker quiet(numberBox);
        numberBox->setRange(lo - 1, hi);
    }
    numberBox->show();
}

void LabTaskPage::showAnswer() { checkButton->setEnabled(!answerGiven().empty()); }

// Sees the keys of the bit buttons, the number box and the yes/no pair before those widgets do.
// Returning true stops a key there.
bool LabTaskPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Enter in any answer control presses "Проверить", once the answer is whole.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (checkButton->isVisible() && checkButton->isEnabled())
            checkButton->click();
        // Enter is consumed even when the answer is incomplete, so it reaches neither the control
        // nor a default button of the window.
        return true;
    }
    for (size_t i = 0; i < bitButtons.size(); ++i)
        if (watched == bitButtons[i] && (key == Qt::Key_0 || key == Qt::Key_1)) {
            // The digit sets the value instead of turning it over, so pressing 1 twice leaves 1.
            setBit(i, key == Qt::Key_1 ? 1 : 0);
            return true;
        }
    return QWidget::eventFilter(watched, event);
}
