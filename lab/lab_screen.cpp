/*
 * Runs a student's lab work from sign-in to report: finds or creates the work file, puts the
 * current task's word on the encoder or decoder circuit, marks answers and saves them. The methods
 * share work_, which is empty until startWork() fills it; while it is empty the sign-in page is on
 * view. An answer goes from check() or the prediction callback into the work, then through write()
 * to the file at path_ and on to refresh(). refresh() masks answers on the circuits, sets up the
 * circuit of a newly opened task, updates the page and tells a screen reader. Circuit steps and
 * ticks reach refresh() too, through the callbacks startWork() registers.
 */
#include "lab/lab_screen.h"

#include "lab/lab_circuits.h"
#include "lab/lab_paper.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "lab/lab_texts.h"

#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "screen/accessibility.h"
#include "screen/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>

#include <set>

using lab::Mark;
using lab::Part;
using lab::Task;
using lab::valueText;

namespace {

// Shared by the window's client area and the page stack, so that a page fills the window exactly.
constexpr QSize kClient(560, 360);

} // namespace

LabScreen::LabScreen(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder, LabCircuits &circuits,
                     LabStart start)
    : Screen(nav, FormLab, {QCoreApplication::translate("LabScreen", "Лабораторная работа"), kClient, {60, 60}}),
      signIn(new LabSignIn), taskPage(new LabTaskPage(encoder)), encoder_(encoder), decoder_(decoder),
      circuits_(circuits), pages_(new QStackedWidget(client()))
{
    pages_->setGeometry(QRect(QPoint(0, 0), kClient));
    // The order of adding fixes the page numbers: 0 is the sign-in, 1 the tasks. startWork() and
    // refresh() switch pages by these numbers.
    pages_->addWidget(signIn);
    pages_->addWidget(taskPage);

    connect(signIn, &LabSignIn::beginAsked, this, &LabScreen::begin);
    // Written this->nav because a plain nav here would name the constructor's parameter, which the
    // lambda does not capture.
    connect(signIn, &LabSignIn::closeAsked, this, [this] { this->nav.go(Move::LeaveLab); });

    connect(taskPage->checkButton, &QPushButton::clicked, this, &LabScreen::check);
    connect(taskPage->circuitButton, &QPushButton::clicked, this, &LabScreen::openCircuit);
    connect(taskPage->restoreButton, &QPushButton::clicked, this, &LabScreen::restoreVariant);
    connect(taskPage->saveAsButton, &QPushButton::clicked, this, &LabScreen::saveAs);
    connect(taskPage->closeButton, &QPushButton::clicked, this, [this] { this->nav.go(Move::LeaveLab); });
    connect(taskPage->reportButton, &QPushButton::clicked, this, &LabScreen::writeReport);
    // The action sits in no menu here; adding it to the window is what makes its shortcut work,
    // and the window context lets it fire whichever control has the focus.
    printItem = new QAction(QCoreApplication::translate("LabScreen", "Печать отчёта…"), this);
    printItem->setShortcut(QKeySequence::Print);
    printItem->setShortcutContext(Qt::WindowShortcut);
    addAction(printItem);
    connect(printItem, &QAction::triggered, this, &LabScreen::printReport);

    // The fields are filled before the file is tried, so a file that is refused leaves the sign-in
    // page with what was given.
    signIn->studentEdit->setText(start.student);
    signIn->groupEdit->setText(start.group);
    signIn->studentIdEdit->setText(start.studentId);
    // LabStart leaves the variant at 0 when none is given; a number that is no variant leaves the
    // box at its own value.
    if (lab::isVariant(start.variant))
        signIn->variantBox->setValue(start.variant);
    if (!start.file.isEmpty())
        takeUp(start.file);
    // Needed even after takeUp(): that sets its feedback after startWork() has refreshed, and this
    // call brings it onto the page.
    refresh();
}

// Walks the file names for this student, group and variant until it meets either a free name,
// where a new work starts, or the student's own unchanged work, which is resumed. Nothing is
// created while the name field is blank or holds just spaces.
void LabScreen::begin()
{
    const QString student = signIn->studentEdit->text().trimmed();
    if (student.isEmpty()) {
        showInformation(this, QCoreApplication::translate("LabScreen", "Укажите фамилию и имя."));
        signIn->studentEdit->setFocus();
        return;
    }
    const QString group = signIn->groupEdit->text().trimmed();
    const QString studentId = signIn->studentIdEdit->text().trimmed();
    const int variant = signIn->variantBox->value();
    const QString kept = lab::defaultWorkPath(student, group, variant);
    // The student's file, or the first of its free names after it: a file
    // there that is not this student's work on this variant (another's, one
    // changed outside the program, one that cannot be read) is left as it is
    // and the next name is tried.
    QString refused;
    // The loop has no limit of its own: it ends at a return, and both continue and a refused file
    // lead to the next name. If the first two names are refused and the third is free, the message
    // explains the first file and names the third as the new one.
    for (QString path = kept;; path = lab::nextPath(kept, path)) {
        if (!QFileInfo::exists(path)) {
            if (!refused.isEmpty())
                showInformation(this, QCoreApplication::translate("LabScreen", "%1 Он оставлен как есть; работа начинается "
                                                                  "заново в файле «%2».")
                                          .arg(refused, QDir::toNativeSeparators(path)));
            // The work takes the texts through lab::plainText, while the check further down
            // compares the stored texts with the trimmed fields; the two must agree for a work to
            // be resumed later.
            startWork(lab::Work(lab::plainText(student), lab::plainText(group), variant, lab::now(), lab::plainText(studentId)), path);
            // Saved before any answer is given, so the name is taken at once and the next sign-in
            // can find the work.
            write();
            return;
        }
        QString problem;
        bool changed = false;
        std::optional<lab::Work> w = lab::load(path, &problem, &changed);
        // All of these must hold to resume. A resumed work ends the search without the message
        // about files refused before it.
        if (w && !changed && lab::qtText(w->student()) == student && lab::qtText(w->group()) == group && w->variantNumber() == variant) {
            startWork(std::move(*w), path);
            feedback_ = QCoreApplication::translate("LabScreen", "Работа продолжена с того места, где она была прервана.");
            refresh();
            return;
        }
        // Keeps the reason for the first refusal, the file under the student's first name; later
        // refusals are passed over silently.
        if (!refused.isEmpty())
            continue;
        const QString shown = QDir::toNativeSeparators(path);
        // Tested before the missing work, because a changed file is refused whether or not load()
        // also returned a work from it.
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

// With no work started path_ is empty, and the kept file is left as it was, since this window did
// not set it.
LabScreen::~LabScreen()
{
    if (!path_.isEmpty())
        setKeptFile({});
}

// On either refusal the method returns before startWork(), so work_ and path_ stay untouched and
// the sign-in remains usable.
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
    // startWork() clears feedback_, so the note has to be set after it.
    startWork(std::move(*w), file);
    feedback_ = QCoreApplication::translate("LabScreen", "Работа открыта из файла.");
}

// Takes over the work and makes path the file that later answers are written to. work_ must be set
// before the callbacks are registered and before refresh(), since both read it. The feedback is
// cleared here, so callers set theirs afterwards.
void LabScreen::startWork(lab::Work work, const QString &path)
{
    work_ = std::move(work);
    path_ = path;
    setKeptFile(path_);
    feedback_.clear();
    // Makes the refresh at the end tell the title and question of the task page, which has just
    // replaced the sign-in.
    pageShown_ = true;
    pages_->setCurrentIndex(1);
    // The callbacks serve whatever work_ holds, so one registration is enough; a second would
    // handle each step twice.
    if (!hooked_) {
        hooked_ = true;
        // Every step of the encoder may bring a prediction due; every step
        // and every tick tells whether the circuits still show the variant.
        circuits_.watch(
            this,
            [this] {
                askPredictionIfDue();
                refresh();
            },
            [this] { refresh(); });
    }
    refresh();
}

// Gives the sent word and its error vector for the current task. An empty result means the task
// works on the encoder, or that no task is open; callers use it to choose between the two
// circuits, so they check for an open task first where the difference matters.
std::optional<std::pair<hamming::Word, hamming::Word>> LabScreen::decoderWordOfTask() const
{
    if (!work_ || !work_->current())
        return std::nullopt;
    const lab::Variant &v = work_->variant();
    switch (lab::info(lab::taskOf(*work_->current())).word) {
    case lab::TaskWord::OneError: return std::pair{v.decoderSent(), v.decoderError()};
    case lab::TaskWord::TwoErrors: return std::pair{v.decoderSent(), v.twoErrorVector()};
    case lab::TaskWord::EncoderBits: break;
    }
    return std::nullopt;
}

// With no work there is nothing to differ from, so the answer is true. Once the tasks are over the
// encoder is compared, as decoderWordOfTask() is then empty.
bool LabScreen::circuitShowsVariant() const
{
    if (!work_)
        return true;
    // Compares the received words, not the pairs: another sent word with another error vector
    // counts as the variant when both give the same word on the line.
    if (const auto word = decoderWordOfTask())
        return decoder_.wordOnTheLine().received() == DecoderCircuit::Transmission{word->first, word->second}.received();
    // The four information bits run from 8 down to 1 over checkBox2, 3, 4 and 1, in that order.
    // For 10, which is 8 + 2, checkBox2 and checkBox4 must be set and checkBox3 and checkBox1
    // clear.
    const int info = work_->variant().encoderInfo;
    return encoder_.checkBox2 == bool(info & 8) && encoder_.checkBox3 == bool(info & 4) &&
           encoder_.checkBox4 == bool(info & 2) && encoder_.checkBox1 == bool(info & 1);
}

// Reads work_ without a check, so callers must have made sure that a work exists.
void LabScreen::setUpEncoder() { circuits_.setUpEncoder(work_->variant()); }

// Does nothing when the current task has no decoder word.
void LabScreen::setUpDecoder()
{
    if (const auto word = decoderWordOfTask())
        circuits_.setUpDecoder(word->first, word->second);
}

// Brings the prediction question into line with the encoder's position: asks it when the step to
// predict comes next, and withdraws an open one when the task, the inputs or the step no longer
// fit. It can be called after any change, since a question already open is left alone.
void LabScreen::askPredictionIfDue()
{
    if (!work_ || !work_->current())
        return;
    const Part part = *work_->current();
    if (lab::taskOf(part) != Task::Prediction || !circuitShowsVariant()) {
        // The verdicts of the last prediction stay until the next step.
        if (circuits_.predicting())
            circuits_.dropPrediction();
        return;
    }
    // The index is read after the task check above, because it is meant for parts of the
    // prediction task.
    const lab::Prediction &p = work_->variant().predictions[static_cast<size_t>(lab::info(part).prediction)];
    // The question belongs just before its step: for step 3 it is asked while the count is 2, and
    // at 1 or 3 an open question is dropped.
    if (encoder_.steps() != p.step - 1) {
        if (circuits_.predicting())
            circuits_.dropPrediction();
        return;
    }
    // Already asked for this step; asking again would start the student's input over.
    if (circuits_.predicting())
        return;
    std::vector<int> nodes;
    for (EncoderCircuit::Node n : p.nodes)
        nodes.push_back(static_cast<int>(n));
    circuits_.askPrediction(nodes, [this, part](const std::vector<int32_t> &predicted) {
        // The answer comes later, when the work may have moved on; the part captured at asking
        // must still be the current one, or the answer would be marked against another question.
        if (!work_ || work_->current() != part)
            return;
        work_->answer(part, std::vector<int>(predicted.begin(), predicted.end()), lab::now());
        const Mark m = work_->mark(part);
        // There is no "try again" wording here: a mark other than Right shows the correct levels.
        feedback_ = m == Mark::Right ? QCoreApplication::translate("LabScreen", "Предсказание на шаге %1 верно.").arg(encoder_.steps())
                                     : QCoreApplication::translate("LabScreen", "Предсказание на шаге %1 неверно: уровни после шага — %2.")
                                           .arg(encoder_.steps())
                                           .arg(valueText(part, lab::rightAnswer(work_->key(), part)));
        write();
    });
}

// Leaves a circuit as it stands where the task can still be done on it, so that steps already made
// are kept, and sets it up anew otherwise.
void LabScreen::openCircuit()
{
    if (!work_ || !work_->current())
        return;
    const Part part = *work_->current();
    if (decoderWordOfTask()) {
        // Decoding is to be watched from its start, so a held word or a single step already made
        // is enough to set the decoder up again.
        if (!circuitShowsVariant() || decoder_.heldWord() || decoder_.steps() > 0)
            setUpDecoder();
        nav.go(Move::LabToDecoder);
        return;
    }
    // The encoder: set to the variant, and back to the word's start where a
    // prediction step has passed.
    bool fresh = !circuitShowsVariant();
    if (lab::taskOf(part) == Task::Prediction) {
        // For a prediction of step 3, a count of 3 is too late and the encoder starts over; at 2
        // it stays, and the question is asked below.
        fresh |= encoder_.steps() >= work_->variant().predictions[static_cast<size_t>(lab::info(part).prediction)].step;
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
    // Back at the word's start the question may be due at once: a prediction of step 1 is asked at
    // count 0.
    askPredictionIfDue();
    feedback_ = QCoreApplication::translate("LabScreen", "Схема снова показывает ваш вариант.");
    refresh();
}

// Gives the answer on the page to the work as one try, composes the verdict and saves. Predictions
// are turned away, as they are answered on the encoder screen.
void LabScreen::check()
{
    if (!work_ || !work_->current())
        return;
    // Copied before answering, because current() may name the next part afterwards, while the
    // mark, the right answer and the explanation below concern this one.
    const Part part = *work_->current();
    if (lab::taskOf(part) == Task::Prediction)
        return;
    // "Проверить" is off until the answer is whole.
    const std::vector<int> value = taskPage->answerGiven();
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
    // True when this part is finished, right or wrong, and another is open. After a first miss the
    // part stays current, and after the last part current() is empty; neither gets the text that
    // leads onwards.
    const bool onwards = work_->mark(part) != Mark::TryAgain && work_->current();
    if (onwards)
        feedback_ += lab::onwardsText(part);
    // A task over: why the circuit answered as it did (task 5: why main
    // memory holds what it does).
    if (const QString why = lab::explanation(*work_, part); !why.isEmpty())
        feedback_ += QLatin1Char(' ') + why;
    if (onwards && lab::info(lab::taskOf(part)).word != lab::TaskWord::EncoderBits)
        feedback_ += QCoreApplication::translate("LabScreen", " «К декодеру» покажет приём этого слова.");
    // The verdict (and a right answer revealed) is told with the next
    // question, if the work goes on.
    news_ = feedback_;
    write();
}

// Saves to path_ and reports the outcome. A failure leaves work_ in memory and path_ unchanged, so
// the next answer tries the same file again unless saveAs() has moved it. It ends in refresh(), so
// callers set feedback_ and news_ before calling.
void LabScreen::write()
{
    if (!work_)
        return;
    QString problem;
    if (lab::save(*work_, path_, &problem)) {
        taskPage->statusLabel->setText(QCoreApplication::translate("LabScreen", "Работа сохранена: %1").arg(QDir::toNativeSeparators(path_)));
    } else {
        taskPage->statusLabel->setText(QCoreApplication::translate("LabScreen", "Работа не сохранена! Сохраните её в другое место («Сохранить как…»)."));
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
                        {QCoreApplication::translate("LabScreen", "Лабораторная работа тренажёра кода Хэмминга (*.json)")}, {}, KeptFile::Allowed);
    if (choice.path.isEmpty())
        return;
    QString path = choice.path;
    // A name with no suffix gets one: "work" becomes "work.json", while "work.v2" stays as typed
    // because "v2" counts as a suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".json");
    QString problem;
    if (!lab::save(*work_, path, &problem)) {
        showInformation(this, problem);
        return;
    }
    // path_ moves after the save has succeeded, so a failed one leaves later answers going to the
    // old file. From here on they go to the new one.
    path_ = path;
    setKeptFile(path_);
    taskPage->statusLabel->setText(QCoreApplication::translate("LabScreen", "Работа сохранена: %1").arg(QDir::toNativeSeparators(path_)));
}

void LabScreen::writeReport()
{
    if (!work_)
        return;
    const QStringList filters{QCoreApplication::translate("LabScreen", "Документ PDF (*.pdf)")};
    // A work in the program's own work folder suggests the home folder for the report; a work kept
    // elsewhere suggests the folder it lies in.
    const QString folder = path_.isEmpty() || QFileInfo(path_).absolutePath() == QDir(lab::workFolder()).absolutePath()
                               ? QDir::homePath()
                               : QFileInfo(path_).absolutePath();
    // The student's surname (the first word of the name, without characters
    // a file name cannot hold) keeps two students of one variant apart.
    QString surname = lab::qtText(work_->student()).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // A name "A:B C" gives "A:B" as its first word and "AB" in the file name.
    surname.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")));
    const QString suggested = QDir(folder).filePath(
        QCoreApplication::translate("LabScreen", "Отчёт — %1, вариант %2.pdf").arg(surname).arg(work_->variantNumber()));
    const SaveFileChoice choice = askSaveFileName(this, QCoreApplication::translate("LabScreen", "Сохранить отчёт"), suggested, filters);
    if (choice.path.isEmpty())
        return;
    const QString path = savedFileName(choice.path, choice.filter, filters);
    // writeWhole() returns the failure as text; an empty text means the report was written.
    const QString failure = lab::writeWhole(path, lab::reportPdf(*work_, QDateTime::currentDateTime()));
    if (!failure.isEmpty()) {
        showInformation(this, failure);
        return;
    }
    taskPage->statusLabel->setText(QCoreApplication::translate("LabScreen", "Отчёт сохранён: %1").arg(QDir::toNativeSeparators(path)));
}

void LabScreen::printReport()
{
    if (!work_)
        return;
    // The painting lambda carries its own copy of the work, so it does not depend on work_ while
    // the printing runs. The time is taken at each painting.
    const lab::Work work = *work_;
    printPages(
        this, QCoreApplication::translate("LabScreen", "Отчёт — %1, вариант %2").arg(lab::qtText(work.student())).arg(work.variantNumber()),
        [work](QPagedPaintDevice &device) { lab::paintReport(device, work, QDateTime::currentDateTime()); },
        QCoreApplication::translate("LabScreen", "Отчёт можно сохранить в PDF кнопкой «Отчёт» и напечатать позже."));
}

void LabScreen::FormClose()
{
    circuits_.release();
    nav.go(closeMove(FormLab));
}

// quiet_ holds back the announcement that refresh() would make, so that it comes once, after the
// focus has been placed.
void LabScreen::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    quiet_ = true;
    refresh();
    quiet_ = false;
    // The focus goes where the student types: the name field at sign-in, otherwise the first bit
    // button or the number box, whichever the question shows. With no "check" button on view the
    // focus is left alone.
    if (!work_)
        signIn->studentEdit->setFocus();
    else if (taskPage->checkButton->isVisible())
        (taskPage->bitButtons.front()->isVisible() ? static_cast<QWidget *>(taskPage->bitButtons.front()) : taskPage->numberBox)->setFocus();
    // The page on view is told after the focus has landed in it.
    pageShown_ = true;
    tellReader();
}

// Runs at each refresh, yet acts when the task differs from prepared_. That keeps ticks and steps
// from resetting a circuit the student is working on.
void LabScreen::prepareCircuit()
{
    if (!work_ || !work_->current())
        return;
    const Task task = lab::taskOf(*work_->current());
    if (prepared_ == task)
        return;
    // Tasks on one word share it: the encoder's first two tasks (so that the
    // word run after the first can be stepped into the second), the decoding
    // and the word length (its word already on the decoder unless the lab was
    // taken up at the word length). A task on another word sets it anew.
    const bool ready = prepared_ && lab::info(*prepared_).word == lab::info(task).word;
    // Recorded before the set-up, so a refresh that the set-up itself may bring about finds the
    // task prepared and returns above.
    prepared_ = task;
    if (ready)
        return;
    if (decoderWordOfTask())
        setUpDecoder();
    else
        setUpEncoder();
}

// Builds the full sets of masked nodes anew at each call. Without an open task they are empty, and
// passing them on is what uncovers the levels again, so the call at the end must be made in that
// case too.
void LabScreen::hideAnswers()
{
    using E = EncoderState::Node;
    using D = DecoderState::Node;
    const auto ids = [](auto... nodes) { return std::set<int>{static_cast<int>(nodes)...}; };
    std::set<int> encoder;
    std::set<int> decoder;
    bool steps = false;
    if (work_ && work_->current()) {
        // Main memory, and the flip signals that say which bit of the buffer
        // it takes inverted.
        const std::set<int> memory = ids(D::dd8Out, D::dd9Out, D::dd10Out, D::dd11Out, D::dd21Out, D::dd22Out,
                                         D::dd23Out, D::dd24Out);
        switch (lab::info(*work_->current()).kept) {
        case lab::Kept::Nothing: break;
        // The check bits a4 a2 a1: the check triggers that form them, and
        // the multiplexer that puts each on the line in its turn.
        case lab::Kept::CheckBits: encoder = ids(E::dd6Out, E::dd7Out, E::dd8Out, E::dd9Out); break;
        case lab::Kept::Memory: decoder = memory; break;
        // The syndrome: its triggers, the gates that form it and the decoder
        // of the error's position that reads it; main memory follows from it.
        case lab::Kept::Syndrome:
            decoder = ids(D::dd1Out, D::dd2Out, D::dd3Out, D::dd25Out, D::dd27Out, D::dd29Out, D::dd13Out3,
                          D::dd13Out5, D::dd13Out6, D::dd13Out7, D::dd31Out, D::dd32Out);
            decoder.insert(memory.begin(), memory.end());
            break;
        case lab::Kept::Steps: steps = true; break;
        }
    }
    circuits_.hide(encoder, decoder, steps);
}

// The masks are set before prepareCircuit(), so the new task's word does not come onto a circuit
// with its answer uncovered.
void LabScreen::refresh()
{
    hideAnswers();
    if (!work_) {
        pages_->setCurrentIndex(0);
        return;
    }
    prepareCircuit();
    pages_->setCurrentIndex(1);
    taskPage->showWork({&*work_, path_, feedback_, circuitShowsVariant(), decoderWordOfTask().has_value()});
    if (!quiet_)
        tellReader();
}

// Each piece of news is taken out as it is told. Refreshes come with every step and tick, and
// without this they would repeat the same sentences.
void LabScreen::tellReader()
{
    QStringList told;
    if (!work_) {
        if (std::exchange(pageShown_, false))
            told << signIn->introLabel->text();
    } else {
        if (const QString news = std::exchange(news_, {}); !news.isEmpty())
            told << news;
        // A question holds only what the student is asked and has given:
        // never an answer not yet earned.
        const bool shown = std::exchange(pageShown_, false);
        // takeNewQuestion() stands first so that it is called even when the page has just come on
        // view; with the operands swapped, shown would skip the call.
        if (taskPage->takeNewQuestion() || shown) {
            if (shown)
                told << taskPage->titleLabel->text() + QLatin1Char('.');
            told << taskPage->questionLabel->text();
        }
    }
    // One sentence after another: the lines a label breaks its text into
    // are not pauses for a reader.
    if (!told.isEmpty())
        accessibility::announce(this, told.join(QLatin1Char(' ')).simplified());
}

std::optional<int> LabScreen::bit(size_t i) const { return taskPage->bit(i); }

void LabScreen::setBit(size_t i, std::optional<int> value) { taskPage->setBit(i, value); }
