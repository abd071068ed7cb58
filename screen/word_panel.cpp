/*
 * Renders the state of a word as rich text in a small tool window and works out where that window
 * can stand beside its owner. setText turns a PanelText into HTML and derives the height that
 * place() starts from. place() adds the window frame, asks wordPanelPlace for a rectangle and
 * applies it; it runs on showing, again from the event loop, and whenever the height changes while
 * the panel is visible. The close box hides nothing by itself: it emits closed() and leaves the
 * rest to the receiver.
 */
#include "screen/word_panel.h"

#include "draw/fonts.h"
#include "draw/schematic.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <QCoreApplication>

namespace {

const QColor kOnTheLine(255, 255, 160);

QString row(const PanelText::WordRow &w)
{
    QString html = QStringLiteral("<tr><td>%1&nbsp;</td>").arg(w.caption.toHtmlEscaped());
    for (int i = 0; i < static_cast<int>(w.cells.size()); ++i) {
        const bool here = i == w.onTheLine;
        const bool wrong = std::find(w.wrong.begin(), w.wrong.end(), i) != w.wrong.end();
        // Escaped before any tag is wrapped round it, so a cell holding "<" or "&" shows as text
        // and the tags added below stay markup.
        QString cell = w.cells[static_cast<size_t>(i)].toHtmlEscaped();
        if (wrong)
            cell = QStringLiteral("<font color=\"%1\"><b>%2</b></font>").arg(schematic::kRed.name(), cell);
        if (here)
            cell = QStringLiteral("<u><b>%1</b></u>").arg(cell);
        html += QStringLiteral("<td align=\"center\"%1>%2</td>")
                    .arg(here ? QStringLiteral(" bgcolor=\"%1\"").arg(kOnTheLine.name()) : QString(), cell);
    }
    return html + QStringLiteral("</tr>");
}

} // namespace

// Tries the candidates in order and takes the first that lies wholly in `available` and clear of
// `screen`. QRect::right() is left + width - 1, hence the + 1 terms: a screen at x 100, 800 wide,
// has right() 899, so the place beside it starts at 899 + 1 + 8 = 908.
QRect wordPanelPlace(const QRect &screen, QSize panel, const QRect &available, QPoint preferred)
{
    // Also keeps the clamps below valid: with a panel wider than the area, the upper bound would
    // fall under the lower one, which std::clamp does not allow.
    panel = panel.boundedTo(available.size());
    const auto fits = [&](const QRect &r) { return available.contains(r) && !r.intersects(screen); };
    const auto clampX = [&](int x) { return std::clamp(x, available.left(), available.right() + 1 - panel.width()); };
    const auto clampY = [&](int y) { return std::clamp(y, available.top(), available.bottom() + 1 - panel.height()); };
    constexpr int kGap = 8;
    const QRect candidates[] = {
        {preferred, panel},
        {QPoint(screen.right() + 1 + kGap, clampY(screen.top())), panel},
        {QPoint(screen.left() - kGap - panel.width(), clampY(screen.top())), panel},
        {QPoint(clampX(screen.left()), screen.bottom() + 1 + kGap), panel},
    };
    for (const QRect &r : candidates)
        if (fits(r))
            return r;
    // Nowhere clear of the screen: over its lower right part, on the desktop.
    return {QPoint(clampX(screen.right() + 1 - panel.width()), clampY(screen.bottom() + 1 - panel.height())), panel};
}

// An empty title or note gives no line, while step and symbol give one each even when empty. Cells
// 1, 0, 1 with onTheLine 1 read "1 [0] 1" after the caption.
QString PanelText::plainText() const
{
    QStringList lines;
    for (const QString &top : {title, note})
        if (!top.isEmpty())
            lines << top;
    lines << step << symbol;
    for (const WordRow &w : words) {
        QStringList cells;
        for (int i = 0; i < static_cast<int>(w.cells.size()); ++i)
            cells << (i == w.onTheLine ? QStringLiteral("[%1]").arg(w.cells[static_cast<size_t>(i)])
                                          : w.cells[static_cast<size_t>(i)]);
        lines << w.caption + QStringLiteral(": ") + cells.join(QLatin1Char(' '));
    }
    return (lines + notes).join(QLatin1Char('\n'));
}

WordPanel::WordPanel(QWidget *owner, QPoint position)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowDoesNotAcceptFocus),
      label_(new QLabel(this)), position_(position)
{
    setWindowTitle(QCoreApplication::translate("WordPanel", "Ход передачи"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);
    label_->setFont(fonts::sans(12));
    label_->setTextFormat(Qt::RichText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(true);
    label_->setGeometry(8, 6, kWidth - 16, kHeight - 12);
    move(position);
}

void WordPanel::setText(const PanelText &text)
{
    text_ = text;
    // The lesson's title and note first, set apart by a rule.
    QStringList heads;
    if (!text.title.isEmpty())
        heads << QStringLiteral("<b><font color=\"#000080\">%1</font></b>").arg(text.title.toHtmlEscaped());
    if (!text.note.isEmpty())
        heads << QStringLiteral("<i>%1</i>").arg(text.note.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    const QString top = heads.isEmpty() ? QString() : heads.join(QStringLiteral("<br>")) + QStringLiteral("<hr>");
    // arg() binds to the literal alone, not to `top`, and fills both places in one call, so a "%1"
    // typed in a title, step or symbol is left as it is.
    QString html = top + QStringLiteral("<b>%1</b><br>%2<table cellspacing=\"0\" cellpadding=\"1\" "
                                  "style=\"margin-top:4px; margin-bottom:4px\">")
                       .arg(text.step.toHtmlEscaped(), text.symbol.toHtmlEscaped());
    // One head per cell of a WordRow, in the same order; the empty first column stands over the
    // captions.
    static const char *const kHeads[] = {"a7", "a6", "a5", "a4", "a3", "a2", "a1", QT_TRANSLATE_NOOP("WordPanel", "Ф")};
    html += QStringLiteral("<tr><td></td>");
    for (const char *h : kHeads)
        html += QStringLiteral("<td align=\"center\" width=\"24\"><font color=\"#606060\">%1</font></td>")
                    .arg(QCoreApplication::translate("WordPanel", h));
    html += QStringLiteral("</tr>");
    for (const PanelText::WordRow &w : text.words)
        html += row(w);
    html += QStringLiteral("</table>");
    for (const QString &note : text.notes)
        html += note.toHtmlEscaped() + QStringLiteral("<br>");
    // Must come before the height is asked for, since heightForWidth measures the text the label
    // holds.
    label_->setText(html);
    // Without a title or a note the panel keeps its own size.
    const int wanted = top.isEmpty() ? kHeight : std::max(kHeight, label_->heightForWidth(kWidth - 16) + 12);
    // An unchanged height leaves the window where it is. A hidden panel is only resized, as
    // showEvent places it later.
    if (wanted != height_) {
        height_ = wanted;
        setFixedSize(kWidth, height_);
        label_->setGeometry(8, 6, kWidth - 16, height_ - 12);
        if (isVisible())
            place();
    }
}

void WordPanel::closeEvent(QCloseEvent *event)
{
    // The close box hides the panel and turns it off, as its menu item does.
    event->ignore();
    emit closed();
}

void WordPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimised, and keeps
    // the present position.
    if (event->spontaneous())
        return;
    place();
    // The frame is known once the window is mapped: placed again with it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            place();
    });
}

void WordPanel::place()
{
    // Stands at its place beside its screen, frame included, like the
    // screens, and wholly on the desktop.
    QWindow *window = windowHandle();
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // There is no window handle until the native window exists, and nothing to stand beside
    // without an owner.
    if (!window || !owner)
        return;
    const QMargins frame = window->frameMargins();
    // Built from height_, not the present size, so a panel once cut down to a small desktop
    // regains its full height when there is room. Margins of 4 at the sides and bottom and 28 on
    // top make 340 x 200 into 348 x 232.
    const QSize framed = QSize(kWidth, height_).grownBy(frame);
    const QScreen *desktop = owner->screen();
    // With no desktop known, the area is the preferred rectangle itself, so the panel ends up at
    // position_ even if it overlaps the owner.
    const QRect available = desktop ? desktop->availableGeometry() : QRect(position_, framed);
    const QRect place = wordPanelPlace(owner->frameGeometry(), framed, available, position_);
    const QSize inside = place.size().shrunkBy(frame);
    if (inside != size()) {
        setFixedSize(inside);
        label_->setGeometry(8, 6, inside.width() - 16, inside.height() - 12);
    }
    // The widget's own place too: the window takes it up as it maps.
    move(place.topLeft() + QPoint(frame.left(), frame.top()));
    window->setFramePosition(place.topLeft());
}
