#include "file_trouble.h"
#include "lab/lab_work.h"
#include "model/hamming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <unistd.h>

namespace {

using N = EncoderCircuit::Node;
using lab::Mark;
using lab::Part;

// The rule of the variants never changes: these variants' inputs, as the
// README writes the rule out, stay what they are in every later version.
struct Frozen {
    int number;
    int encoderInfo, decoderInfo, errorBit;
    std::array<int, 2> twoErrorBits;
    std::array<lab::Prediction, 3> predictions;
};
const Frozen kFrozen[] = {
    {1, 0b1010, 0b0000, 3, {2, 3},
     {{{9, {N::dd1Out1, N::dd9Out, N::dd13Out}}, {11, {N::dd1Out1, N::dd1Out2, N::dd6Out}}, {23, {N::dd1Out1, N::dd7Out, N::dd9Out}}}}},
    {2, 0b0001, 0b1100, 6, {3, 4},
     {{{9, {N::dd1Out2, N::dd1Out4, N::dd7Out}}, {17, {N::dd7Out, N::dd18Out, N::dd11Out}}, {25, {N::dd1Out2, N::dd8Out, N::dd9Out}}}}},
    {3, 0b1000, 0b1001, 1, {4, 5},
     {{{9, {N::dd13Out, N::dd15Out4, N::dd16Out}}, {13, {N::dd9Out, N::dd18Out, N::dd11Out}}, {23, {N::dd9Out, N::dd18Out, N::dd11Out}}}}},
    {17, 0b1010, 0b0101, 3, {4, 7},
     {{{9, {N::dd16Out, N::dd14Out, N::dd1Out1}}, {11, {N::dd13Out, N::dd14Out, N::dd1Out1}}, {23, {N::dd9Out, N::dd18Out, N::dd11Out}}}}},
    {40, 0b1011, 0b0001, 0, {6, 5},
     {{{9, {N::dd15Out4, N::dd16Out, N::dd14Out}}, {11, {N::dd8Out, N::dd9Out, N::dd18Out}}, {21, {N::dd14Out, N::dd1Out1, N::dd1Out2}}}}},
    {99, 0b1000, 0b1001, 1, {2, 5},
     {{{9, {N::dd14Out, N::dd1Out1, N::dd9Out}}, {13, {N::dd14Out, N::dd1Out1, N::dd6Out}}, {21, {N::dd14Out, N::dd1Out1, N::dd1Out2}}}}},
};

TEST(LabVariants, TheRuleStaysAsItIs)
{
    for (const Frozen &f : kFrozen) {
        SCOPED_TRACE(f.number);
        const lab::Variant v = lab::variant(f.number);
        EXPECT_EQ(v.encoderInfo, f.encoderInfo);
        EXPECT_EQ(v.decoderInfo, f.decoderInfo);
        EXPECT_EQ(v.errorBit, f.errorBit);
        EXPECT_EQ(v.twoErrorBits, f.twoErrorBits);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(v.predictions[i].step, f.predictions[i].step) << i;
            EXPECT_EQ(v.predictions[i].nodes, f.predictions[i].nodes) << i;
        }
    }
}

// Variants 1 ... 40 give every information word to the encoder and every
// error case to the decoder; neighbours differ; the decoder's word is another
// word than the encoder's; the two wrong bits differ; the prediction steps lie
// inside the word, in order, and their nodes are ones the step changes where
// it changes three besides the generator.
TEST(LabVariants, CoverEveryWordAndErrorAndVaryFromNeighbourToNeighbour)
{
    std::set<int> words, errors;
    for (int n = lab::kFirstVariant; n <= 40; ++n) {
        words.insert(lab::variant(n).encoderInfo);
        errors.insert(lab::variant(n).errorBit);
    }
    EXPECT_EQ(words.size(), 16u);
    EXPECT_EQ(errors, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (int n = lab::kFirstVariant; n <= lab::kLastVariant; ++n) {
        SCOPED_TRACE(n);
        const lab::Variant v = lab::variant(n);
        if (n > lab::kFirstVariant) {
            const lab::Variant before = lab::variant(n - 1);
            EXPECT_NE(v.encoderInfo, before.encoderInfo);
            EXPECT_NE(v.errorBit, before.errorBit);
        }
        EXPECT_NE(v.decoderInfo, v.encoderInfo);
        EXPECT_NE(v.twoErrorBits[0], v.twoErrorBits[1]);
        for (int bit : v.twoErrorBits)
            EXPECT_TRUE(bit >= 1 && bit <= 7);
        int last = 0;
        for (const lab::Prediction &p : v.predictions) {
            EXPECT_GT(p.step, last);
            EXPECT_LE(p.step, 27);
            last = p.step;
            EXPECT_EQ(std::set<N>(p.nodes.begin(), p.nodes.end()).size(), 3u);
        }
        EXPECT_FALSE(lab::isVariant(0));
        EXPECT_FALSE(lab::isVariant(100));
    }
}

// The key, taken from the models, against the code worked out here: the
// Hamming rule for the check bits, the line format for the steps (a 0 takes
// 2 steps, a 1 takes 8, the phasing symbol 16), and for the decoder the
// syndrome naming the wrong bit and main memory holding the information bits
// sent; with two wrong bits, the syndrome names a third place and the
// decoder turns over the bit there if it is an information bit.
TEST(LabKey, EveryVariantsAnswersAreTheCodesOwn)
{
    for (int n = lab::kFirstVariant; n <= lab::kLastVariant; ++n) {
        SCOPED_TRACE(n);
        const lab::Variant v = lab::variant(n);
        const lab::Key k = lab::keyOf(v);
        const int a7 = v.encoderInfo >> 3 & 1, a6 = v.encoderInfo >> 2 & 1, a5 = v.encoderInfo >> 1 & 1,
                  a3 = v.encoderInfo & 1;
        EXPECT_EQ(k.a4, a5 ^ a6 ^ a7);
        EXPECT_EQ(k.a2, a3 ^ a6 ^ a7);
        EXPECT_EQ(k.a1, a3 ^ a5 ^ a7);
        int ones = a7 + a6 + a5 + a3 + k.a4 + k.a2 + k.a1;
        EXPECT_EQ(k.encoderSteps, 30 + 6 * ones);

        const int d7 = v.decoderInfo >> 3 & 1, d6 = v.decoderInfo >> 2 & 1, d5 = v.decoderInfo >> 1 & 1,
                  d3 = v.decoderInfo & 1;
        std::array<int, 8> word{0, d7, d6, d5, d5 ^ d6 ^ d7, d3, d3 ^ d6 ^ d7, d3 ^ d5 ^ d7};
        std::array<int, 8> received = word;
        if (v.errorBit)
            received[8 - v.errorBit] ^= 1;
        ones = 0;
        for (int p = 1; p <= 7; ++p) {
            EXPECT_EQ(k.received[p], received[p]) << "position " << p;
            ones += received[p];
        }
        EXPECT_EQ(k.syndrome, v.errorBit);
        EXPECT_EQ(k.memory, (std::array<int32_t, 4>{d7, d6, d5, d3}));
        EXPECT_EQ(k.decoderSteps, 30 + 6 * ones);

        std::array<int, 8> two = word;
        for (int bit : v.twoErrorBits)
            two[8 - bit] ^= 1;
        const int named = v.twoErrorBits[0] ^ v.twoErrorBits[1];
        std::array<int, 8> corrected = two;
        if (named == 7 || named == 6 || named == 5 || named == 3)
            corrected[8 - named] ^= 1;
        EXPECT_EQ(k.twoErrorMemory, (std::array<int32_t, 4>{corrected[1], corrected[2], corrected[3], corrected[5]}));
        EXPECT_FALSE(k.twoErrorMemoryIsSent) << "two wrong bits always end in a wrong word here";
    }
}

lab::Work freshWork(int variant = 7)
{
    return lab::Work(QStringLiteral("Иванова Мария"), QStringLiteral("ТМ-31"), variant,
                     QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC));
}

QDateTime at(int minute) { return QDateTime(QDate(2026, 12, 15), QTime(10, minute), Qt::UTC); }

std::vector<int> wrongOf(const lab::Work &w, Part p)
{
    std::vector<int> v = lab::rightAnswer(w.key(), p);
    v[0] = v[0] == 0 ? 1 : 0;
    return v;
}

// A whole lab: right at once, right at the second try, wrong twice (the task
// counts wrong, the lab goes on), a prediction with its single try; answers
// out of turn or of the wrong shape are not taken.
TEST(LabWork, WalksTheTasksInOrderWithTwoTriesEach)
{
    lab::Work w = freshWork();
    EXPECT_EQ(w.current(), Part::CheckBits);
    EXPECT_FALSE(w.answer(Part::Syndrome, {0}, at(1))) << "not its turn";
    EXPECT_FALSE(w.answer(Part::CheckBits, {0, 1}, at(1))) << "three bits";
    EXPECT_FALSE(w.answer(Part::CheckBits, {0, 1, 2}, at(1))) << "bits";

    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(1)));
    EXPECT_EQ(w.mark(Part::CheckBits), Mark::TryAgain);
    EXPECT_EQ(w.mark(lab::Task::Encoding), Mark::TryAgain);
    ASSERT_TRUE(w.answer(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits), at(2)));
    EXPECT_EQ(w.mark(lab::Task::Encoding), Mark::Right);

    ASSERT_TRUE(w.answer(Part::Prediction1, lab::rightAnswer(w.key(), Part::Prediction1), at(3)));
    ASSERT_TRUE(w.answer(Part::Prediction2, wrongOf(w, Part::Prediction2), at(4)));
    EXPECT_EQ(w.mark(Part::Prediction2), Mark::Wrong) << "one try";
    EXPECT_EQ(w.current(), Part::Prediction3);
    ASSERT_TRUE(w.answer(Part::Prediction3, lab::rightAnswer(w.key(), Part::Prediction3), at(5)));
    EXPECT_EQ(w.mark(lab::Task::Prediction), Mark::Wrong);

    ASSERT_TRUE(w.answer(Part::Syndrome, {(w.key().syndrome + 1) % 8}, at(6)));
    ASSERT_TRUE(w.answer(Part::Syndrome, {(w.key().syndrome + 2) % 8}, at(7)));
    EXPECT_EQ(w.mark(Part::Syndrome), Mark::Wrong);
    EXPECT_EQ(w.mark(lab::Task::Decoding), Mark::TryAgain) << "main memory still to come";
    for (Part p : {Part::Memory, Part::WordLength, Part::TwoErrorMemory, Part::TwoErrorVerdict})
        ASSERT_TRUE(w.answer(p, lab::rightAnswer(w.key(), p), at(8)));
    EXPECT_EQ(w.mark(lab::Task::Decoding), Mark::Wrong);
    EXPECT_EQ(w.mark(lab::Task::TwoErrors), Mark::Right);
    EXPECT_FALSE(w.current());
    EXPECT_EQ(w.score(), lab::kPartCount - 2);
    EXPECT_FALSE(w.answer(Part::TwoErrorVerdict, {1}, at(9))) << "the lab is over";
}

// A work file holds everything and gives it back; its marks are worked out
// afresh, so a file edited to claim a wrong answer right shows it wrong.
TEST(LabWork, FileRoundTripAndMarksWorkedOutAfresh)
{
    lab::Work w = freshWork(33);
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(1)));
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(2)));
    ASSERT_TRUE(w.answer(Part::Prediction1, lab::rightAnswer(w.key(), Part::Prediction1), at(3)));
    QString problem;
    const auto back = lab::Work::fromJson(w.toJson(), &problem);
    ASSERT_TRUE(back) << problem.toStdString();
    EXPECT_TRUE(*back == w);
    EXPECT_EQ(back->mark(Part::CheckBits), Mark::Wrong);
    EXPECT_EQ(back->score(), 1);

    QJsonObject root = QJsonDocument::fromJson(w.toJson()).object();
    root["marks"] = QJsonObject{{"check_bits", "right"}, {"prediction_1", "right"}};
    root["score"] = 9;
    const auto edited = lab::Work::fromJson(QJsonDocument(root).toJson(), &problem);
    ASSERT_TRUE(edited) << problem.toStdString();
    EXPECT_EQ(edited->mark(Part::CheckBits), Mark::Wrong);
    EXPECT_EQ(edited->score(), 1);

    // Any name goes into the file and comes back as it was.
    const QString names[] = {QStringLiteral("Пётр"), QStringLiteral("שלום עולם"), QStringLiteral("🙂 Ω"),
                             QStringLiteral("tab\tand\nnewline\x01"), QString(500, QChar(0x0416))};
    for (const QString &name : names) {
        lab::Work n(name, name, 5, at(0));
        const auto again = lab::Work::fromJson(n.toJson(), &problem);
        ASSERT_TRUE(again) << problem.toStdString();
        EXPECT_EQ(again->student(), name);
        EXPECT_EQ(again->group(), name);
        EXPECT_TRUE(lab::defaultWorkPath(name, name, 5).endsWith(".json"));
        EXPECT_FALSE(QFileInfo(lab::defaultWorkPath(name, name, 5)).fileName().contains(QLatin1Char('/')));
    }
    EXPECT_EQ(lab::defaultWorkPath("Пётр", "ТМ-31", 5), lab::defaultWorkPath(" Пётр ", "ТМ-31", 5));
    EXPECT_NE(lab::defaultWorkPath("Пётр", "ТМ-31", 5), lab::defaultWorkPath("Пётр", "ТМ-32", 5));
    EXPECT_NE(lab::defaultWorkPath("Пётр", "ТМ-31", 5), lab::defaultWorkPath("Пётр", "ТМ-31", 6));
}

QByteArray edited(const lab::Work &w, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject root = QJsonDocument::fromJson(w.toJson()).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// A work file of the first format: no seal, so its content is checked as
// it stands.
QByteArray unsealed(const lab::Work &w, const std::function<void(QJsonObject &)> &edit = {})
{
    return edited(w, [&edit](QJsonObject &r) {
        r.remove("seal");
        r["version"] = 1;
        if (edit)
            edit(r);
    });
}

// Work files the lab cannot take up: each is refused with its problem in
// words, and left byte for byte as it was.
TEST(LabWork, FilesThatCannotBeTakenUpAreRefusedAndLeftAlone)
{
    lab::Work w = freshWork(12);
    ASSERT_TRUE(w.answer(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits), at(1)));
    const QByteArray good = w.toJson();
    QByteArray noise(10 * 1024 * 1024, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((static_cast<int64_t>(i) * 7919 + 13) % 251);
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"truncated", good.left(good.size() / 2)},
        {"not JSON", "студент: Иванова"},
        {"an array", "[1, 2, 3]"},
        {"another format", unsealed(w, [](QJsonObject &r) { r["format"] = "hamming-report"; })},
        {"another version", unsealed(w, [](QJsonObject &r) { r["version"] = 3; })},
        {"variant 0", unsealed(w, [](QJsonObject &r) { r["variant"] = 0; })},
        {"variant 100", unsealed(w, [](QJsonObject &r) { r["variant"] = 100; })},
        {"variant abc", unsealed(w, [](QJsonObject &r) { r["variant"] = "abc"; })},
        {"variant 12.5", unsealed(w, [](QJsonObject &r) { r["variant"] = 12.5; })},
        {"no student", unsealed(w, [](QJsonObject &r) { r["student"] = "  "; })},
        {"a variant that does not match its inputs", unsealed(w, [](QJsonObject &r) { r["variant"] = 13; })},
        {"an answer out of turn", unsealed(w, [](QJsonObject &r) {
             QJsonObject a = r["answers"].toObject();
             a["syndrome"] = QJsonArray{QJsonObject{{"value", QJsonArray{3}}, {"time", "2026-12-15T10:00:00Z"}}};
             r["answers"] = a;
         })},
        {"a value out of range", unsealed(w, [](QJsonObject &r) {
             QJsonObject a = r["answers"].toObject();
             a["check_bits"] = QJsonArray{QJsonObject{{"value", QJsonArray{0, 1, 7}}, {"time", "2026-12-15T10:00:00Z"}}};
             r["answers"] = a;
         })},
        {"an unknown answer", unsealed(w, [](QJsonObject &r) {
             QJsonObject a = r["answers"].toObject();
             a["secret"] = QJsonArray{};
             r["answers"] = a;
         })},
        {"10 MB of noise", noise},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("work.json");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        QString problem;
        EXPECT_FALSE(lab::load(path, &problem));
        EXPECT_FALSE(problem.isEmpty());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == c.bytes);
    }
    QString problem;
    EXPECT_FALSE(lab::load(dir.path(), &problem)) << "a folder";
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(lab::load(dir.filePath("missing.json"), &problem));

    // And the good one is taken up.
    const QString path = dir.filePath("good.json");
    ASSERT_TRUE(lab::save(w, path, &problem)) << problem.toStdString();
    const auto loaded = lab::load(path, &problem);
    ASSERT_TRUE(loaded) << problem.toStdString();
    EXPECT_TRUE(*loaded == w);
    EXPECT_EQ(lab::freePath(path), dir.filePath("good-2.json"));
    EXPECT_EQ(lab::nextPath(path, dir.filePath("good-2.json")), dir.filePath("good-3.json"));
}

// Every write seals the file; a file whose seal does not match its content
// is reported as changed outside the program and left byte for byte as it
// was; one of the first format, without a seal, is taken up as it stands.
TEST(LabWork, ASealedFileEditedByHandIsReportedAsChanged)
{
    lab::Work w = freshWork(12);
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(1)));
    const QByteArray good = w.toJson();
    const QJsonObject root = QJsonDocument::fromJson(good).object();
    ASSERT_EQ(root["version"].toInt(), 2);
    ASSERT_TRUE(root["seal"].isString());
    EXPECT_EQ(root["seal"].toString().size(), 64);

    lab::Work other = freshWork(13);
    const QString otherSeal = QJsonDocument::fromJson(other.toJson()).object()["seal"].toString();
    const QString seal = root["seal"].toString();
    const struct {
        const char *what;
        QByteArray bytes;
        bool readable; // the content itself still makes a work
    } cases[] = {
        {"a changed answer", edited(w, [&w](QJsonObject &r) {
             QJsonObject a = r["answers"].toObject();
             a["check_bits"] = QJsonArray{QJsonObject{{"value", QJsonArray{w.key().a4, w.key().a2, w.key().a1}},
                                                      {"time", "2026-12-15T10:01:00.000Z"}}};
             r["answers"] = a;
         }), true},
        {"a changed student", edited(w, [](QJsonObject &r) { r["student"] = "Петров Пётр"; }), true},
        {"a changed variant", edited(w, [](QJsonObject &r) { r["variant"] = 13; }), false},
        {"a removed seal", edited(w, [](QJsonObject &r) { r.remove("seal"); }), true},
        {"the seal of another file", edited(w, [&otherSeal](QJsonObject &r) { r["seal"] = otherSeal; }), true},
        {"a seal one digit short", edited(w, [&seal](QJsonObject &r) { r["seal"] = seal.left(63); }), true},
        {"a seal one digit long", edited(w, [&seal](QJsonObject &r) { r["seal"] = seal + "0"; }), true},
        {"a seal in capitals", edited(w, [&seal](QJsonObject &r) { r["seal"] = seal.toUpper(); }), true},
        {"a seal that is a number", edited(w, [](QJsonObject &r) { r["seal"] = 12345; }), true},
        {"a seal that is an array", edited(w, [&seal](QJsonObject &r) { r["seal"] = QJsonArray{seal}; }), true},
        {"a seal that is null", edited(w, [](QJsonObject &r) { r["seal"] = QJsonValue::Null; }), true},
        {"an added field", edited(w, [](QJsonObject &r) { r["note"] = "sealed?"; }), true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("work.json");
        ASSERT_TRUE(writeFile(path, c.bytes));
        QString problem;
        bool changed = false;
        const std::optional<lab::Work> loaded = lab::load(path, &problem, &changed);
        EXPECT_TRUE(changed);
        EXPECT_EQ(problem, lab::changedText());
        EXPECT_EQ(loaded.has_value(), c.readable);
        if (loaded) {
            EXPECT_EQ(loaded->seal(), lab::Seal::Broken);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == c.bytes) << "byte for byte as it was";
    }

    // The seal holds whatever the blanks and the order of the keys: a file
    // written compact is the same content.
    QString problem;
    bool changed = true;
    auto compact = lab::Work::fromJson(QJsonDocument(root).toJson(QJsonDocument::Compact), &problem, &changed);
    ASSERT_TRUE(compact) << problem.toStdString();
    EXPECT_FALSE(changed);
    EXPECT_EQ(compact->seal(), lab::Seal::Kept);
    EXPECT_TRUE(*compact == w);

    // The first format has no seal: taken up, marked so, and written on in
    // its own format without one.
    auto old = lab::Work::fromJson(unsealed(w), &problem, &changed);
    ASSERT_TRUE(old) << problem.toStdString();
    EXPECT_FALSE(changed);
    EXPECT_EQ(old->seal(), lab::Seal::None);
    EXPECT_EQ(old->version(), 1);
    EXPECT_TRUE(*old == w);
    ASSERT_TRUE(old->answer(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits), at(2)));
    const QJsonObject again = QJsonDocument::fromJson(old->toJson()).object();
    EXPECT_EQ(again["version"].toInt(), 1);
    EXPECT_FALSE(again.contains("seal"));
}

// A write that fails names the file and leaves an older file whole: a folder
// that cannot be written into (the superuser writes anywhere but into /proc)
// and a disk that fills up during the write.
TEST(LabWork, AFailedWriteNamesTheFileAndKeepsTheOlderOne)
{
    const lab::Work w = freshWork(21);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = lockedFolder(dir.path());
    QString problem;
    EXPECT_FALSE(lab::save(w, locked + "/work.json", &problem));
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(locked + "/work.json"))) << problem.toStdString();

    const QString path = dir.filePath("work.json");
    const QByteArray older = "the work saved before";
    ASSERT_TRUE(writeFile(path, older));
    bool saved = true;
    {
        const FullDisk full;
        ASSERT_TRUE(full.holds());
        saved = lab::save(w, path, &problem);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(path))) << problem.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), older);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"work.json"}) << "nothing else left behind";
}

} // namespace
