#include "lab/class_results.h"
#include "lab/lab_paper.h"
#include "lab/lab_work.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

lab::Time at(int minute) { return lab::timeOf(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).addSecs(60 * minute)); }

// A class of 300 work files, as a teacher collects them from three streams:
// every variant, some works whole, some half done, some answers wrong.
class ClassFolder {
public:
    ClassFolder()
    {
        for (int n = 0; n < 300; ++n) {
            lab::Work w(QStringLiteral("Студент %1").arg(n).toStdString(), QStringLiteral("ТМ-%1").arg(21 + n % 10).toStdString(),
                        1 + n % 99, at(0));
            int minute = 1;
            const int parts = n % 4 == 0 ? 4 : lab::kPartCount;
            while (const std::optional<lab::Part> part = w.current()) {
                if (static_cast<int>(*part) >= parts)
                    break;
                std::vector<int> value = lab::rightAnswer(w.key(), *part);
                if ((n + static_cast<int>(*part)) % 5 == 0)
                    value[0] ^= 1;
                w.answer(*part, value, at(minute++ + n));
            }
            QString problem;
            lab::save(w, QDir(dir.path()).filePath(QStringLiteral("work-%1.json").arg(n)), &problem);
        }
    }
    QString path() const { return dir.path(); }
    QString file(const QString &name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};

// From the folder to the written CSV: every file read and marked afresh,
// the statuses settled, the table written in place.
void BM_Class300ToCsv(benchmark::State &state)
{
    const ClassFolder folder;
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("class.csv"));
    for (auto _ : state) {
        lab::classes::Gathered found = lab::classes::gather({folder.path()}, false);
        lab::classes::settle(found.rows);
        const QString failure = lab::writeWhole(path, lab::classes::classCsv(found.rows));
        if (!failure.isEmpty() || found.rows.size() != 300)
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_Class300ToCsv)->Unit(benchmark::kMillisecond);

// The same class to the written PDF: the table over several pages, the
// distribution and the tasks' shares.
void BM_Class300ToPdf(benchmark::State &state)
{
    const ClassFolder folder;
    QTemporaryDir out;
    const QString path = QDir(out.path()).filePath(QStringLiteral("class.pdf"));
    for (auto _ : state) {
        lab::classes::Gathered found = lab::classes::gather({folder.path()}, false);
        lab::classes::settle(found.rows);
        const QString failure = lab::writeWhole(path, lab::classes::classPdf(found.rows, lab::qtTime(at(0))));
        if (!failure.isEmpty() || found.rows.size() != 300)
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_Class300ToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
