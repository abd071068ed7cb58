#pragma once

#include "lab/lab_work.h"
#include "screen/screen.h"

#include <QString>

#include <optional>

class DecoderCircuit;
class EncoderCircuit;
class LabCircuits;
class LabSignIn;
class LabTaskPage;
class QAction;
class QStackedWidget;

// How the lab is to start: a work file to take up, or the student, group and
// variant to fill in (any of them may be missing).
struct LabStart {
    QString file;
    QString student;
    QString group;
    QString studentId;
    int variant = 0;
};

// "Лабораторная работа": the lab window. On first opening it asks for the
// student's name, group and variant; then it shows the variant, the five
// tasks with their marks, the current question with its answer controls and
// the score. Every answer is marked against the key the circuit models give
// and written at once to the work file, which the lab takes up again when
// the same student opens the same variant. The encoder and decoder screens
// show the variant's inputs while the lab runs; the prediction task asks its
// "?" on the encoder screen itself. The window holds two pages, the sign-in
// (LabSignIn) and the tasks (LabTaskPage), and works on the circuits'
// screens through LabCircuits.
class LabScreen : public Screen {
    Q_OBJECT
public:
    LabScreen(Navigation &nav, EncoderCircuit &encoder, DecoderCircuit &decoder, LabCircuits &circuits,
              LabStart start = {});
    // The work's file is no longer kept from the save dialogs.
    ~LabScreen() override;

    // The two pages; their controls are reached through them.
    LabSignIn *signIn;
    LabTaskPage *taskPage;

    QAction *printItem;         // Ctrl+P: the report printed

    // The work under way, if the student has signed in.
    const lab::Work *work() const { return work_ ? &*work_ : nullptr; }
    // Where it is written after every answer.
    const QString &workPath() const { return path_; }

    // "Начать": signs the student in, taking up the work kept for this
    // student and variant, if any.
    void begin();
    // Takes up the work of a file, as the lab does with the file it starts
    // with; a file that cannot be taken up is named in a message and the
    // sign-in stays. Only while no work is under way.
    void takeUp(const QString &file);
    // "Проверить": the current answer as a try.
    void check();
    // Opens the circuit the current task works on, set to the variant.
    void openCircuit();
    // Sets the circuit of the current task back to the variant.
    void restoreVariant();
    void saveAs();
    // "Отчёт": asks for a file name and writes the report there as a PDF.
    void writeReport();
    // Ctrl+P: prints the report through the print preview.
    void printReport();
    void FormClose() override;

    // Whether the circuit of the current task shows the variant's inputs.
    bool circuitShowsVariant() const;

    // The bit of button i as the student set it, none while it shows "?".
    std::optional<int> bit(size_t i) const;
    void setBit(size_t i, std::optional<int> value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startWork(lab::Work work, const QString &path);
    void refresh();
    void write();
    void askPredictionIfDue();
    void setUpEncoder();
    void setUpDecoder();
    // The word the decoder is to receive in the current task.
    std::optional<std::pair<hamming::Word, hamming::Word>> decoderWordOfTask() const;

    EncoderCircuit &encoder_;
    DecoderCircuit &decoder_;
    LabCircuits &circuits_;
    QStackedWidget *pages_;
    std::optional<lab::Work> work_;
    QString path_;
    QString feedback_;
    // What a reader is told at the next refresh: a verdict, a note; and
    // whether the task page just came on view (its title and question are
    // told then).
    QString news_;
    bool pageShown_ = false;
    // Set while the window comes on view: it tells the page once the focus
    // has landed.
    bool quiet_ = false;
    // Tells a reader the news, and the question when it is new or the page
    // came on view; the sign-in page tells what the lab is.
    void tellReader();
    bool hooked_ = false;
    // The task whose circuit the lab set to the variant last.
    std::optional<lab::Task> prepared_;
    // While a task is open, whatever would show its answer on the circuits
    // (levels, the step count) shows "?"; it shows again once the task is
    // answered.
    void hideAnswers();
    // Sets the circuit of the current task to the variant once, when the
    // task opens (and when the work starts).
    void prepareCircuit();
};
