/*
 * Turns a finished or half-finished lab work into a printed report, and a list of variants into
 * the teacher's answer key, both painted through paper::Pages and offered as PDF bytes; the key
 * also comes as tab-separated text. The report is laid out twice, first on a throwaway PDF to
 * learn the page count, then on the real device with that count in each page head. Its diagrams
 * come from circuits run afresh on the variant's words, and appear once the tasks they would give
 * away are finished. The key is driven by one table of columns, which the text and the painted
 * table both walk, so names, headings and values stay in step. Variant lists typed by hand are
 * parsed here, and finished bytes are written to disk here too.
 */
#include "lab/lab_paper.h"

#include "decoder/decoder_diagram_screen.h"
#include "draw/look.h"
#include "encoder/encoder_diagram_screen.h"
#include "lab/lab_texts.h"
#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"
#include "model/line_progress.h"
#include "model/word_setup.h"
#include "screen/paper.h"
#include "version/version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <numeric>

namespace lab {

namespace {

// One line serves as the report's subtitle, as part of the key's subtitle and as the creator entry
// of each PDF made by newPdf.
QString programLine()
{
    return QCoreApplication::translate("LabPaper", "%1, версия %2")
        .arg(QCoreApplication::translate("LabPaper", "Кодер и декодер кода Хэмминга"),
             QLatin1String(programVersion::number));
}

// A date and time as the report's language writes them: "16 декабря 2026 г.,
// 10:02:11", "16 December 2026, 10:02:11".
QString timeText(const QDateTime &t)
{
    // The locale's name is itself a translated string, so a translation sets the month names here
    // and the date pattern below. The two have to be translated together, or the months of one
    // language land in the pattern of another.
    const QLocale language(QCoreApplication::translate("LabPaper", "ru", "the language whose month names the paper's dates use"));
    return language.toString(t.toLocalTime(), QCoreApplication::translate("LabPaper", "d MMMM yyyy г., HH:mm:ss"));
}

QString timeText(const Time &t) { return timeText(qtTime(t)); }

// The diagrams on paper: black on the white page, as any printer gives
// them; the boxes of level 1 keep their black outline.
const timing_diagram::Colours kPaperColours{Qt::white, Qt::black, Qt::white};

// The circuits stepped through the variant's words, as the lab hands them
// to the student and the student runs them.
struct Circuits {
    EncoderCircuit encoder;
    // Declared before the decoder because members are initialised in the order of declaration, and
    // the decoder's initialiser uses it.
    WordSetup words;
    DecoderCircuit decoder{words};
};

// Builds both circuits and runs each to its end, so that their traces and step counts are ready
// for the diagrams. The caller owns the result and reads the traces from it.
std::unique_ptr<Circuits> runWords(const Variant &v)
{
    auto c = std::make_unique<Circuits>();
    setUpEncoder(c->encoder, v);
    c->encoder.automaticRun();
    // The decoder gets the word sent and the error to apply as a pair, then its preset, and only
    // then runs; the encoder above is likewise set up before its run. The traces come from these
    // runs, so a changed order changes what is drawn.
    c->decoder.holdWord({v.decoderSent(), v.decoderError()});
    c->decoder.presetForDecoderChoice();
    c->decoder.automaticRun();
    return c;
}

// The caller owns the writer and wraps it in a unique_ptr. The device `to` has to be open for
// writing already and has to outlive the writer, which writes its output there.
QPdfWriter *newPdf(QIODevice *to, const QString &title, QPageLayout::Orientation orientation)
{
    auto *pdf = new QPdfWriter(to);
    pdf->setTitle(title);
    pdf->setCreator(programLine());
    pdf->setResolution(1200);
    pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15),
                                   QPageLayout::Millimeter));
    return pdf;
}

// Two columns: a name on the left, its value on the right, kept together.
void pair(paper::Pages &pages, const QString &name, const QString &value, const QFont &font, double nameWidth,
          const QColor &ink = Qt::black)
{
    const double valueWidth = pages.width() - nameWidth;
    // The row is as tall as the taller of its two texts. With a name of 120 units and a value that
    // wraps to 240, h is 240, so the next row starts below both.
    const double h = std::max(paper::Pages::textHeight(name, font, nameWidth),
                              paper::Pages::textHeight(value, font, valueWidth));
    pages.keep(h);
    // textAt leaves pages.y where it is, so both texts start at the same height; the row is
    // stepped over once, after both are drawn.
    pages.textAt(0, nameWidth, name, font);
    pages.textAt(nameWidth, valueWidth, value, font, ink);
    pages.y += h;
}

// The question without its first line, which names the task (the report
// gives each task a heading of its own).
QString questionBody(const QString &question)
{
    // A question of a single line has no heading to drop and is returned whole; otherwise the text
    // starts just after the first newline.
    const qsizetype newline = question.indexOf(QLatin1Char('\n'));
    return newline < 0 ? question : question.mid(newline + 1);
}

// The question as the report asks it: the lab's question without its first
// line (the task's heading) and, for a prediction, without what the window
// tells the student to click.
QString paperQuestion(const Variant &v, const Key &k, Part part)
{
    // A negative index marks a part that is no prediction; the lab's own wording serves for those.
    // From here on the index is 0 or more and picks the entry of v.predictions.
    if (info(part).prediction < 0)
        return questionBody(question(v, k, part));
    const auto n = static_cast<size_t>(info(part).prediction);
    const Prediction &p = v.predictions[n];
    QStringList nodes;
    for (EncoderCircuit::Node node : p.nodes)
        nodes << nodeName(node);
    // The index counts from 0 and the paper from 1, so index 0 prints as prediction 1 of 3.
    return QCoreApplication::translate("LabPaper", "Предсказание %1 из 3: уровни узлов кодера (биты %2) после шага %3: %4.")
        .arg(n + 1)
        .arg(infoText(v.encoderInfo))
        .arg(p.step)
        .arg(nodes.join(QStringLiteral("; ")));
}

// The report on the device's pages; each page's head gives its number of
// `total`.
ReportLayout paintReportPages(QPagedPaintDevice &device, const Work &work, const QDateTime &made, int total)
{
    // On a device that can't be painted the layout goes back as it is here: no pages and no
    // diagrams.
    ReportLayout layout;
    paper::Pages pages(device);
    if (!pages.active())
        return layout;
    const QFont title = paper::font(16, true);
    const QFont heading = paper::font(12, true);
    const QFont body = paper::font(10);
    const QFont bold = paper::font(10, true);
    const QFont small = paper::font(8.5);
    // The width of the name column in paper units, tenths of a point: 1500 is 150 points, a little
    // over 5 cm.
    const double names = 1500;
    const Variant &v = work.variant();
    const Key &k = work.key();

    // Every page names the student, the group and the variant and has its
    // number; a work file changed outside the program says so on every page,
    // one of the first format that it has no seal.
    const QString who = QCoreApplication::translate("LabPaper", "%1, группа %2, вариант %3")
                            .arg(qtText(work.student()), work.group().empty() ? QStringLiteral("—") : qtText(work.group()))
                            .arg(work.variantNumber());
    // The head holds `work` by reference, so the work has to outlive `pages`; the other values are
    // copied. It moves p.y down by what it draws, and a broken seal adds a line, which leaves less
    // room on each page. The counting pass therefore has to draw the same head as the real one.
    pages.setPageHead([&work, who, small, total](paper::Pages &p) {
        QString line = QCoreApplication::translate("LabPaper", "%1 · страница %2 из %3").arg(who).arg(p.page()).arg(total);
        if (work.seal() == Seal::None)
            line += QCoreApplication::translate("LabPaper", " · файл работы без печати");
        p.y += p.textAt(0, p.width(), line, small, QColor(64, 64, 64)) + 20;
        if (work.seal() == Seal::Broken)
            p.y += p.textAt(0, p.width(), changedText(), paper::font(12, true), QColor(192, 0, 0)) + 20;
        p.rule(80);
    });
    pages.paragraph(QCoreApplication::translate("LabPaper", "Отчёт о лабораторной работе «Код Хэмминга (7,4)»"), title, 60);
    pages.paragraph(programLine(), body, 120);
    // The student's record book number or e-mail, when given, beside the name.
    pair(pages, QCoreApplication::translate("LabPaper", "Студент"),
         work.studentId().empty() ? qtText(work.student())
                                  : QStringLiteral("%1 (%2)").arg(qtText(work.student()), qtText(work.studentId())),
         bold, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Группа"), work.group().empty() ? QStringLiteral("—") : qtText(work.group()), body, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Вариант"), QString::number(work.variantNumber()), body, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Работа начата"), timeText(work.started()), body, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Отчёт составлен"), timeText(made), body, names);
    pages.y += 80;
    pair(pages, QCoreApplication::translate("LabPaper", "Баллы"), QCoreApplication::translate("LabPaper", "%1 из %2").arg(work.score()).arg(kPartCount), heading, names);
    pages.y += 60;
    // The summary gives one line a task, with the mark of the whole task in its colour. Tasks
    // count from 0 in the code and from 1 on paper.
    for (int t = 0; t < kTaskCount; ++t) {
        const Mark m = work.mark(static_cast<Task>(t));
        pair(pages, QCoreApplication::translate("LabPaper", "Задание %1").arg(t + 1),
             QStringLiteral("%1 — %2").arg(taskName(static_cast<Task>(t)), markText(m)), body, names, markColour(m));
    }
    pages.y += 100;
    pages.rule(100);

    for (int t = 0; t < kTaskCount; ++t) {
        const auto task = static_cast<Task>(t);
        const Mark taskMark = work.mark(task);
        // Asks for 1200 units, 120 points, before the task's heading, so that the heading isn't
        // left at the foot of a page without its first question.
        pages.keep(1200);
        pages.paragraph(QCoreApplication::translate("LabPaper", "Задание %1. %2 — %3").arg(t + 1).arg(taskName(task), markText(taskMark)),
                        heading, 60, markColour(taskMark));
        // The work's parts are gone through once for each task and the others skipped, so the
        // parts come out grouped by task, and within a task in the order work.parts() gives.
        for (const Part part : work.parts()) {
            if (taskOf(part) != task)
                continue;
            pages.paragraph(paperQuestion(v, k, part), body, 40);
            const std::vector<Try> &tries = work.tries(part);
            const std::vector<int> right = rightAnswer(k, part);
            for (size_t n = 0; n < tries.size(); ++n) {
                // The whole vector is compared, so an answer of several bits is right only when
                // its length and every bit agree with the key.
                const bool isRight = tries[n].value == right;
                pair(pages,
                     triesAllowed(part) > 1 ? QCoreApplication::translate("LabPaper", "Попытка %1 из %2").arg(n + 1).arg(triesAllowed(part))
                                            : QCoreApplication::translate("LabPaper", "Ответ"),
                     QStringLiteral("%1 — %2 (%3)")
                         .arg(valueText(part, tries[n].value),
                              isRight ? QCoreApplication::translate("LabPaper", "верно") : QCoreApplication::translate("LabPaper", "неверно"), timeText(tries[n].time)),
                     body, names, isRight ? markColour(Mark::Right) : markColour(Mark::Wrong));
            }
            // A part without tries still gets an answer row, so the right answer and the mark
            // below it don't seem to belong to the question before.
            if (tries.empty())
                pair(pages, QCoreApplication::translate("LabPaper", "Ответ"), QCoreApplication::translate("LabPaper", "не дан"), body, names, markColour(Mark::NotAnswered));
            // Given away only once earned: answered right or the tries used up.
            pair(pages, QCoreApplication::translate("LabPaper", "Правильный ответ"),
                 work.finished(part) ? valueText(part, right) : QStringLiteral("—"), body, names);
            const Mark m = work.mark(part);
            pair(pages, QCoreApplication::translate("LabPaper", "Оценка"), markText(m), bold, names, markColour(m));
            pages.y += 80;
        }
        pages.y += 60;
    }

    // The diagrams of both words, each as its screen draws it, each once the
    // tasks whose answers it shows are finished: the encoder's shows the check
    // bits and every level predicted, the decoder's the syndrome, main memory
    // and the steps.
    const std::unique_ptr<Circuits> c = runWords(v);
    const double width = pages.width();
    // The picture is scaled to the page's width, so its height on paper follows from its
    // proportions. A picture of 800 by 400 on a page 5000 wide takes 2500, and with 700 for the
    // heading and the caption 3200 are kept. It has to be called before the heading is drawn, or a
    // page break could part the heading from its diagram.
    const auto keepWithDiagram = [&](const timing_diagram::Picture &p) {
        pages.keep(700 + p.size.height() * width / p.size.width());
    };
    // Both tasks of a pair have to be finished: with encoding over but predictions still open, the
    // encoder's diagram would show the levels still being asked for.
    const bool encoderEarned = work.finished(Task::Encoding) && work.finished(Task::Prediction);
    const bool decoderEarned = work.finished(Task::Decoding) && work.finished(Task::WordLength);
    if (encoderEarned) {
        const timing_diagram::Picture encoder = timing_diagram::pictureOf(
            TForm2::kClient, TForm2::rows(), {c->encoder.state().traces, c->encoder.steps()}, kPaperColours);
        keepWithDiagram(encoder);
        pages.paragraph(QCoreApplication::translate("LabPaper", "Временная диаграмма кодера"), heading, 40);
        pages.paragraph(QCoreApplication::translate("LabPaper", "Информационные биты a7 a6 a5 a3 = %1; слово на линии a7 … a1 = %2; шагов: %3.")
                            .arg(infoText(v.encoderInfo), bitsText(k.sentByEncoder))
                            .arg(c->encoder.steps()),
                        body, 60);
        const QRectF atEncoder = pages.diagram(encoder, width);
        // The page is read right after drawing, while it is still the diagram's page. Entries are
        // added only for diagrams drawn: when the decoder's alone is earned, it is the first
        // entry, so an index alone doesn't tell which circuit it is.
        layout.diagrams.push_back({pages.page(), atEncoder});
        pages.y += 200;
    }
    if (decoderEarned) {
        const timing_diagram::Picture decoder = timing_diagram::pictureOf(
            TForm5::kClient, TForm5::rows(), {c->decoder.state().traces, c->decoder.steps()}, kPaperColours);
        keepWithDiagram(decoder);
        pages.paragraph(QCoreApplication::translate("LabPaper", "Временная диаграмма декодера"), heading, 40);
        pages.paragraph(QCoreApplication::translate("LabPaper", "Принято слово a7 … a1 = %1; синдром %2; в основной памяти a7 a6 a5 a3 = %3; "
                                       "шагов: %4.")
                            .arg(bitsText(k.received))
                            .arg(k.syndrome)
                            .arg(valueText(Part::Memory, rightAnswer(k, Part::Memory)))
                            .arg(c->decoder.steps()),
                        body, 60);
        const QRectF atDecoder = pages.diagram(decoder, width);
        layout.diagrams.push_back({pages.page(), atDecoder});
        pages.y += 200;
    }
    // The note explains the step ruler once for both diagrams and is left out when there is none
    // to explain.
    if (encoderEarned || decoderEarned)
        pages.paragraph(QCoreApplication::translate("LabPaper", "Под строками — линейка шагов: деление на каждый шаг, номер на каждом десятом."),
                        small, 120);
    if (!encoderEarned)
        pages.paragraph(QCoreApplication::translate("LabPaper", "Временная диаграмма кодера войдёт в отчёт после заданий 1 и 2."), body, 60);
    if (!decoderEarned)
        pages.paragraph(QCoreApplication::translate("LabPaper", "Временная диаграмма декодера войдёт в отчёт после заданий 3 и 4."), body, 60);
    pages.y += 60;
    pages.rule(80);
    pages.paragraph(QCoreApplication::translate("LabPaper", "Итого: %1 из %2 баллов.").arg(work.score()).arg(kPartCount), heading, 300);
    // The teacher's part of the page.
    pages.paragraph(QCoreApplication::translate("LabPaper", "Оценка: ____________    Проверил: ______________________"), heading);
    // After the last paragraph the current page's number is also the number of pages; the counting
    // pass is run for this value.
    layout.pages = pages.page();
    return layout;
}

} // namespace

// The two passes agree only if they lay out the same content, so the work, the time and the
// device's page layout must not change between them. Anything added to the report belongs in
// paintReportPages, where both passes see it; drawn here on the device alone, it would not be
// counted.
ReportLayout paintReport(QPagedPaintDevice &device, const Work &work, const QDateTime &made)
{
    // The pages are counted first on a copy of the same page size and
    // resolution that goes nowhere, so that every head can say "of M".
    int total = 0;
    {
        QBuffer nowhere;
        nowhere.open(QIODevice::WriteOnly);
        QPdfWriter count(&nowhere);
        count.setResolution(device.logicalDpiY());
        // Taken from the device and not fixed to A4, so the count also holds for a printer set to
        // another paper size or other margins.
        count.setPageLayout(device.pageLayout());
        // Counted with the widest number a head will show.
        total = paintReportPages(count, work, made, 999).pages;
    }
    return paintReportPages(device, work, made, total);
}

QByteArray reportPdf(const Work &work, const QDateTime &made, ReportLayout *layout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, and while the buffer
        // it writes to still exists.
        const std::unique_ptr<QPdfWriter> pdf(newPdf(
            &buffer, QCoreApplication::translate("LabPaper", "Отчёт: %1, вариант %2").arg(qtText(work.student())).arg(work.variantNumber()),
            QPageLayout::Portrait));
        const ReportLayout drawn = paintReport(*pdf, work, made);
        // The layout is optional: a caller who wants the bytes alone passes null, which is the
        // default.
        if (layout)
            *layout = drawn;
    }
    return bytes;
}

// Splits at commas, then each item at its hyphen, with blanks around the numbers allowed. "1-5,9"
// gives 1, 2, 3, 4, 5, 9. The first bad item ends the parse, and nothing of the items before it is
// returned. `problem` may be null and is left untouched on success.
std::optional<std::vector<int>> parseVariants(const QString &text, QString *problem)
{
    auto fail = [&](const QString &why) -> std::optional<std::vector<int>> {
        if (problem)
            *problem = QCoreApplication::translate("LabPaper", "Неверные варианты «%1»: %2").arg(text, why);
        return std::nullopt;
    };
    const QString hint = QCoreApplication::translate("LabPaper", "нужны номера от %1 до %2, например 1-30 или 3,7,12.")
                             .arg(kFirstVariant)
                             .arg(kLastVariant);
    if (text.trimmed().isEmpty())
        return fail(hint);
    std::vector<int> variants;
    for (const QString &item : text.split(QLatin1Char(','))) {
        const QStringList ends = item.trimmed().split(QLatin1Char('-'));
        // "1-2-3" splits into three ends and is refused here. "-5" splits into an empty first end,
        // as does the empty item after the comma in "3,", and both fail the number check below.
        if (ends.size() > 2)
            return fail(hint);
        int first = 0, last = 0;
        bool ok = false;
        first = ends[0].trimmed().toInt(&ok);
        if (!ok || ends[0].trimmed().isEmpty())
            return fail(hint);
        // A single number is treated as a range from itself to itself, so the checks and the loop
        // below serve both forms.
        last = first;
        if (ends.size() == 2) {
            last = ends[1].trimmed().toInt(&ok);
            if (!ok)
                return fail(hint);
        }
        // Both ends are checked before the loop, which bounds how many numbers one item can add.
        if (!isVariant(first) || !isVariant(last))
            return fail(hint);
        if (first > last)
            return fail(QCoreApplication::translate("LabPaper", "диапазон %1-%2 идёт назад, нужно %2-%1.").arg(first).arg(last));
        // A number already in the list is passed over and keeps its first place: "1-3,2,5" gives
        // 1, 2, 3, 5. The list can't grow beyond the number of valid variants, so the linear
        // search stays short.
        for (int n = first; n <= last; ++n)
            if (std::find(variants.begin(), variants.end(), n) == variants.end())
                variants.push_back(n);
    }
    return variants;
}

namespace {

// A prediction as the key writes it: the step, then each node as the lab
// names it with its level after the step, in the order the lab asks them
// ("9:DD14=1,DD1.1=0,DD9=1").
QString predictionField(const Prediction &p, const std::array<int32_t, 3> &levels)
{
    QStringList nodes;
    // Node i and level i belong together, so the levels have to be in the order of the
    // prediction's nodes.
    for (size_t i = 0; i < 3; ++i)
        nodes << QStringLiteral("%1=%2").arg(nodeShortName(p.nodes[i])).arg(levels[i]);
    return QStringLiteral("%1:%2").arg(p.step).arg(nodes.join(QLatin1Char(',')));
}

// Bits as the key writes them: digits without blanks, in the lab's order.
QString digits(const std::vector<int> &bits) { return bitText(bits, ""); }

// A part's right answer as the key writes it.
template <Part part>
QString answerField(const Variant &, const Key &k)
{
    // The part is a template argument because the table holds plain function pointers, which have
    // nowhere to keep it. The unused variant is there to match the signature of KeyColumn::field.
    return digits(rightAnswer(k, part));
}

// Counts from 0 as the arrays do, so the column "prediction_1" uses predictionOf<0>.
template <size_t n>
QString predictionOf(const Variant &v, const Key &k)
{
    return predictionField(v.predictions[n], k.predicted[n]);
}

// The key's columns: the name (data, the same in every language), the task
// it belongs to (0 for the variant), its heading on paper and its field of a
// variant.
struct KeyColumn {
    // Read as Latin-1 by keyColumns, so it has to stay within that set.
    const char *name;
    // Neighbouring columns with the same number form one group under a shared heading. Columns of
    // a task have to stand side by side, or the task's heading would be drawn more than once.
    int task;
    // The source text, only marked for translation here; it is translated when the table is
    // painted, since this table is built before a translator could be in place.
    const char *heading;
    // A plain function, so only lambdas without captures and the templates above fit. It gets the
    // variant and its key and returns the field as text without blanks.
    QString (*field)(const Variant &variant, const Key &key);
};

// The order here is the order of columns in the text and on paper. A new column needs just a row
// here: the names, the fields and the widths follow from the table. Tasks 3 and 5 share some
// headings, while the names differ, so that a reader of the text form can tell them apart.
const KeyColumn kKeyColumns[] = {
    {"variant", 0, QT_TRANSLATE_NOOP("LabPaper", "Вариант"),
     [](const Variant &v, const Key &) { return QString::number(v.number); }},
    {"info", 1, QT_TRANSLATE_NOOP("LabPaper", "Инф. биты a7 a6 a5 a3"),
     [](const Variant &v, const Key &) { return digits(infoBits(v.encoderInfo)); }},
    {"check_bits", 1, QT_TRANSLATE_NOOP("LabPaper", "Пров. биты a4 a2 a1"), answerField<Part::CheckBits>},
    {"code_word", 1, QT_TRANSLATE_NOOP("LabPaper", "Слово кодера a7 … a1"),
     [](const Variant &, const Key &k) { return digits(wordBits(k.sentByEncoder)); }},
    {"prediction_1", 2, QT_TRANSLATE_NOOP("LabPaper", "Предсказание 1"), predictionOf<0>},
    {"prediction_2", 2, QT_TRANSLATE_NOOP("LabPaper", "Предсказание 2"), predictionOf<1>},
    {"prediction_3", 2, QT_TRANSLATE_NOOP("LabPaper", "Предсказание 3"), predictionOf<2>},
    {"received", 3, QT_TRANSLATE_NOOP("LabPaper", "Принято a7 … a1"),
     [](const Variant &, const Key &k) { return digits(wordBits(k.received)); }},
    {"error_position", 3, QT_TRANSLATE_NOOP("LabPaper", "Ошибка в бите"),
     [](const Variant &v, const Key &) { return QString::number(v.errorBit); }},
    {"syndrome", 3, QT_TRANSLATE_NOOP("LabPaper", "Синдром"), answerField<Part::Syndrome>},
    {"memory", 3, QT_TRANSLATE_NOOP("LabPaper", "Память a7 a6 a5 a3"), answerField<Part::Memory>},
    {"decoder_steps", 4, QT_TRANSLATE_NOOP("LabPaper", "Шагов"), answerField<Part::WordLength>},
    {"two_errors_received", 5, QT_TRANSLATE_NOOP("LabPaper", "Принято a7 … a1"),
     [](const Variant &, const Key &k) { return digits(wordBits(k.receivedTwoErrors)); }},
    {"two_errors_syndrome", 5, QT_TRANSLATE_NOOP("LabPaper", "Синдром"), answerField<Part::TwoErrorSyndrome>},
    {"two_errors_memory", 5, QT_TRANSLATE_NOOP("LabPaper", "Память a7 a6 a5 a3"), answerField<Part::TwoErrorMemory>},
};

} // namespace

QStringList keyColumns()
{
    QStringList names;
    for (const KeyColumn &c : kKeyColumns)
        names << QString::fromLatin1(c.name);
    return names;
}

// Every field written as the lab writes it, bits in the lab's order, as
// digits without blanks.
QStringList keyFields(int number)
{
    // The key is worked out once for a variant and shared by all its columns.
    const Variant v = variant(number);
    const Key k = keyOf(v);
    QStringList f;
    for (const KeyColumn &c : kKeyColumns)
        f << c.field(v, k);
    return f;
}

// An empty list gives the header line alone. The variants are written in the order given, repeats
// included; parseVariants is what drops them.
QString keyText(const std::vector<int> &variants)
{
    QString text = keyColumns().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int n : variants)
        text += keyFields(n).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

// Works in stages that depend on each other: the fields as text, the column widths from the text,
// the heights from the widths, then the drawing. A change to a width has to come before any height
// is taken, since text wraps within its column.
void paintKey(QPagedPaintDevice &device, const std::vector<int> &variants, const QDateTime &made)
{
    paper::Pages pages(device);
    if (!pages.active())
        return;
    // The variants as runs: "1–30", "3, 7, 12".
    QStringList runs;
    // j runs on while each number is one more than the last, and i then jumps past the run, so the
    // loop moves on each time. 1, 2, 3, 7 gives "1–3, 7"; 5, 4 isn't a rising run and stays "5,
    // 4".
    for (size_t i = 0; i < variants.size();) {
        size_t j = i;
        while (j + 1 < variants.size() && variants[j + 1] == variants[j] + 1)
            ++j;
        runs << (j == i ? QString::number(variants[i])
                        : QStringLiteral("%1–%2").arg(variants[i]).arg(variants[j]));
        i = j + 1;
    }
    pages.paragraph(QCoreApplication::translate("LabPaper", "Ключ к лабораторной работе «Код Хэмминга (7,4)», %1 %2")
                        .arg(variants.size() == 1 ? QCoreApplication::translate("LabPaper", "вариант") : QCoreApplication::translate("LabPaper", "варианты"),
                             runs.join(QStringLiteral(", "))),
                    paper::font(14, true), 40);
    pages.paragraph(QCoreApplication::translate("LabPaper", "%1; составлен %2. Все ответы получены пошаговым прогоном слов на моделях схем.")
                        .arg(programLine(), timeText(made)),
                    paper::font(9), 60);
    pages.paragraph(QCoreApplication::translate("LabPaper", "Биты — цифрами подряд в порядке заголовка. Предсказание: шаг, затем "
                                                            "узел=уровень после шага в порядке вопроса (DD1.1 — выход 1 DD1, ~DD10 — "
                                                            "инверсный выход DD10). «Ошибка в бите»: номер k бита ak, 0 — без ошибки."),
                    paper::font(9), 60);

    // On paper a prediction may wrap after its commas.
    std::vector<QStringList> rows;
    // The blank put after each comma is what the splits at blanks below find, as well as where the
    // text may wrap. "9:A=1,B=0,C=1" becomes three words; keyFields itself keeps the form without
    // blanks for the text key.
    for (int n : variants) {
        QStringList r = keyFields(n);
        for (QString &field : r)
            field.replace(QLatin1Char(','), QStringLiteral(", "));
        rows.push_back(r);
    }
    const QFont headFont = paper::font(9, true), cellFont = paper::font(9), groupFont = paper::font(10, true);
    const QFontMetricsF cell(cellFont), head(headFont);
    const double pad = 25;
    const size_t count = std::size(kKeyColumns);
    const auto heading = [](size_t c) { return QCoreApplication::translate("LabPaper", kKeyColumns[c].heading); };
    // Each column as wide as its widest field, or the longest word of its
    // heading; where that is wider than the page, the columns whose fields
    // wrap (the predictions) share what is left, each at least as wide as its
    // longest word. What the page has over goes to every column alike.
    std::vector<double> widths(count, 0), least(count, 0);
    // Two widths are gathered for a column: `widths`, at which each field fits on one line, and
    // `least`, at which no single word is broken. Headings count by their words in both, so a long
    // heading wraps and doesn't widen its column.
    for (size_t c = 0; c < count; ++c) {
        for (const QString &word : heading(c).split(QLatin1Char(' ')))
            least[c] = std::max(least[c], head.horizontalAdvance(word));
        widths[c] = least[c];
        for (const QStringList &r : rows) {
            const QString &field = r[static_cast<qsizetype>(c)];
            widths[c] = std::max(widths[c], cell.horizontalAdvance(field));
            for (const QString &word : field.split(QLatin1Char(' ')))
                least[c] = std::max(least[c], cell.horizontalAdvance(word));
        }
        widths[c] += 2 * pad;
        least[c] += 2 * pad;
    }
    // Recorded before the groups are widened: the widening raises `widths` but not `least`, and a
    // column of plain digits would then pass for one that can wrap.
    std::vector<bool> wraps(count);
    for (size_t c = 0; c < count; ++c)
        wraps[c] = least[c] < widths[c];
    // A group's heading fits over its columns, as "Задание N" at least.
    for (size_t c = 0; c < count;) {
        size_t end = c;
        double w = 0;
        while (end < count && kKeyColumns[end].task == kKeyColumns[c].task)
            w += widths[end++];
        // Where the group's columns are too narrow for "Задание N", its last column takes the
        // whole shortfall: columns of 600 under a heading that needs 700 add 100 to the last. The
        // variant's own column, task 0, has no such heading.
        const double needed = kKeyColumns[c].task > 0
                                  ? QFontMetricsF(groupFont).horizontalAdvance(QCoreApplication::translate("LabPaper", "Задание %1").arg(kKeyColumns[c].task)) + 2 * pad
                                  : 0;
        if (w < needed)
            widths[end - 1] += needed - w;
        c = end;
    }
    double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (total > pages.width()) {
        // The fields that wrap take two lines, split where the wider line is
        // the narrowest.
        for (size_t c = 0; c < count; ++c) {
            if (!wraps[c])
                continue;
            // Starts from the longest word, the heading's included, so the narrowed column never
            // breaks a word of either.
            double two = least[c] - 2 * pad;
            for (const QStringList &r : rows) {
                const QStringList words = r[static_cast<qsizetype>(c)].split(QLatin1Char(' '));
                // Starts with the field on one line and tries each cut between words. With words
                // of 300, 200 and 250, blanks aside, cutting after the first gives lines of 300
                // and 450, after the second 500 and 250, so 450 is taken. The column then takes
                // the widest result among its rows.
                double best = cell.horizontalAdvance(words.join(QLatin1Char(' ')));
                for (qsizetype cut = 1; cut < words.size(); ++cut)
                    best = std::min(best, std::max(cell.horizontalAdvance(words.mid(0, cut).join(QLatin1Char(' '))),
                                                   cell.horizontalAdvance(words.mid(cut).join(QLatin1Char(' ')))));
                two = std::max(two, best);
            }
            // One unit over the measured width leaves slack for rounding, so that a line that just
            // fits isn't wrapped again when drawn.
            widths[c] = two + 2 * pad + 1;
        }
        total = std::accumulate(widths.begin(), widths.end(), 0.0);
    }
    // With 15 columns, a page 7000 wide and a table of 6250, each column gets 750 / 15 = 50 more,
    // and the table fills the page's width.
    if (total < pages.width())
        for (double &w : widths)
            w += (pages.width() - total) / static_cast<double>(count);
    const double tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    double headHeight = 0;
    for (size_t c = 0; c < count; ++c)
        headHeight = std::max(headHeight, paper::Pages::textHeight(heading(c), headFont, widths[c] - 2 * pad));
    headHeight += 2 * pad;
    const double groupHeight = QFontMetricsF(groupFont).height() + 2 * pad;
    // Used for the page break and again for the drawing, so the height checked is the height
    // drawn. The 30 units are air around the tallest cell.
    const auto rowHeightOf = [&](const QStringList &texts) {
        double h = 0;
        for (size_t c = 0; c < count; ++c)
            h = std::max(h, paper::Pages::textHeight(texts[static_cast<qsizetype>(c)], cellFont, widths[c] - 2 * pad));
        return h + 30;
    };
    // The table is drawn with the painter itself, which knows nothing of pages.y, so the heading
    // and each row have to move pages.y on by hand.
    QPainter &p = pages.painter();
    const QPen thin(Qt::black, 3), thick(Qt::black, 8);
    // The heading: the tasks over their columns, then the columns' names.
    const auto drawHeading = [&] {
        double x = 0;
        for (size_t c = 0; c < count;) {
            size_t end = c;
            double w = 0;
            while (end < count && kKeyColumns[end].task == kKeyColumns[c].task)
                w += widths[end++];
            const int task = kKeyColumns[c].task;
            if (task > 0) {
                p.setFont(groupFont);
                p.setPen(Qt::black);
                QString label = QCoreApplication::translate("LabPaper", "Задание %1. %2").arg(task).arg(taskName(static_cast<Task>(task - 1)));
                // The task's full name is shown where it fits over its columns, and the bare
                // number where it doesn't.
                if (QFontMetricsF(groupFont).horizontalAdvance(label) > w - 2 * pad)
                    label = QCoreApplication::translate("LabPaper", "Задание %1").arg(task);
                p.drawText(QRectF(x + pad, pages.y, w - 2 * pad, groupHeight), Qt::AlignVCenter | Qt::AlignLeft, label);
                p.setPen(thin);
                p.drawLine(QPointF(x, pages.y + groupHeight), QPointF(x + w, pages.y + groupHeight));
            }
            p.setPen(thick);
            // The thick line between groups runs through both heading rows. The first group has
            // none, as it starts at the table's left edge.
            if (c > 0)
                p.drawLine(QPointF(x, pages.y), QPointF(x, pages.y + groupHeight + headHeight));
            x += w;
            c = end;
        }
        pages.y += groupHeight;
        x = 0;
        p.setFont(headFont);
        p.setPen(Qt::black);
        for (size_t c = 0; c < count; ++c) {
            // Aligned to the bottom, so that short headings stand right above their columns beside
            // headings that wrap.
            p.drawText(QRectF(x + pad, pages.y + pad, widths[c] - 2 * pad, headHeight - 2 * pad), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignBottom,
                       QCoreApplication::translate("LabPaper", kKeyColumns[c].heading));
            x += widths[c];
        }
        pages.y += headHeight;
        p.setPen(thick);
        p.drawLine(QPointF(0, pages.y), QPointF(tableWidth, pages.y));
    };
    const auto drawRow = [&](const QStringList &texts, bool shaded) {
        const double rowHeight = rowHeightOf(texts);
        // The shade is filled before the text and the lines, which it would otherwise cover.
        if (shaded)
            p.fillRect(QRectF(0, pages.y, tableWidth, rowHeight), QColor(235, 235, 235));
        p.setFont(cellFont);
        p.setPen(Qt::black);
        double x = 0;
        for (size_t c = 0; c < count; ++c) {
            // The thick line goes on down the rows where the task changes. The pen also colours
            // the text, so it is set back before the next cell is drawn.
            if (c > 0 && kKeyColumns[c].task != kKeyColumns[c - 1].task) {
                p.setPen(thick);
                p.drawLine(QPointF(x, pages.y), QPointF(x, pages.y + rowHeight));
                p.setPen(Qt::black);
            }
            p.drawText(QRectF(x + pad, pages.y, widths[c] - 2 * pad, rowHeight), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                       texts[static_cast<qsizetype>(c)]);
            x += widths[c];
        }
        p.setPen(thin);
        p.drawLine(QPointF(0, pages.y + rowHeight), QPointF(tableWidth, pages.y + rowHeight));
        pages.y += rowHeight;
    };
    // The heading and the first row are kept together, so that a page doesn't end with a heading
    // and no rows under it; with no variants the heading's height alone counts.
    pages.keep(groupHeight + headHeight + (rows.empty() ? 0 : rowHeightOf(rows.front())));
    drawHeading();
    for (size_t r = 0; r < rows.size(); ++r) {
        // Checked before the row is drawn, so a row isn't split across pages; the heading is
        // repeated on the new page. The shading follows the row's index and carries on over the
        // break.
        if (pages.y + rowHeightOf(rows[r]) > pages.height()) {
            pages.newPage();
            drawHeading();
        }
        drawRow(rows[r], r % 2 == 1);
    }
}

QByteArray keyPdf(const std::vector<int> &variants, const QDateTime &made)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // As in reportPdf, the block ends the writer before the bytes are returned. The key lies
        // across the page to give its many columns more width.
        const std::unique_ptr<QPdfWriter> pdf(
            newPdf(&buffer, QCoreApplication::translate("LabPaper", "Ключ к лабораторной работе"), QPageLayout::Landscape));
        paintKey(*pdf, variants, made);
    }
    return bytes;
}

// The checks run from the plainest cause to the least certain, so that the message names a folder
// given as the file, or a missing folder, before any write is tried.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    const auto failed = [&](const QString &why) {
        return QCoreApplication::translate("LabPaper", "Не удаётся записать файл «%1»: %2.").arg(shown, why);
    };
    if (info.isDir())
        return failed(QCoreApplication::translate("LabPaper", "это папка"));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return failed(QCoreApplication::translate("LabPaper", "папки «%1» нет").arg(QDir::toNativeSeparators(folder.filePath())));
    // Said only where a regular file is already there, since only then is there an old one to have
    // been kept. The device branch below leaves it out.
    const QString kept = info.isFile() ? QCoreApplication::translate("LabPaper", " Прежний файл не изменён.") : QString();
    const QString full = failed(QCoreApplication::translate("LabPaper", "запись прервалась, возможно, на диске нет места"));
    // Unbuffered, so that the one write's length tells whether all of it
    // reached the disk.
    if (info.exists() && !info.isFile()) {
        // A device or a pipe is written straight: there is nothing to put in
        // its place.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failed(QCoreApplication::translate("LabPaper", "его нельзя открыть для записи"));
        // A short write or a failed flush both count as an interrupted write. What a device has
        // already taken can't be called back.
        if (device.write(bytes) != bytes.size() || !device.flush())
            return full;
        return {};
    }
    // QSaveFile writes to a temporary file in the same folder and renames it over the target in
    // commit(), so until then the old file keeps its contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(QCoreApplication::translate("LabPaper", "в эту папку нельзя записывать")) + kept;
    // Cancelling makes commit() return false and drop the temporary file, so a short write ends in
    // the same message as a failed commit. Empty bytes are treated as a failure too and don't
    // replace the old file with an empty one.
    if (bytes.isEmpty() || file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        return full + kept;
    return {};
}

} // namespace lab
