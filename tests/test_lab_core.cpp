/*
 * Tests how a lab work goes to its JSON file and comes back. A work is built in memory with fixed
 * UTC times, answered part by part, turned into text by toJson and read again with readWork, or
 * with save and load through a temporary folder. Two helpers damage that text in different ways:
 * edited changes fields but leaves the old seal in place, while unsealed first turns the file into
 * version 1, so that its content alone decides. The last test makes the write itself fail and
 * looks at what remains on disk. The tests share no state, only these helpers.
 */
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

// The start time is fixed rather than read from the clock, so a run does not depend on the day or
// the time zone, and works of one variant start out alike.
lab::Work freshWork(int variant = 7)
{
    return lab::Work("Иванова Мария", "ТМ-31", variant, lab::timeOf(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC)));
}

// Minutes count within the hour in which freshWork starts, so at(1) is one minute after the start.
// The argument must stay within 0 to 59, or QTime is invalid.
lab::Time at(int minute) { return lab::timeOf(QDateTime(QDate(2026, 12, 15), QTime(10, minute), Qt::UTC)); }

// The work file's text as the program writes it.
QByteArray json(const lab::Work &w) { return QByteArray::fromStdString(w.toJson()); }

// Only the first value is changed: 0 becomes 1 and anything else becomes 0, so {1, 0, 1} turns
// into {0, 0, 1}. The result always differs from the right answer yet keeps its length and stays
// in range, so the work takes it as a try and marks it wrong.
std::vector<int> wrongOf(const lab::Work &w, Part p)
{
    std::vector<int> v = lab::rightAnswer(w.key(), p);
    v[0] = v[0] == 0 ? 1 : 0;
    return v;
}

// A work file holds everything and gives it back; its marks are worked out
// afresh, so a file edited to claim a wrong answer right shows it wrong.
TEST(LabWork, FileRoundTripAndMarksWorkedOutAfresh)
{
    lab::Work w = freshWork(33);
    // Both tries at the check bits are spent on wrong answers. That finishes the part, so the
    // first prediction can be answered next and earns the only point of this work.
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(1)));
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(2)));
    ASSERT_TRUE(w.answer(Part::Prediction1, lab::rightAnswer(w.key(), Part::Prediction1), at(3)));
    QString problem;
    const auto back = lab::readWork(json(w), &problem);
    ASSERT_TRUE(back) << problem.toStdString();
    EXPECT_TRUE(*back == w);
    EXPECT_EQ(back->mark(Part::CheckBits), Mark::Wrong);
    EXPECT_EQ(back->score(), 1);

    // The claimed marks and score go in without a new seal. The work is still returned, and the
    // expected score stays 1, because the marks come from the answers and not from these fields.
    QJsonObject root = QJsonDocument::fromJson(json(w)).object();
    root["marks"] = QJsonObject{{"check_bits", "right"}, {"prediction_1", "right"}};
    root["score"] = 9;
    const auto edited = lab::readWork(QJsonDocument(root).toJson(), &problem);
    ASSERT_TRUE(edited) << problem.toStdString();
    EXPECT_EQ(edited->mark(Part::CheckBits), Mark::Wrong);
    EXPECT_EQ(edited->score(), 1);

    // Any name goes into the file and comes back as it was.
    const QString names[] = {QStringLiteral("Пётр"), QStringLiteral("שלום עולם"), QStringLiteral("🙂 Ω"),
                             QStringLiteral("tab\tand\nnewline\x01"), QString(500, QChar(0x0416))};
    // The names cover Cyrillic, right-to-left text, a character outside the 16-bit range, control
    // characters that JSON must escape, and 500 letters in a row. Each is used as student and
    // group at once, and a path must be made from it too.
    for (const QString &name : names) {
        lab::Work n(lab::plainText(name), lab::plainText(name), 5, at(0));
        const auto again = lab::readWork(json(n), &problem);
        ASSERT_TRUE(again) << problem.toStdString();
        EXPECT_EQ(lab::qtText(again->student()), name);
        EXPECT_EQ(lab::qtText(again->group()), name);
        EXPECT_TRUE(lab::defaultWorkPath(name, name, 5).endsWith(".json"));
        EXPECT_FALSE(QFileInfo(lab::defaultWorkPath(name, name, 5)).fileName().contains(QLatin1Char('/')));
    }
    // Blanks around the name do not lead to another file, but another group or another variant
    // does, so two labs of the same student do not share a default path.
    EXPECT_EQ(lab::defaultWorkPath("Пётр", "ТМ-31", 5), lab::defaultWorkPath(" Пётр ", "ТМ-31", 5));
    EXPECT_NE(lab::defaultWorkPath("Пётр", "ТМ-31", 5), lab::defaultWorkPath("Пётр", "ТМ-32", 5));
    EXPECT_NE(lab::defaultWorkPath("Пётр", "ТМ-31", 5), lab::defaultWorkPath("Пётр", "ТМ-31", 6));
}

// The seal is not worked out again after the edit, so any change of content leaves a seal that no
// longer matches. The edit gets the root object by reference, and the result is written out from
// that object.
QByteArray edited(const lab::Work &w, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject root = QJsonDocument::fromJson(json(w)).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// A work file of the first format: no seal, so its content is checked as
// it stands.
QByteArray unsealed(const lab::Work &w, const std::function<void(QJsonObject &)> &edit = {})
{
    // The seal and version are dealt with before the caller's edit runs, so an edit may still set
    // another version, as the "another version" case does with 3. The check for an empty function
    // is needed because calling an empty std::function throws.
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
    const QByteArray good = json(w);
    QByteArray noise(10 * 1024 * 1024, '\0');
    // The noise is the same on every run: byte 0 is 13 and byte 1 is (7919 + 13) % 251 = 151. The
    // index is widened to 64 bits first, since the product passes 80 billion near the end and
    // would overflow an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((static_cast<int64_t>(i) * 7919 + 13) % 251);
    // The cases that edit a field go through unsealed. With the seal left on, a mismatch of the
    // seal would be reported and the check of the field itself would not be what is tested.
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
             // toObject returns a copy, so the changed answers have to be put back into the root.
             // The work has only its check bits answered, which makes a syndrome come too early.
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
    // Every case reuses the same path. The inner block closes the file before load opens it, so
    // the bytes are on disk by then, and the later comparison shows that a refused file was not
    // rewritten.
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
    // good.json exists, so the free name beside it is good-2.json. That second file is not on disk
    // here, so good-3.json follows from the name passed to nextPath.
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
    const QByteArray good = json(w);
    const QJsonObject root = QJsonDocument::fromJson(good).object();
    ASSERT_EQ(root["version"].toInt(), 2);
    ASSERT_TRUE(root["seal"].isString());
    EXPECT_EQ(root["seal"].toString().size(), 64);

    // Another work's seal has the right form but belongs to other content, so a check of length
    // and digits alone would let it through.
    lab::Work other = freshWork(13);
    const QString otherSeal = QJsonDocument::fromJson(json(other)).object()["seal"].toString();
    const QString seal = root["seal"].toString();
    const struct {
        const char *what;
        QByteArray bytes;
        // Of these cases only the changed variant is unreadable: the inputs stored in the file
        // belong to variant 12 and do not fit 13. In the others load both returns the work and
        // reports the change.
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
        // Starts as false here and as true before the compact file below, so in both places the
        // expected value has to come from the call and not from the initial one.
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
    auto compact = lab::readWork(QJsonDocument(root).toJson(QJsonDocument::Compact), &problem, &changed);
    ASSERT_TRUE(compact) << problem.toStdString();
    EXPECT_FALSE(changed);
    EXPECT_EQ(compact->seal(), lab::Seal::Kept);
    EXPECT_TRUE(*compact == w);

    // The first format has no seal: taken up, marked so, and written on in
    // its own format without one.
    auto old = lab::readWork(unsealed(w), &problem, &changed);
    ASSERT_TRUE(old) << problem.toStdString();
    EXPECT_FALSE(changed);
    EXPECT_EQ(old->seal(), lab::Seal::None);
    EXPECT_EQ(old->version(), 1);
    EXPECT_TRUE(*old == w);
    // The first try was wrong and is at minute 1, so this is the second try of the same part.
    // Answering must not lift the work to version 2 or give it a seal.
    ASSERT_TRUE(old->answer(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits), at(2)));
    const QJsonObject again = QJsonDocument::fromJson(json(*old)).object();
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
    // Starts as true so that the test fails if save does not report its failure. The full disk
    // lasts only for the block, and the checks after it read the folder under normal conditions.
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
