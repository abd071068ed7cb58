#include "lab/lab_paper.h"
#include "lab/lab_work.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

lab::Time at(int minute) { return lab::timeOf(QDateTime(QDate(2026, 12, 15), QTime(10, minute), Qt::UTC)); }

// A whole lab, every answer given (the predictions and main memory wrong
// once or twice, so that every kind of line is on the paper).
lab::Work wholeLab()
{
    lab::Work w("Иванова Мария Петровна", "ТМ-21", 7, at(0));
    int minute = 1;
    while (const std::optional<lab::Part> part = w.current()) {
        std::vector<int> value = lab::rightAnswer(w.key(), *part);
        if (*part == lab::Part::Memory || *part == lab::Part::Prediction2)
            value[0] ^= 1;
        w.answer(*part, value, at(minute++));
    }
    return w;
}

// The report of a whole lab, from the call to the closed file: the work's
// key and both words stepped, the pages drawn, the PDF written in place.
void BM_ReportPdfOfAWholeLab(benchmark::State &state)
{
    const lab::Work work = wholeLab();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const QString failure = lab::writeWhole(path, lab::reportPdf(work, lab::qtTime(at(59))));
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
}
BENCHMARK(BM_ReportPdfOfAWholeLab)->Unit(benchmark::kMillisecond);

std::vector<int> all99()
{
    std::vector<int> v;
    for (int n = lab::kFirstVariant; n <= lab::kLastVariant; ++n)
        v.push_back(n);
    return v;
}

// The answer key of 99 variants, every answer stepped on the models, as a
// PDF table written to its file.
void BM_AnswerKeyPdf99(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("key.pdf"));
    const std::vector<int> variants = all99();
    for (auto _ : state) {
        const QString failure = lab::writeWhole(path, lab::keyPdf(variants, lab::qtTime(at(59))));
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
}
BENCHMARK(BM_AnswerKeyPdf99)->Unit(benchmark::kMillisecond);

// The same key as text, as standard output gets it.
void BM_AnswerKeyText99(benchmark::State &state)
{
    const std::vector<int> variants = all99();
    for (auto _ : state)
        benchmark::DoNotOptimize(lab::keyText(variants));
}
BENCHMARK(BM_AnswerKeyText99)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Paper needs the fonts of a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
