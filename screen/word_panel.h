#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

// Where the word panel stands, as its frame's rectangle (frame included), in
// the desktop's logical pixels: at `preferred` when it fits there beside the
// circuit screen (whose frame is `screen`); else just right of the screen,
// else just left of it, else just below it; never past `available`, the
// desktop's available area, at any scale. A panel larger than the area is
// made as large as the area. `panel` is the frame's size, `frame` what the
// frame adds to the panel's own area.
QRect wordPanelPlace(const QRect &screen, QSize panel, const QRect &available, QPoint preferred);

// What the word panel says, as plain text: the step, the symbol on the line,
// the words of the transmission bit by bit (a7 ... a1 and the phasing
// symbol), and notes under them.
struct PanelText {
    // The lesson scenario's title and note for the class, above the rest;
    // empty when there are none.
    QString title;
    QString note;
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

    // The panel grows downwards to hold a scenario's title and note.
    void setText(const PanelText &text);
    const PanelText &text() const { return text_; }

signals:
    // The close box was pressed.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Puts the panel at wordPanelPlace beside its screen.
    void place();

    PanelText text_;
    QLabel *label_;
    // The panel's height: kHeight, or more for a title and a note.
    int height_ = kHeight;
    QPoint position_;
};
