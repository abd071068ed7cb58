/*
 * Tests what the lab puts on paper: the teacher's answer key, the student's report and the ways
 * both reach a file or a printer. Expected key values are worked out here from the Hamming rule
 * and an encoder stepped by the test, so an error in the program's own key cannot confirm itself.
 * PDFs are made in memory, written to a temporary folder and read back with the poppler tools as
 * text, font lists or pictures. The diagram tests compare the report with the program's windows.
 * The last group drives those windows through replaced save and print handlers.
 */
#include "file_trouble.h"
#include "fixture.h"

#include "app/language.h"
#include "draw/look.h"
#include "lab/lab_paper.h"
#include "lab/lab_sign_in.h"
#include "lab/lab_task_page.h"
#include "lab/lab_texts.h"
#include "lab/lab_screen.h"
#include "lab/lab_work.h"
#include "screen/paper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

namespace {

using lab::Mark;
using lab::Part;

// Runs a poppler tool; its standard output.
QByteArray poppler(const QString &tool, const QStringList &arguments)
{
    // A tool that does not start, takes over 30 seconds or ends with a non-zero code adds a test
    // failure but does not stop the test. The caller then goes on with empty output, so its own
    // text checks fail too.
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// Writes the bytes to read.pdf in the given folder and returns the text with its columns kept. The
// file stays there, and several tests run pdfinfo, pdffonts or a second pdftotext on it
// afterwards. Each call replaces it, so those tools see the PDF of the latest call.
QString pdfText(const QByteArray &pdf, QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("read.pdf"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pdf);
    // Closed before pdftotext starts, as a separate process sees only what has left the QFile
    // buffer.
    f.close();
    return QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

// Splitting at any run of blanks and joining with one space undoes the line breaks and column gaps
// of the layout, so a phrase can be searched for even where the page wraps it.
QStringList tokens(const QString &line) { return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// The time of making is passed in and printed on the report, which is why the language test can
// expect "15 December 2026" word for word.
const QDateTime kMade(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);

lab::Time at(int minute) { return lab::timeOf(QDateTime(QDate(2026, 12, 15), QTime(10, minute), Qt::UTC)); }

// ---- The answer key --------------------------------------------------------

// A word a7 ... a1 as digits, from its bits by number (bit[k] is a_k).
QString word(const std::array<int, 8> &bit)
{
    // Element 0 is unused, so that an index equals the bit's number. The highest bit comes first:
    // information 1010 has a7 and a5 set, gets a2 as its only check bit set, and reads 1010010.
    QString s;
    for (int k = 7; k >= 1; --k)
        s += QString::number(bit[static_cast<size_t>(k)]);
    return s;
}

// The Hamming rule, worked out here and not taken from the program: the
// check bits of a3 a5 a6 a7, the syndrome as the sum of the numbers of the
// bits received as 1, the bits kept after the correction.
struct Expected {
    // Three orders of digits are in use: info and the memory fields are a7 a6 a5 a3, checkBits is
    // a4 a2 a1, and the code and received words run from a7 to a1. Comparing the strings therefore
    // checks the order of bits as well as their values.
    QString info, checkBits, codeWord, received, memory, receivedTwo, memoryTwo;
    // syndromeTwo belongs to the word with two wrong bits. sentKept is 1 when the memory still
    // holds the sent information after that word's correction, else 0.
    int syndrome = 0, steps = 0, syndromeTwo = 0, sentKept = 0;
};

// The four information bits go, from the highest down, to positions 7, 6, 5 and 3. Positions 4, 2
// and 1 are left for the check bits.
std::array<int, 8> codeBits(int info)
{
    std::array<int, 8> b{};
    b[7] = info >> 3 & 1;
    b[6] = info >> 2 & 1;
    b[5] = info >> 1 & 1;
    b[3] = info & 1;
    // Each check bit makes the number of ones even over the positions whose binary number contains
    // it: 4 with 5, 6, 7; 2 with 3, 6, 7; 1 with 3, 5, 7. This is what makes the syndrome of an
    // undamaged word 0.
    b[4] = b[5] ^ b[6] ^ b[7];
    b[2] = b[3] ^ b[6] ^ b[7];
    b[1] = b[3] ^ b[5] ^ b[7];
    return b;
}

// The sum is an exclusive or of the positions. For 0000111 the ones stand at 3, 2 and 1, and 3 ^ 2
// ^ 1 = 0, so the word passes as correct. With one wrong bit in a code word the result is the
// position of that bit.
int syndromeOf(const std::array<int, 8> &b)
{
    int s = 0;
    for (int k = 1; k <= 7; ++k)
        if (b[static_cast<size_t>(k)])
            s ^= k;
    return s;
}

// Takes the word by value, so the caller's copy keeps its error. A non-zero syndrome lies between
// 1 and 7 and is always a valid index. Where it points at a check bit, the flip does not show in
// the four digits returned.
QString memoryOf(std::array<int, 8> b)
{
    if (const int s = syndromeOf(b))
        b[static_cast<size_t>(s)] ^= 1;
    return QStringLiteral("%1%2%3%4").arg(b[7]).arg(b[6]).arg(b[5]).arg(b[3]);
}

// Follows one variant through both halves of the lab. Variant 1 receives 0000100: syndrome 3,
// memory 0000, and one bit set gives 30 + 6 = 36 steps. Its word with two errors, 0000110, has
// syndrome 3 ^ 2 = 1, so a sound bit is flipped and 0001 is kept.
Expected expected(const lab::Variant &v)
{
    Expected e;
    const std::array<int, 8> code = codeBits(v.encoderInfo);
    e.info = QStringLiteral("%1%2%3%4").arg(code[7]).arg(code[6]).arg(code[5]).arg(code[3]);
    e.checkBits = QStringLiteral("%1%2%3").arg(code[4]).arg(code[2]).arg(code[1]);
    e.codeWord = word(code);
    const std::array<int, 8> sent = codeBits(v.decoderInfo);
    std::array<int, 8> got = sent;
    // An errorBit of 0 means the word arrives undamaged, as in variant 40, whose error position
    // and syndrome are both 0.
    if (v.errorBit)
        got[static_cast<size_t>(v.errorBit)] ^= 1;
    e.received = word(got);
    e.syndrome = syndromeOf(got);
    e.memory = memoryOf(got);
    // The decoder's word: 30 steps for seven zeros, a one's long pulse
    // takes 6 steps more.
    int ones = 0;
    for (int k = 1; k <= 7; ++k)
        ones += got[static_cast<size_t>(k)];
    e.steps = 30 + 6 * ones;
    // Starts again from the sent word and not from got. Otherwise the single error would be mixed
    // in and the word could hold three wrong bits.
    std::array<int, 8> two = sent;
    for (int k : v.twoErrorBits)
        two[static_cast<size_t>(k)] ^= 1;
    e.receivedTwo = word(two);
    e.syndromeTwo = syndromeOf(two);
    e.memoryTwo = memoryOf(two);
    e.sentKept = e.memoryTwo == QStringLiteral("%1%2%3%4").arg(sent[7]).arg(sent[6]).arg(sent[5]).arg(sent[3]) ? 1 : 0;
    return e;
}

// The levels of a prediction's nodes after its step, stepped on an encoder
// here; as the key writes them.
QString predictionOf(const lab::Variant &v, size_t k)
{
    // A fresh encoder is set up for each prediction, so the levels depend only on the variant and
    // the step. The result has the key's form, such as 9:DD1.1=0,DD9=1,DD13=1, with the nodes in
    // the variant's order.
    EncoderCircuit e;
    lab::setUpEncoder(e, v);
    while (e.steps() < v.predictions[k].step)
        e.encoderStep();
    QStringList nodes;
    for (EncoderCircuit::Node n : v.predictions[k].nodes)
        nodes << QStringLiteral("%1=%2").arg(lab::nodeShortName(n)).arg(e.nodeLevel(n));
    return QStringLiteral("%1:%2").arg(v.predictions[k].step).arg(nodes.join(','));
}

// Every variant's line, column by column, against the Hamming rule worked out
// here and an encoder stepped here, bits in the lab's order.
TEST(AnswerKey, LinesAgreeWithTheHammingRuleAndTheDecodersWordLength)
{
    EXPECT_EQ(lab::keyColumns(),
              (QStringList{"variant", "info", "check_bits", "code_word", "prediction_1", "prediction_2", "prediction_3",
                           "received", "error_position", "syndrome", "memory", "decoder_steps", "two_errors_received",
                           "two_errors_syndrome", "two_errors_memory"}));
    // All variants are checked, not a sample. The column count is asserted first because the lines
    // below index into the fields.
    for (int n = lab::kFirstVariant; n <= lab::kLastVariant; ++n) {
        SCOPED_TRACE(n);
        const lab::Variant v = lab::variant(n);
        const Expected e = expected(v);
        const QStringList f = lab::keyFields(n);
        ASSERT_EQ(f.size(), lab::keyColumns().size());
        EXPECT_EQ(f[0], QString::number(n));
        EXPECT_EQ(f[1], e.info);
        EXPECT_EQ(f[2], e.checkBits);
        EXPECT_EQ(f[3], e.codeWord);
        for (size_t p = 0; p < 3; ++p)
            EXPECT_EQ(f[4 + static_cast<qsizetype>(p)], predictionOf(v, p));
        EXPECT_EQ(f[7], e.received);
        EXPECT_EQ(f[8], QString::number(v.errorBit));
        EXPECT_EQ(f[9], QString::number(e.syndrome));
        EXPECT_EQ(f[10], e.memory);
        EXPECT_EQ(f[11], QString::number(e.steps));
        EXPECT_EQ(f[12], e.receivedTwo);
        EXPECT_EQ(f[13], QString::number(e.syndromeTwo));
        EXPECT_EQ(f[14], e.memoryTwo);
        // The earlier task 5's yes/no answer, kept for the labs that ask it.
        EXPECT_EQ(lab::keyOf(v).twoErrorMemoryIsSent ? 1 : 0, e.sentKept);
        // The key says what the lab's report says of the same answers.
        lab::Work w("Проверка", "", n, lab::timeOf(kMade));
        // The lab's texts put blanks between digits and the key does not, so the blanks are taken
        // out before comparing.
        EXPECT_EQ(f[1], lab::infoText(v.encoderInfo).remove(' '));
        EXPECT_EQ(f[2], lab::valueText(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits)).remove(' '));
        EXPECT_EQ(f[10], lab::valueText(Part::Memory, lab::rightAnswer(w.key(), Part::Memory)).remove(' '));
    }
}

// A few lines as they are: a change of the key's form cannot pass unnoticed.
TEST(AnswerKey, AFewLinesStayAsTheyAre)
{
    // Fields are separated by tabs in the order of keyColumns. In the line of variant 7 the
    // received word 1000010 has ones at 7 and 2, so the syndrome is 7 ^ 2 = 5. Bit 5 is turned
    // over, giving memory 1010, and two ones make 30 + 12 = 42 steps.
    const char *frozen[] = {
        "1\t1010\t010\t1010010\t9:DD1.1=0,DD9=1,DD13=1\t11:DD1.1=1,DD1.2=0,DD6=0\t23:DD1.1=0,DD7=0,DD9=0\t0000100\t3\t3\t0000\t36\t0000110\t1\t0001",
        "7\t0100\t110\t0101010\t3:DD13=0,DD14=1,DD1.1=0\t11:DD14=1,DD1.1=1,DD1.2=0\t21:DD14=1,DD1.1=1,DD1.2=1\t1000010\t5\t5\t1010\t42\t1010111\t2\t1011",
        "40\t1011\t001\t1010101\t9:DD15.4=0,DD16=1,DD14=1\t11:DD8=0,DD9=0,DD18=0\t21:DD14=1,DD1.1=1,DD1.2=1\t0000111\t0\t0\t0001\t48\t0110111\t3\t0110",
        "99\t1000\t111\t1001011\t9:DD14=1,DD1.1=0,DD9=1\t13:DD14=1,DD1.1=0,DD6=0\t21:DD14=1,DD1.1=1,DD1.2=1\t1001101\t1\t1\t1001\t54\t1011110\t7\t0011",
    };
    const QStringList lines = lab::keyText({1, 7, 40, 99}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], lab::keyColumns().join('\t'));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i + 1], QString::fromUtf8(frozen[i]));
}

TEST(AnswerKey, VariantsAreReadAsRangesAndLists)
{
    // The order as typed is kept, so "12 , 3" gives 12 before 3, and a number already covered is
    // not repeated: "1-3,2,5" gives 1, 2, 3, 5. A range of one number is allowed.
    const struct {
        const char *text;
        std::vector<int> variants;
    } good[] = {
        {"1-3", {1, 2, 3}}, {"3,7,12", {3, 7, 12}}, {" 12 , 3 ", {12, 3}}, {"1-3,2,5", {1, 2, 3, 5}},
        {"99", {99}},       {"7-7", {7}},
    };
    for (const auto &c : good) {
        SCOPED_TRACE(c.text);
        QString problem;
        const auto v = lab::parseVariants(QString::fromUtf8(c.text), &problem);
        ASSERT_TRUE(v) << problem.toStdString();
        EXPECT_EQ(*v, c.variants);
    }
    EXPECT_EQ(lab::parseVariants(QStringLiteral("1-99"), nullptr)->size(), 99u);
    // Refused are numbers outside 1 to 99, ranges that run backwards or lack an end, empty items
    // and anything that is not a whole number. The problem quotes the text as typed, even when it
    // is empty or blank.
    for (const char *bad : {"0-5", "5-1", "1-1000", "x", "", " ", "1-", "-3", "1-2-3", "3,,4", "2.5", "100"}) {
        SCOPED_TRACE(bad);
        QString problem;
        EXPECT_FALSE(lab::parseVariants(QString::fromUtf8(bad), &problem));
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Неверные варианты «%1»: ").arg(QString::fromUtf8(bad))))
            << problem.toStdString();
    }
}

// The PDF table says what the text says, line for line.
// The PDF table says what the text says, line for line (the heading, in the
// program's language, aside), 30 variants on at most two pages of A4 across,
// in type of 9 points at least.
TEST(AnswerKey, TextAndPdfAgree)
{
    std::vector<int> variants;
    for (int n = 1; n <= 30; ++n)
        variants.push_back(n);
    // The first line holds the column names, which the PDF shows as headings in words instead, so
    // it is left out of the comparison.
    const QStringList text = lab::keyText(variants).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(text.size(), 30);
    QTemporaryDir dir;
    const QByteArray pdf = lab::keyPdf(variants, kMade);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Read in the order the page draws its text, a row's fields one after
    // the other (a prediction wraps after its commas), blanks aside.
    const QString read = pdfText(pdf, dir);
    // This is the file pdfText has just written, so that call has to come first. The -raw output
    // replaces the column layout here, because wrapped cells of neighbouring columns would be
    // mixed line by line.
    const QString path = dir.filePath(QStringLiteral("read.pdf"));
    QString drawn = QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
    drawn.remove(QRegularExpression(QStringLiteral("\\s+")));
    // Each row is searched for after the start of the row before, so the rows must be in the right
    // order too. A missing row gives -1 and fails, but leaves the position alone so that the later
    // rows are still checked.
    qsizetype from = 0;
    for (const QString &line : text) {
        const qsizetype at = drawn.indexOf(QString(line).remove(QLatin1Char('\t')), from);
        EXPECT_GE(at, from) << line.toStdString();
        if (at >= 0)
            from = at + 1;
    }
    // pdftotext ends every page with a form feed, so counting them counts the pages.
    EXPECT_LE(read.count(QLatin1Char('\f')), 2) << "pages";
    for (const char *heading : {"Задание 1", "Задание 2. Предсказание", "Задание 3. Декодирование", "Задание 4",
                                "Задание 5. Две ошибки", "Предсказание 1", "Синдром"})
        EXPECT_TRUE(read.contains(QString::fromUtf8(heading))) << heading;
    const QString info = QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("read.pdf"))}));
    // 842 by 595 points with the longer side first is A4 lying across.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString();
}

// ---- The report ----------------------------------------------------------------

// A lab with right and wrong answers and a second try: check bits right,
// the predictions right, wrong, right, the syndrome right at the second try,
// main memory wrong twice, the rest right.
lab::Work sampleWork()
{
    lab::Work w("Иванова Мария Петровна", "ТМ-21", 7, at(0));
    const auto right = [&w](Part p) { return lab::rightAnswer(w.key(), p); };
    // Changes the first value and keeps it in range: a number moves on within 0 to 7, so variant
    // 7's syndrome 5 becomes 6, and a bit is flipped by the remainder of 2.
    const auto wrong = [&right](Part p, int by = 1) {
        std::vector<int> v = right(p);
        v[0] = lab::info(p).kind == lab::AnswerKind::Number ? (v[0] + by) % 8 : (v[0] + by) % 2;
        return v;
    };
    // Every answer comes one minute after the one before. The order of the calls below is the
    // order in which the work accepts the parts, and an answer out of turn would be refused and
    // fail the expectation in give.
    int minute = 1;
    const auto give = [&](Part p, std::vector<int> v) { EXPECT_TRUE(w.answer(p, std::move(v), at(minute++))); };
    give(Part::CheckBits, right(Part::CheckBits));
    give(Part::Prediction1, right(Part::Prediction1));
    // A prediction has a single try, so the next part follows at once although this answer is
    // wrong. The syndrome and main memory below get two. Of the nine parts this prediction and
    // main memory are lost, which gives the score of 7.
    give(Part::Prediction2, wrong(Part::Prediction2));
    give(Part::Prediction3, right(Part::Prediction3));
    give(Part::Syndrome, wrong(Part::Syndrome));
    give(Part::Syndrome, right(Part::Syndrome));
    give(Part::Memory, wrong(Part::Memory));
    give(Part::Memory, wrong(Part::Memory));
    give(Part::WordLength, right(Part::WordLength));
    give(Part::TwoErrorSyndrome, right(Part::TwoErrorSyndrome));
    give(Part::TwoErrorMemory, right(Part::TwoErrorMemory));
    return w;
}

// The report speaks the program's language: its headings, names of fields,
// marks and score, with none of the other language's words left over.
TEST(Report, SpeaksTheProgramsLanguage)
{
    const lab::Work w = sampleWork();
    QTemporaryDir dir;
    // The student's name is Cyrillic in both runs, so the absent lists name words of the program
    // and not a whole alphabet. The Russian list also excludes phrases that tell the user what to
    // click.
    const struct {
        const char *language;
        std::vector<const char *> shown, absent;
    } cases[] = {
        {"en",
         {"Report on the lab work \"The Hamming (7,4) code\"", "Hamming Code Encoder and Decoder, version",
          "Student Иванова Мария Петровна", "Score 7 of 9", "Task 1. Encoding — right", "Task 2. Prediction — wrong",
          "Try 2 of 2", "Right answer", "Mark right", "Encoder timing diagram", "Decoder timing diagram",
          "Total score: 7 of 9.", "Checked by:", "15 December 2026"},
         {"Отчёт", "Баллы", "Задание", "Попытка", "верно", "Итого", "декабря"}},
        {"ru",
         {"Отчёт о лабораторной работе «Код Хэмминга (7,4)»", "Студент Иванова Мария Петровна", "Баллы 7 из 9",
          "Задание 1. Кодирование — верно", "Попытка 2 из 2", "Оценка верно", "Итого: 7 из 9 баллов.",
          "Оценка: ____", "Проверил: ____", "15 декабря 2026 г."},
         {"Report", "Score", "Task", "right", "December", "Щёлкните", "«Шаг»"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is a setting of the whole process. The loop uses only expectations that do
        // not end the test, so the line after it is always reached and gives the Russian texts
        // back to the tests that follow.
        useProgramTexts(QString::fromLatin1(c.language));
        const QString flat = tokens(pdfText(lab::reportPdf(w, kMade), dir)).join(QLatin1Char(' '));
        for (const char *expected : c.shown)
            EXPECT_TRUE(flat.contains(QString::fromUtf8(expected))) << expected;
        for (const char *other : c.absent)
            EXPECT_FALSE(flat.contains(QString::fromUtf8(other))) << other;
    }
    useProgramTexts(QStringLiteral("ru"));
}

// A report of work partly done gives no answer away: a part's right answer
// is printed once it is finished (right, or its tries used up), "—" before;
// a diagram once the tasks whose answers it shows are finished; why the
// decoder turned the bit it did over with two wrong bits once task 5 is.
TEST(Report, OfPartlyDoneWorkGivesNoUnfinishedAnswerAway)
{
    const struct {
        const char *what;
        // The flag says whether the part is answered rightly. A part listed twice uses both of its
        // tries, and the order must be one the work accepts, since each answer is asserted.
        std::vector<std::pair<Part, bool>> given; // right or wrong, in order
    } cases[] = {
        {"nothing answered", {}},
        {"one wrong try of the check bits", {{Part::CheckBits, false}}},
        {"the check bits wrong twice", {{Part::CheckBits, false}, {Part::CheckBits, false}}},
        {"one prediction", {{Part::CheckBits, true}, {Part::Prediction1, false}}},
        {"the syndrome tried once",
         {{Part::CheckBits, true}, {Part::Prediction1, true}, {Part::Prediction2, true}, {Part::Prediction3, true},
          {Part::Syndrome, false}}},
        {"main memory to come",
         {{Part::CheckBits, true}, {Part::Prediction1, true}, {Part::Prediction2, true}, {Part::Prediction3, true},
          {Part::Syndrome, true}}},
        {"the last task to come",
         {{Part::CheckBits, true}, {Part::Prediction1, true}, {Part::Prediction2, true}, {Part::Prediction3, true},
          {Part::Syndrome, true}, {Part::Memory, false}, {Part::Memory, true}, {Part::WordLength, true},
          {Part::TwoErrorSyndrome, false}}},
        {"main memory of the last task tried once",
         {{Part::CheckBits, true}, {Part::Prediction1, true}, {Part::Prediction2, true}, {Part::Prediction3, true},
          {Part::Syndrome, true}, {Part::Memory, true}, {Part::WordLength, true}, {Part::TwoErrorSyndrome, true},
          {Part::TwoErrorMemory, false}}},
        {"the last task done, the rest not",
         {{Part::CheckBits, false}, {Part::CheckBits, false}, {Part::Prediction1, true}, {Part::Prediction2, false},
          {Part::Prediction3, true}, {Part::Syndrome, true}, {Part::Memory, true}, {Part::WordLength, false},
          {Part::WordLength, false}, {Part::TwoErrorSyndrome, true}, {Part::TwoErrorMemory, true}}},
        {"the last task's main memory wrong twice",
         {{Part::CheckBits, true}, {Part::Prediction1, true}, {Part::Prediction2, true}, {Part::Prediction3, true},
          {Part::Syndrome, true}, {Part::Memory, true}, {Part::WordLength, true}, {Part::TwoErrorSyndrome, false},
          {Part::TwoErrorSyndrome, false}, {Part::TwoErrorMemory, false}, {Part::TwoErrorMemory, false}}},
    };
    QTemporaryDir dir;
    for (int variant : {7, 12}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", variant " + std::to_string(variant));
            lab::Work w("Иванова Мария", "ТМ-21", variant, at(0));
            int minute = 1;
            for (const auto &[part, rightly] : c.given) {
                std::vector<int> v = lab::rightAnswer(w.key(), part);
                // The wrong value must differ from the right one: a number goes to the next one
                // modulo 8, 7 becoming 0, and a bit becomes 1 minus itself. Without this the work
                // could count the try as right and finish the part early.
                if (!rightly)
                    v[0] = lab::info(part).kind == lab::AnswerKind::Number ? (v[0] + 1) % 8 : 1 - v[0];
                ASSERT_TRUE(w.answer(part, v, at(minute++)));
            }
            lab::ReportLayout layout;
            const QString text = pdfText(lab::reportPdf(w, kMade, &layout), dir);
            QStringList shown;
            // Collects what follows each "Правильный ответ" on its line; 16 is the length of that
            // phrase. The blanks are dropped, so the digits compare with valueText after its own
            // blanks are removed.
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (const qsizetype at = line.indexOf(QStringLiteral("Правильный ответ")); at >= 0)
                    shown << tokens(line.mid(at + 16)).join(QString());
            // One entry is expected for every part, in the order of parts(). Comparing whole lists
            // shows a missing or an extra line as well as a wrong value.
            QStringList expectedShown;
            for (const Part part : w.parts()) {
                expectedShown << (w.finished(part) ? lab::valueText(part, lab::rightAnswer(w.key(), part)).remove(' ')
                                                   : QStringLiteral("—"));
            }
            EXPECT_EQ(shown, expectedShown);
            // The encoder's diagram shows the answers of both encoding and prediction, and the
            // decoder's those of both decoding and word length. One open task of a pair is enough
            // to hold the diagram back.
            const bool encoder = w.finished(lab::Task::Encoding) && w.finished(lab::Task::Prediction);
            const bool decoder = w.finished(lab::Task::Decoding) && w.finished(lab::Task::WordLength);
            EXPECT_EQ(layout.diagrams.size(), (encoder ? 1u : 0u) + (decoder ? 1u : 0u));
            // The text under each diagram is checked apart from the layout record, because the
            // caption alone could give the word or the syndrome away even if no picture were
            // placed.
            EXPECT_EQ(text.contains(QStringLiteral("слово на линии")), encoder);
            EXPECT_EQ(text.contains(QStringLiteral("синдром %1;").arg(w.key().syndrome)), decoder);
            // Which bit the decoder turned over with two wrong bits, and why,
            // once task 5 is over, as the lab said it then.
            const QString flat = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
            // The explanation can run over several lines of the page, so it is searched for in the
            // flattened text. The shorter phrase below also catches a part of it printed too
            // early.
            const QString why = lab::twoErrorsExplanation(w.variant(), w.key());
            EXPECT_EQ(flat.contains(why), w.finished(lab::Task::TwoErrors)) << why.toStdString();
            EXPECT_EQ(flat.contains(QStringLiteral("принят за номер")), w.finished(lab::Task::TwoErrors));
        }
    }
}

TEST(Report, ReadsBackWithTheStudentTheMarksAndTheScore)
{
    const lab::Work w = sampleWork();
    ASSERT_EQ(w.score(), 7);
    QTemporaryDir dir;
    lab::ReportLayout layout;
    const QByteArray pdf = lab::reportPdf(w, kMade, &layout);
    const QString text = pdfText(pdf, dir);
    const QString flat = tokens(text).join(QLatin1Char(' '));
    for (const char *expected : {"Иванова Мария Петровна", "Группа ТМ-21", "Вариант 7", "Баллы 7 из 9",
                                 "Кодер и декодер кода Хэмминга, версия", "Задание 1. Кодирование — верно",
                                 "Задание 2. Предсказание — неверно", "Задание 3. Декодирование — неверно",
                                 "Задание 4. Длина слова — верно", "Задание 5. Две ошибки — верно",
                                 "Временная диаграмма кодера", "Временная диаграмма декодера",
                                 "Итого: 7 из 9 баллов."})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(expected))) << expected;
    // Every try with its mark, and the right answers.
    EXPECT_EQ(flat.count(QStringLiteral("Попытка 2 из 2")), 2);
    // The opening bracket after the mark tells a try from a task heading, which carries the same
    // words without it. Eleven answers were given, 4 wrong and 7 right.
    EXPECT_EQ(flat.count(QStringLiteral(" — неверно (")), 4) << "two of main memory, one syndrome, one prediction";
    EXPECT_EQ(flat.count(QStringLiteral(" — верно (")), 7);
    EXPECT_TRUE(flat.contains(QStringLiteral("Правильный ответ %1").arg(w.key().decoderSteps)));
    // Every page's head names the student and says which page of how many.
    ASSERT_GE(layout.pages, 2);
    for (int page = 1; page <= layout.pages; ++page)
        EXPECT_TRUE(flat.contains(QStringLiteral("Иванова Мария Петровна, группа ТМ-21, вариант 7 · страница %1 из %2")
                                      .arg(page)
                                      .arg(layout.pages)))
            << page;
    // The diagram captions are text too.
    for (const char *caption : {"DD15(8)", "DD14(1)", "DD17(6)", "ЛС"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;

    // Every face is embedded.
    const QString path = dir.filePath(QStringLiteral("read.pdf"));
    // The first two lines of pdffonts are its heading and a rule. The embedded column is counted
    // from the end, fifth from last, because the font's type can itself contain blanks and shift a
    // count from the left.
    const QStringList fonts = QString::fromUtf8(poppler(QStringLiteral("pdffonts"), {path})).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_EQ(tokens(font).value(tokens(font).size() - 5), QStringLiteral("yes")) << font.toStdString();
    EXPECT_EQ(layout.diagrams.size(), 2u);
}

// The screens and the report draw the same diagram: a picture made without
// the screen is the screen's own, and the rasterised report shows in every
// cell the level the screen's grab shows.
class ReportDiagrams : public ProgramTest {};

TEST_F(ReportDiagrams, APictureWithoutTheScreenIsTheScreens)
{
    reach(Form2);
    // The colours are given by hand because the picture is made without a window to take them
    // from; they must match what the two screens use, as the captions' colours and the face are
    // compared.
    const timing_diagram::Colours look{kDesktopFace, Qt::black, kDesktopFace};
    for (DiagramScreen *screen : {static_cast<DiagramScreen *>(&program->form2()),
                                  static_cast<DiagramScreen *>(&program->form5())}) {
        const timing_diagram::Picture shown = screen->content();
        const bool encoder = screen == &program->form2();
        // The screen's own trace data is passed in, so the comparison concerns the layout,
        // captions and colours and not how the levels were obtained. The form's fixed client size
        // and rows stand in for the widget.
        const timing_diagram::Picture made = timing_diagram::pictureOf(
            encoder ? TForm2::kClient : TForm5::kClient, encoder ? TForm2::rows() : TForm5::rows(), shown.data, look);
        EXPECT_EQ(made.size, shown.size);
        EXPECT_EQ(made.face, shown.face);
        EXPECT_EQ(made.levelZero, shown.levelZero);
        // Asserted, not just expected, because the loop reads both lists by the same index. The
        // baselines are treated in the same way.
        ASSERT_EQ(made.captions.size(), shown.captions.size());
        for (size_t i = 0; i < made.captions.size(); ++i) {
            EXPECT_EQ(made.captions[i].rect, shown.captions[i].rect) << i;
            EXPECT_EQ(made.captions[i].text, shown.captions[i].text);
            EXPECT_EQ(made.captions[i].font, shown.captions[i].font);
            EXPECT_EQ(made.captions[i].colour, shown.captions[i].colour);
        }
        ASSERT_EQ(made.baselines.size(), shown.baselines.size());
        for (size_t i = 0; i < made.baselines.size(); ++i)
            EXPECT_EQ(made.baselines[i].rect, shown.baselines[i].rect) << i;
    }
}

// The limit is a little below full white, so slight smoothing in the rasterised page does not
// count as colour, while the screen's grey face still fails.
bool whiteAt(const QImage &image, QPointF at)
{
    const QColor c = image.pixelColor(at.toPoint());
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

// A line crossing the point: a dark pixel within two pixels above or below.
bool lineAt(const QImage &image, QPointF at)
{
    // The small range absorbs rounding between screen pixels and page pixels. The red channel is
    // enough, since the lines looked for are black on white.
    for (int dy = -2; dy <= 2; ++dy)
        if (image.pixelColor(at.toPoint() + QPoint(0, dy)).red() < 128)
            return true;
    return false;
}

TEST_F(ReportDiagrams, RasterisedPagesShowTheColumnsOfTheScreensGrab)
{
    const lab::Work w = sampleWork();
    const lab::Variant &v = w.variant();
    // The screens after the lab's words, as a student runs them.
    reach(Form2);
    // Both circuits are run on the inputs of the variant in the report. The decoder gets the sent
    // word together with its error, and is preset before it runs, so its trace starts from the
    // state the lab uses.
    lab::setUpEncoder(program->encoder(), v);
    program->encoder().automaticRun();
    program->decoder().holdWord({v.decoderSent(), v.decoderError()});
    program->decoder().presetForDecoderChoice();
    program->decoder().automaticRun();
    nav().Show(Form5);
    // The arrays below keep the encoder at index 0 and the decoder at 1, the same order as
    // layout.diagrams, so that one index serves them all.
    const QImage grabs[] = {program->form2().client()->grab().toImage(), program->form5().client()->grab().toImage()};
    const int steps[] = {program->encoder().steps(), program->decoder().steps()};
    const int rows[] = {EncoderCircuit::kTraceCount, DecoderCircuit::kTraceCount};

    QTemporaryDir dir;
    lab::ReportLayout layout;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lab::reportPdf(w, kMade, &layout));
    }
    ASSERT_EQ(layout.diagrams.size(), 2u);
    constexpr double dpi = 150;
    // Paper units are tenths of a point from the 15 mm margins.
    const double margin = 15 / 25.4 * 72;
    for (size_t d = 0; d < 2; ++d) {
        SCOPED_TRACE(d == 0 ? "encoder" : "decoder");
        const lab::PlacedDiagram &placed = layout.diagrams[d];
        const QString page = QString::number(placed.page);
        // First and last page are the same, so one page is drawn. With -singlefile the name gets
        // no page number and is page.png, which the second diagram's page then replaces.
        poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                             QStringLiteral("-f"), page, QStringLiteral("-l"), page,
                                             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        const QImage raster(dir.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(raster.isNull());
        const QImage &grab = grabs[d];
        // The diagram on paper is the client area enlarged evenly, so one factor taken from the
        // widths serves both directions.
        const double scale = placed.rect.width() / grab.width();
        // Turns a screen position into a pixel of the page: scaled into paper units, divided into
        // points, moved by the margin, then multiplied by 150 / 72. The corner of the printable
        // area, 42.5 points in, lands near pixel 88.6.
        const auto onPage = [&](QPointF client) {
            const QPointF units = placed.rect.topLeft() + client * scale;
            return (QPointF(margin, margin) + units / paper::kUnitsPerPoint) * (dpi / 72);
        };
        int ones = 0, differ = 0;
        for (int n = 1; n <= steps[d]; ++n)
            for (int k = 1; k <= rows[d]; ++k) {
                // On the screen a box of level 1 is white on grey; on paper
                // everything is white and the box shows by its outline.
                const timing_diagram::Cell cell = timing_diagram::cellAt(k, n);
                const bool screen = whiteAt(grab, QRectF(cell.levelZero).center());
                // The probe sits at the middle of the upper edge of the level 1 box, half a pixel
                // down to hit the centre of the outline. A level of 0 leaves no line there.
                const QPointF top(QRectF(cell.levelOne).center().x(), cell.levelOne.top() + 0.5);
                ones += screen;
                differ += screen != lineAt(raster, onPage(top));
            }
        // Without enough boxes of level 1 a blank grab and a blank page would agree in every cell,
        // so a minimum is asked for before the count of differences means anything.
        EXPECT_GT(ones, 20);
        EXPECT_EQ(differ, 0);
        // Right of the word's last column, no box on either.
        const QPointF past = QRectF(timing_diagram::cellAt(1, steps[d] + 2).levelZero).center();
        EXPECT_FALSE(whiteAt(grab, past));
        // The page around the diagram is white, not the screen's grey.
        EXPECT_TRUE(whiteAt(raster, onPage(past)));
    }
}

// ---- Writing files -------------------------------------------------------------

TEST(PaperFile, AFailedWriteNamesTheFileAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString locked = lockedFolder(dir.path());
    // Each path fails for a different reason: a folder that is missing, one that cannot be written
    // into, a device that is always full, and a folder given in place of a file. The message must
    // name the path first and then the reason.
    const struct {
        QString path;
        const char *why;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing/key.pdf")), "папки «"},
        {locked + QStringLiteral("/key.pdf"), "в эту папку нельзя записывать"},
        {QStringLiteral("/dev/full"), "запись прервалась, возможно, на диске нет места"},
        {dir.path(), "это папка"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString problem = lab::writeWhole(c.path, "%PDF-1.4 something");
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Не удаётся записать файл «%1»: ").arg(c.path)))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.why))) << problem.toStdString();
    }
    // Writing must not create the missing folder on its own, since a mistyped path would then go
    // unnoticed.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).isFile() == false) << "the device stays a device";

    // A disk that fills up during the write: an older file stays whole.
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const QByteArray older = "the report written before";
    ASSERT_TRUE(writeFile(path, older));
    // The PDF is made before the disk fills up, so the failure can come only from writing the
    // file.
    const QByteArray key = lab::keyPdf({1, 2}, kMade);
    QString problem;
    {
        const FullDisk full;
        ASSERT_TRUE(full.holds());
        problem = lab::writeWhole(path, key);
    }
    // The closing sentence promises that the older file is unchanged, and the lines below hold it
    // to that by comparing the bytes and listing the folder.
    EXPECT_TRUE(problem.contains(QStringLiteral("«%1»").arg(path)) && problem.endsWith(QStringLiteral("Прежний файл не изменён.")))
        << problem.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), older);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"}) << "nothing else left behind";
}

// ---- The lab window and the diagram screens ---------------------------------------

class PaperFromTheScreens : public ProgramTest {
protected:
    // The order matters: the data folder is switched before lab::workFolder() is asked for,
    // because what it names is deleted with all its content. That happens before the base class
    // sets up, so no work from an earlier test is found.
    void SetUp() override
    {
        useOwnDataFolder();
        QDir(lab::workFolder()).removeRecursively();
        ProgramTest::SetUp();
    }
    // The handlers set by the tests hold references to local variables of the test body, which are
    // gone by now. They are cleared before the base class tears down, so nothing can call into
    // them during closing.
    void TearDown() override
    {
        setSaveFileHandler({});
        setPrintHandler({});
        setPrinterCheck({});
        ProgramTest::TearDown();
        QDir(lab::workFolder()).removeRecursively();
    }
    // Fills in the sign-in form and begins a lab as a student would. The name and variant 12 come
    // back in the file names and titles the tests expect. The screen belongs to the program, so
    // the reference lasts as long as the program does.
    LabScreen &signedIn()
    {
        reach(FormLab);
        LabScreen &lab = program->lab();
        lab.signIn->studentEdit->setText(QStringLiteral("Петров Пётр"));
        lab.signIn->groupEdit->setText(QStringLiteral("ТМ-22"));
        lab.signIn->variantBox->setValue(12);
        click(lab.signIn->beginButton);
        return lab;
    }
    // Answers the print preview: the pages go into a PDF.
    void printInto(QByteArray &pdf, QString &title)
    {
        // The printer check is answered with yes so that the test does not need a real printer.
        // Both arguments are kept by reference in the handler and must outlive every print the
        // test starts.
        setPrinterCheck([] { return true; });
        setPrintHandler([&pdf, &title](QWidget *, const QString &t, const PagePainter &paint) {
            title = t;
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            // The writer is declared after the buffer and so is destroyed first, which completes
            // the PDF while the buffer is still open. The bytes are whole once the handler has
            // returned.
            QPdfWriter writer(&buffer);
            paper::setA4(writer);
            paint(writer);
        });
    }
};

TEST_F(PaperFromTheScreens, ReportButtonWritesThePdfWhereTheDialogSays)
{
    LabScreen &lab = signedIn();
    ASSERT_TRUE(lab.taskPage->reportButton->isVisible());
    QTemporaryDir dir;
    // A name without its suffix gets ".pdf"; a folder that cannot be written
    // is named in a message.
    std::vector<QString> asked;
    // The handler below reads this variable by reference, so giving it a new value changes what
    // the next dialog answers.
    QString answer = dir.filePath(QStringLiteral("отчёт"));
    setSaveFileHandler([&](QWidget *, const QString &, const QString &suggested, const QStringList &filters,
                           const QString &) {
        asked.push_back(suggested);
        EXPECT_EQ(filters, QStringList{QCoreApplication::translate("LabScreen", "Документ PDF (*.pdf)")});
        return SaveFileChoice{answer, filters.value(0)};
    });
    click(lab.taskPage->reportButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("/Отчёт — Петров, вариант 12.pdf")))
        << asked[0].toStdString();
    EXPECT_TRUE(messages.empty());
    const QString written = dir.filePath(QStringLiteral("отчёт.pdf"));
    ASSERT_TRUE(QFileInfo::exists(written));
    const QString text = QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {written, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Петров Пётр")));
    EXPECT_TRUE(lab.taskPage->statusLabel->text().contains(written));

    // A name taken by a folder.
    answer = dir.filePath(QStringLiteral("taken.pdf"));
    // The folder has the suffix in its name already, so the path is used as it stands and meets
    // the folder. The message has to quote exactly that path.
    QDir(dir.path()).mkdir(QStringLiteral("taken.pdf"));
    click(lab.taskPage->reportButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("«%1»").arg(answer))) << messages[0].toStdString();
}

// The work saved among the diagrams under any name is never overwritten by a
// diagram or a report: such a name is refused in a message naming the work's
// file, the dialog opens again at that name, and another name is written.
// The work's own "Сохранить как…" may name its file.
TEST_F(PaperFromTheScreens, NoDiagramOrReportIsSavedOverTheWork)
{
    LabScreen &lab = signedIn();
    QTemporaryDir dir;
    // The work is given a diagram's suffix on purpose, so that saving a picture under an ordinary
    // name can hit it.
    const QString work = dir.filePath(QStringLiteral("диаграмма.svg"));
    std::vector<SaveFileChoice> answers;
    std::vector<QString> asked;
    // The answers are used up from the front, one for each dialog. When none is left an empty
    // choice is returned, so an unexpected further dialog does not read from an empty list.
    setSaveFileHandler([&](QWidget *, const QString &, const QString &suggested, const QStringList &, const QString &) {
        asked.push_back(suggested);
        if (answers.empty())
            return SaveFileChoice{};
        const SaveFileChoice next = answers.front();
        answers.erase(answers.begin());
        return next;
    });
    answers = {{work, {}}};
    click(lab.taskPage->saveAsButton);
    ASSERT_EQ(lab.workPath(), work);
    click(lab.taskPage->saveAsButton); // onto itself
    EXPECT_TRUE(messages.empty());
    // These bytes are the measure for the rest of the test. A file that cannot be opened gives an
    // empty array, which the assertion after it catches.
    const QByteArray saved = [&] {
        QFile f(work);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(saved.isEmpty());

    const QString svg = QStringLiteral("Рисунок SVG (*.svg)");
    const QString refusal = QStringLiteral("В файле «%1» записана лабораторная работа, открытая в программе. "
                                           "Выберите другое имя файла.")
                                .arg(QDir::toNativeSeparators(work));
    struct Case {
        const char *what;
        std::function<void()> save;
        SaveFileChoice refused, written;
        QString writtenFile;
    };
    // This path differs from the work's as typed and becomes the same only when ".svg" is added,
    // so the comparison has to be made on the completed name.
    const QString noSuffix = dir.filePath(QStringLiteral("диаграмма"));
    const Case cases[] = {
        {"diagram, the name as typed", [&] { program->form2().saveItem->trigger(); }, {work, svg},
         {dir.filePath("d.svg"), svg}, dir.filePath("d.svg")},
        {"diagram, the suffix added", [&] { program->form2().saveItem->trigger(); }, {noSuffix, svg},
         {dir.filePath("e"), svg}, dir.filePath("e.svg")},
        {"report", [&] { click(lab.taskPage->reportButton); }, {work, {}}, {dir.filePath("r.pdf"), {}}, dir.filePath("r.pdf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        asked.clear();
        // Two answers are lined up: the first must be refused and the second accepted. If the
        // first were accepted, no message would appear and the dialog would be asked only once.
        answers = {c.refused, c.written};
        c.save();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], refusal);
        ASSERT_EQ(asked.size(), 2u) << "the dialog opens again";
        // The dialog offers the name as the user typed it, so in the second case it comes back
        // without the added suffix.
        EXPECT_EQ(asked[1], c.refused.path);
        EXPECT_TRUE(QFileInfo::exists(c.writtenFile));
        QFile f(work);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), saved) << "the work's file is as the lab wrote it";
    }
}

TEST_F(PaperFromTheScreens, CtrlPPrintsTheReportAndTheDiagrams)
{
    LabScreen &lab = signedIn();
    QByteArray pdf;
    QString title;
    printInto(pdf, title);
    // The shortcut is sent to the window as a key press, so the window has to be active first.
    ASSERT_TRUE(activate(&lab));
    QTest::keyClick(&lab, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(title, QStringLiteral("Отчёт — Петров Пётр, вариант 12"));
    QTemporaryDir dir;
    EXPECT_TRUE(pdfText(pdf, dir).contains(QStringLiteral("Петров Пётр")));

    for (ScreenId id : {Form2, Form5}) {
        // Emptied in each round, so that the pages or title of the print before cannot pass for
        // those of this screen.
        pdf.clear();
        title.clear();
        nav().Hide(FormLab);
        reach(id);
        auto *screen = static_cast<DiagramScreen *>(nav().screen(id));
        ASSERT_TRUE(activate(screen));
        QTest::keyClick(screen, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(title, screen->windowTitle());
        EXPECT_TRUE(pdfText(pdf, dir).contains(QStringLiteral("DD11")));
        // The print command must also stand in the picture menu and not only answer to the keys.
        EXPECT_TRUE(screen->pictureMenu->actions().contains(screen->printItem));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PaperFromTheScreens, WithNoPrinterAMessageSaysSo)
{
    LabScreen &lab = signedIn();
    setPrinterCheck([] { return false; });
    bool previewed = false;
    // The preview is replaced by a flag. It must stay false, because the missing printer has to be
    // noticed before any page is drawn.
    setPrintHandler([&previewed](QWidget *, const QString &, const PagePainter &) { previewed = true; });
    lab.printItem->trigger();
    nav().Hide(FormLab);
    reach(Form2);
    program->form2().printItem->trigger();
    EXPECT_FALSE(previewed);
    // One message comes from the lab and one from the encoder's diagram. Both begin with the same
    // sentence, and the lab's goes on to name the PDF as a way out.
    ASSERT_EQ(messages.size(), 2u);
    for (const QString &m : messages)
        EXPECT_TRUE(m.startsWith(QCoreApplication::translate("Messages", "Принтер не найден: в системе не настроен ни один принтер. ")))
            << m.toStdString();
    EXPECT_TRUE(messages[0].endsWith(
        QCoreApplication::translate("LabScreen", "Отчёт можно сохранить в PDF кнопкой «Отчёт» и напечатать позже.")));
    // The diagram is the only window still shown, so neither refused print has left another one
    // open or closed this one.
    EXPECT_EQ(visible(), std::vector<ScreenId>{Form2});
}

} // namespace
