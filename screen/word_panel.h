#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

// What the word panel says, as plain text: the step, the symbol on the line,
// the words of the transmission bit by bit (a7 ... a1 and the phasing
// symbol), and notes under them.
struct PanelText {
    QString step;
    QString symbol;
    struct WordRow {
        QString caption;
        // a7 ... a1, then the phasing symbol.
        std::array<QString, 8> cells;
        // The cell on the line now, -1 for none.
        int onTheLine = -1;
        // Cells shown as wrong bits.
        std::vector<int> wrong;
    };
    std::vector<WordRow> words;
    QStringList notes;

    // Everything as lines of text, the word rows as their caption and cells.
    QString plainText() const;
};

// "Ход передачи": a small window beside a circuit screen that tells in words
// where the word stands: which step, which symbol is on the line, the words
// of the transmission, and what the circuit has formed so far. It takes no
// focus, so the keys keep working the circuit screen; its close box hides it
// as its menu item does.
class WordPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 200;

    WordPanel(QWidget *owner, QPoint position);

    void setText(const PanelText &text);
    const PanelText &text() const { return text_; }

signals:
    // The close box was pressed.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    PanelText text_;
    QLabel *label_;
    QPoint position_;
};
