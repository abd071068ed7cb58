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
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <numeric>

namespace lab {

namespace {

QString programLine()
{
    return QCoreApplication::translate("LabPaper", "%1, версия %2")
        .arg(QCoreApplication::translate("LabPaper", "Кодер и декодер кода Хэмминга"),
             QLatin1String(programVersion::number));
}

// A moment as the language writes dates: "16.12.2026 14:05:09" in Russian,
// "16 December 2026, 14:05:09" in English (the format is translated).
QString timeText(const QDateTime &t)
{
    return QLocale::c().toString(t.toLocalTime(), QCoreApplication::translate("LabPaper", "dd.MM.yyyy HH:mm:ss"));
}

// The colours of the screens: the diagram on paper looks as on the screen.
const timing_diagram::Colours kScreenColours{kDesktopFace, Qt::black, kDesktopFace};

// The circuits stepped through the variant's words, as the lab hands them
// to the student and the student runs them.
struct Circuits {
    EncoderCircuit encoder;
    WordSetup words;
    DecoderCircuit decoder{words};
};

std::unique_ptr<Circuits> runWords(const Variant &v)
{
    auto c = std::make_unique<Circuits>();
    setUpEncoder(c->encoder, v);
    c->encoder.automaticRun();
    c->decoder.holdWord({v.decoderSent(), v.decoderError()});
    c->decoder.presetForDecoderChoice();
    c->decoder.automaticRun();
    return c;
}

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
    const double h = std::max(paper::Pages::textHeight(name, font, nameWidth),
                              paper::Pages::textHeight(value, font, valueWidth));
    pages.keep(h);
    pages.textAt(0, nameWidth, name, font);
    pages.textAt(nameWidth, valueWidth, value, font, ink);
    pages.y += h;
}

// The question without its first line, which names the task (the report
// gives each task a heading of its own).
QString questionBody(const QString &question)
{
    const qsizetype newline = question.indexOf(QLatin1Char('\n'));
    return newline < 0 ? question : question.mid(newline + 1);
}

} // namespace

ReportLayout paintReport(QPagedPaintDevice &device, const Work &work, const QDateTime &made)
{
    ReportLayout layout;
    paper::Pages pages(device);
    if (!pages.active())
        return layout;
    const QFont title = paper::font(16, true);
    const QFont heading = paper::font(12, true);
    const QFont body = paper::font(10);
    const QFont bold = paper::font(10, true);
    const QFont small = paper::font(8.5);
    const double names = 1500;
    const Variant &v = work.variant();
    const Key &k = work.key();

    pages.paragraph(QCoreApplication::translate("LabPaper", "Отчёт о лабораторной работе «Код Хэмминга (7,4)»"), title, 60);
    pages.paragraph(programLine(), body, 120);
    pair(pages, QCoreApplication::translate("LabPaper", "Студент"), work.student(), bold, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Группа"), work.group().isEmpty() ? QStringLiteral("—") : work.group(), body, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Вариант"), QString::number(work.variantNumber()), body, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Работа начата"), timeText(work.started()), body, names);
    pair(pages, QCoreApplication::translate("LabPaper", "Отчёт составлен"), timeText(made), body, names);
    pages.y += 80;
    pair(pages, QCoreApplication::translate("LabPaper", "Баллы"), QCoreApplication::translate("LabPaper", "%1 из %2").arg(work.score()).arg(kPartCount), heading, names);
    pages.y += 60;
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
        pages.keep(1200);
        pages.paragraph(QCoreApplication::translate("LabPaper", "Задание %1. %2 — %3").arg(t + 1).arg(taskName(task), markText(taskMark)),
                        heading, 60, markColour(taskMark));
        for (int i = 0; i < kPartCount; ++i) {
            const auto part = static_cast<Part>(i);
            if (taskOf(part) != task)
                continue;
            pages.paragraph(questionBody(question(v, k, part)), body, 40);
            const std::vector<Try> &tries = work.tries(part);
            const std::vector<int> right = rightAnswer(k, part);
            for (size_t n = 0; n < tries.size(); ++n) {
                const bool isRight = tries[n].value == right;
                pair(pages,
                     triesAllowed(part) > 1 ? QCoreApplication::translate("LabPaper", "Попытка %1 из %2").arg(n + 1).arg(triesAllowed(part))
                                            : QCoreApplication::translate("LabPaper", "Ответ"),
                     QStringLiteral("%1 — %2 (%3)")
                         .arg(valueText(part, tries[n].value),
                              isRight ? QCoreApplication::translate("LabPaper", "верно") : QCoreApplication::translate("LabPaper", "неверно"), timeText(tries[n].time)),
                     body, names, isRight ? markColour(Mark::Right) : markColour(Mark::Wrong));
            }
            if (tries.empty())
                pair(pages, QCoreApplication::translate("LabPaper", "Ответ"), QCoreApplication::translate("LabPaper", "не дан"), body, names, markColour(Mark::NotAnswered));
            pair(pages, QCoreApplication::translate("LabPaper", "Правильный ответ"), valueText(part, right), body, names);
            const Mark m = work.mark(part);
            pair(pages, QCoreApplication::translate("LabPaper", "Оценка"), markText(m), bold, names, markColour(m));
            pages.y += 80;
        }
        pages.y += 60;
    }

    // The diagrams of both words, each as its screen draws it.
    const std::unique_ptr<Circuits> c = runWords(v);
    const timing_diagram::Picture encoder = timing_diagram::pictureOf(
        TForm2::kClient, TForm2::rows(), {c->encoder.state().traces, c->encoder.steps()}, kScreenColours);
    const timing_diagram::Picture decoder = timing_diagram::pictureOf(
        TForm5::kClient, TForm5::rows(), {c->decoder.state().traces, c->decoder.steps()}, kScreenColours);
    const double width = pages.width();
    const auto keepWithDiagram = [&](const timing_diagram::Picture &p) {
        pages.keep(700 + p.size.height() * width / p.size.width());
    };
    keepWithDiagram(encoder);
    pages.paragraph(QCoreApplication::translate("LabPaper", "Временная диаграмма кодера"), heading, 40);
    pages.paragraph(QCoreApplication::translate("LabPaper", "Информационные биты a7 a6 a5 a3 = %1; слово на линии a7 … a1 = %2; шагов: %3.")
                        .arg(infoText(v.encoderInfo), bitsText(k.sentByEncoder))
                        .arg(c->encoder.steps()),
                    body, 60);
    const QRectF atEncoder = pages.diagram(encoder, width);
    layout.diagrams.push_back({pages.page(), atEncoder});
    pages.y += 200;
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
    pages.paragraph(QCoreApplication::translate("LabPaper", "Под строками — линейка шагов: деление на каждый шаг, номер на каждом десятом."),
                    small, 120);
    pages.rule(80);
    pages.paragraph(QCoreApplication::translate("LabPaper", "Итого: %1 из %2 баллов.").arg(work.score()).arg(kPartCount), heading);
    layout.pages = pages.page();
    return layout;
}

QByteArray reportPdf(const Work &work, const QDateTime &made, ReportLayout *layout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const std::unique_ptr<QPdfWriter> pdf(newPdf(
            &buffer, QCoreApplication::translate("LabPaper", "Отчёт: %1, вариант %2").arg(work.student()).arg(work.variantNumber()),
            QPageLayout::Portrait));
        const ReportLayout drawn = paintReport(*pdf, work, made);
        if (layout)
            *layout = drawn;
    }
    return bytes;
}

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
        if (ends.size() > 2)
            return fail(hint);
        int first = 0, last = 0;
        bool ok = false;
        first = ends[0].trimmed().toInt(&ok);
        if (!ok || ends[0].trimmed().isEmpty())
            return fail(hint);
        last = first;
        if (ends.size() == 2) {
            last = ends[1].trimmed().toInt(&ok);
            if (!ok)
                return fail(hint);
        }
        if (!isVariant(first) || !isVariant(last))
            return fail(hint);
        if (first > last)
            return fail(QCoreApplication::translate("LabPaper", "диапазон %1-%2 идёт назад, нужно %2-%1.").arg(first).arg(last));
        for (int n = first; n <= last; ++n)
            if (std::find(variants.begin(), variants.end(), n) == variants.end())
                variants.push_back(n);
    }
    return variants;
}

QStringList keyColumns()
{
    return {QStringLiteral("variant"),      QStringLiteral("info"),          QStringLiteral("code_word"),
            QStringLiteral("received"),     QStringLiteral("error_position"), QStringLiteral("syndrome"),
            QStringLiteral("memory"),       QStringLiteral("decoder_steps"), QStringLiteral("prediction_1"),
            QStringLiteral("prediction_2"), QStringLiteral("prediction_3"),  QStringLiteral("two_errors_received"),
            QStringLiteral("two_errors_memory"), QStringLiteral("two_errors_memory_is_sent")};
}

namespace {

QString digits(const hamming::Word &w)
{
    QString s;
    for (int p = 1; p <= 7; ++p)
        s += QString::number(w[static_cast<size_t>(p)]);
    return s;
}

// Main memory a7 a6 a5 a3 written a3 a5 a6 a7, as the key writes bits.
QString memoryDigits(const std::array<int32_t, 4> &m)
{
    return QStringLiteral("%1%2%3%4").arg(m[3]).arg(m[2]).arg(m[1]).arg(m[0]);
}

} // namespace

QStringList keyFields(int number)
{
    const Variant v = variant(number);
    const Key k = keyOf(v);
    QStringList f;
    f << QString::number(number);
    f << QStringLiteral("%1%2%3%4").arg(v.encoderInfo & 1).arg(v.encoderInfo >> 1 & 1).arg(v.encoderInfo >> 2 & 1).arg(v.encoderInfo >> 3 & 1);
    f << digits(k.sentByEncoder) << digits(k.received) << QString::number(v.errorBit) << QString::number(k.syndrome)
      << memoryDigits(k.memory) << QString::number(k.decoderSteps);
    for (size_t p = 0; p < 3; ++p)
        f << QStringLiteral("%1:%2%3%4")
                 .arg(v.predictions[p].step)
                 .arg(k.predicted[p][0])
                 .arg(k.predicted[p][1])
                 .arg(k.predicted[p][2]);
    f << digits(k.receivedTwoErrors) << memoryDigits(k.twoErrorMemory) << QString::number(k.twoErrorMemoryIsSent ? 1 : 0);
    return f;
}

QString keyText(const std::vector<int> &variants)
{
    QString text = keyColumns().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int n : variants)
        text += keyFields(n).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

void paintKey(QPagedPaintDevice &device, const std::vector<int> &variants, const QDateTime &made)
{
    paper::Pages pages(device);
    if (!pages.active())
        return;
    // The variants as runs: "1–30", "3, 7, 12".
    QStringList runs;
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
    pages.paragraph(QCoreApplication::translate("LabPaper", "info — информационные биты a3 a5 a6 a7 (задание 1); code_word — слово кодера a7 … a1; "
                        "received — слово, принятое декодером, a7 … a1; error_position — номер искажённого бита (0 — "
                        "без ошибки); syndrome — синдром DD3 DD2 DD1 числом; memory — основная память a3 a5 a6 a7 "
                        "после слова; decoder_steps — шагов декодера; prediction_N — шаг:уровни трёх узлов после "
                        "него, в порядке вопроса; two_errors_* — слово с двумя ошибками, память a3 a5 a6 a7 и "
                        "совпадает ли она с переданными битами (1 — да)."),
                    paper::font(8.5), 100);

    const QStringList columns = keyColumns();
    std::vector<QStringList> rows;
    for (int n : variants)
        rows.push_back(keyFields(n));
    // Each column as wide as its widest text, the size chosen so the table
    // spans the page at most.
    const double pad = 50;
    double points = 9;
    std::vector<double> widths;
    for (;; points -= 0.25) {
        const QFontMetricsF header(paper::font(points, true)), cell(paper::font(points));
        widths.assign(static_cast<size_t>(columns.size()), 0);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            double w = header.horizontalAdvance(columns[c]);
            for (const QStringList &r : rows)
                w = std::max(w, cell.horizontalAdvance(r[c]));
            widths[static_cast<size_t>(c)] = w + 2 * pad;
        }
        double total = 0;
        for (double w : widths)
            total += w;
        if (total <= pages.width() || points <= 5)
            break;
    }
    const QFont headerFont = paper::font(points, true), cellFont = paper::font(points);
    const double rowHeight = QFontMetricsF(cellFont).height() + 40;
    QPainter &p = pages.painter();
    const auto drawRow = [&](const QStringList &texts, const QFont &font, bool shaded) {
        double x = 0;
        if (shaded)
            p.fillRect(QRectF(0, pages.y, std::accumulate(widths.begin(), widths.end(), 0.0), rowHeight),
                       QColor(235, 235, 235));
        p.setFont(font);
        p.setPen(Qt::black);
        for (qsizetype c = 0; c < texts.size(); ++c) {
            const double w = widths[static_cast<size_t>(c)];
            p.drawText(QRectF(x + pad, pages.y, w - 2 * pad, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, texts[c]);
            x += w;
        }
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(0, pages.y + rowHeight), QPointF(x, pages.y + rowHeight));
        pages.y += rowHeight;
    };
    drawRow(columns, headerFont, false);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (pages.y + rowHeight > pages.height()) {
            pages.newPage();
            drawRow(columns, headerFont, false);
        }
        drawRow(rows[r], cellFont, r % 2 == 1);
    }
}

QByteArray keyPdf(const std::vector<int> &variants, const QDateTime &made)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const std::unique_ptr<QPdfWriter> pdf(
            newPdf(&buffer, QCoreApplication::translate("LabPaper", "Ключ к лабораторной работе"), QPageLayout::Landscape));
        paintKey(*pdf, variants, made);
    }
    return bytes;
}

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
        if (device.write(bytes) != bytes.size() || !device.flush())
            return full;
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(QCoreApplication::translate("LabPaper", "в эту папку нельзя записывать")) + kept;
    if (bytes.isEmpty() || file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        return full + kept;
    return {};
}

} // namespace lab
