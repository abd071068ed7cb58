#pragma once

#include "lab/lab_work.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class EncoderCircuit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the task page shows of a work under way.
struct LabTaskView {
    const lab::Work *work = nullptr;
    QString path;      // where the work is written
    QString feedback;  // what the last answer brought
    bool showsVariant = true; // the circuit of the current task shows the variant
    bool onDecoder = false;   // the current task works on the decoder
};

// The lab window's second page: the variant, the five tasks with their
// marks, the current question with its answer controls, the score, and the
// buttons to the circuit, the report and the file.
class LabTaskPage : public QWidget {
    Q_OBJECT
public:
    LabTaskPage(const EncoderCircuit &encoder, QWidget *parent = nullptr);

    QLabel *titleLabel;
    std::array<QLabel *, lab::kTaskCount> taskLabels{};
    QLabel *questionLabel;
    // Up to four bits, each "?" until the student sets it: a click (or Space)
    // gives 0, then turns it over; the keys 0 and 1 set it.
    std::vector<QPushButton *> bitButtons;
    // Empty until the student gives a number.
    QSpinBox *numberBox;
    QRadioButton *yesButton;
    QRadioButton *noButton;
    // "Проверить": on once the answer is whole; Enter in an answer control
    // presses it.
    QPushButton *checkButton;
    QLabel *feedbackLabel;
    QLabel *scoreLabel;
    QLabel *statusLabel;
    QPushButton *circuitButton; // "К кодеру" / "К декодеру"
    QPushButton *restoreButton; // "Восстановить вариант"
    QPushButton *saveAsButton;  // "Сохранить как…"
    QPushButton *closeButton;   // "Закрыть"
    QPushButton *reportButton;  // "Отчёт"

    // Shows the work: its marks, score and current question.
    void showWork(const LabTaskView &view);

    // The answer the controls hold for the current part, empty while it is
    // not whole (a bit at "?", no number, neither yes nor no).
    std::vector<int> answerGiven() const;
    // The bit of button i as the student set it, none while it shows "?".
    std::optional<int> bit(size_t i) const { return bits_.at(i); }
    void setBit(size_t i, std::optional<int> value);
    // Whether the question changed since the last call (a part asked anew,
    // the work begun or finished): a reader is then told it.
    bool takeNewQuestion() { return std::exchange(newQuestion_, false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showQuestion();
    // Shows the number box for answers lo ... hi, its minimum below them
    // standing for "no number yet".
    void askNumber(int lo, int hi);
    // The controls as the student left them: "?" marks and "Проверить".
    void showAnswer();

    const EncoderCircuit &encoder_;
    LabTaskView view_;
    // The bits the student set; the part whose answer the controls hold.
    std::array<std::optional<int>, 4> bits_{};
    std::optional<lab::Part> asked_;
    bool newQuestion_ = false;
};
