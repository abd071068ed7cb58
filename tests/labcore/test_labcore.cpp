// The lab's rules alone, without Qt: variants, the key, a student's work with
// its marks and tries, its file and the file's seal.
#include "labcore/seal.h"
#include "labcore/work.h"
#include "model/decoder_circuit.h"
#include "model/line_progress.h"
#include "model/word_setup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

using N = EncoderCircuit::Node;
using lab::Mark;
using lab::Part;
using Json = nlohmann::json;

std::string digestOf(const std::string &key, const std::string &data) { return lab::hex(lab::hmacSha256(key, data)); }

// SHA-256 against FIPS 180-4's examples, HMAC-SHA-256 against RFC 4231's
// test cases (keys shorter than, equal to after hashing, and longer than a
// block; data over several blocks).
TEST(LabSeal, Sha256AndHmacGiveThePublishedDigests)
{
    EXPECT_EQ(lab::hex(lab::sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(lab::hex(lab::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(lab::hex(lab::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(lab::hex(lab::sha256(std::string(1000000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // Lengths about the padding's edges: 55, 56, 63, 64 bytes.
    EXPECT_EQ(lab::hex(lab::sha256(std::string(55, 'a'))), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(lab::hex(lab::sha256(std::string(56, 'a'))), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
    EXPECT_EQ(lab::hex(lab::sha256(std::string(64, 'a'))), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");

    const struct {
        std::string key, data, mac;
    } rfc4231[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19",
         std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const auto &c : rfc4231)
        EXPECT_EQ(digestOf(c.key, c.data), c.mac) << c.data;
}

// Times as work files hold them: UTC with milliseconds; an offset or its
// absence read as Qt's ISO reading takes them.
TEST(LabTime, IsoTextBothWays)
{
    const lab::Time t{1797328800250, 180}; // 2026-12-15T10:00:00.250Z
    EXPECT_EQ(lab::isoTime(t), "2026-12-15T10:00:00.250Z");
    EXPECT_EQ(lab::parseIsoTime("2026-12-15T10:00:00.250Z"), t);
    EXPECT_EQ(lab::parseIsoTime("2026-12-15T13:00:00.250+03:00")->utcMs, t.utcMs);
    EXPECT_EQ(lab::parseIsoTime("2026-12-15T13:00:00.250+03:00")->offsetMinutes, 180);
    EXPECT_EQ(lab::parseIsoTime("2026-12-15T10:00:00Z")->utcMs, t.utcMs - 250);
    EXPECT_EQ(lab::isoTime({0, 0}), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(lab::isoTime({-1, 0}), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(lab::isoTime(*lab::parseIsoTime("2024-02-29T23:59:59.999Z")), "2024-02-29T23:59:59.999Z");
    for (const char *bad : {"", "2026-12-15", "2026-02-30T10:00:00Z", "2026-12-15T24:00:00Z", "2026-12-15T10:00:00.Z",
                            "2026-12-15T10:00:00Zjunk", "2026-12-15 10:00:00Z", "2026-13-01T10:00:00Z", "abcd-12-15T10:00:00Z"})
        EXPECT_FALSE(lab::parseIsoTime(bad)) << bad;
}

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
        EXPECT_EQ(k.twoErrorSyndrome, named);
    }
}


// Task 5 with two wrong bits: the syndrome and main memory, as the decoder
// forms them stepped one half-period at a time through the whole word, for
// a table of variants (and, frozen, what a few of them ask).
TEST(LabKey, TwoWrongBitsAsTheDecoderSteppedToTheEndHoldsThem)
{
    const struct {
        int variant, syndrome;
        std::array<int32_t, 4> memory;
    } frozen[] = {{1, 1, {0, 0, 0, 1}}, {2, 7, {0, 1, 0, 1}}, {17, 3, {1, 1, 0, 0}}, {40, 3, {0, 1, 1, 0}}, {99, 7, {0, 0, 1, 1}}};
    for (const auto &f : frozen) {
        SCOPED_TRACE(f.variant);
        const lab::Key k = lab::keyOf(lab::variant(f.variant));
        EXPECT_EQ(k.twoErrorSyndrome, f.syndrome);
        EXPECT_EQ(k.twoErrorMemory, f.memory);
    }
    for (int n = lab::kFirstVariant; n <= lab::kLastVariant; n += 7) {
        SCOPED_TRACE(n);
        const lab::Variant v = lab::variant(n);
        WordSetup words;
        DecoderCircuit d{words};
        ASSERT_TRUE(d.holdWord({v.decoderSent(), v.twoErrorVector()}));
        d.presetForDecoderChoice();
        int steps = 0;
        while (d.stepEnabled() && steps < kTraceColumns) {
            d.decoderStep();
            ++steps;
        }
        const lab::Key k = lab::keyOf(v);
        EXPECT_EQ(k.twoErrorSyndrome, syndromeSoFar(d.state()));
        EXPECT_EQ(k.twoErrorMemory, mainMemory(d.state()));
        EXPECT_EQ(lab::rightAnswer(k, Part::TwoErrorSyndrome), std::vector<int>{k.twoErrorSyndrome});
        EXPECT_EQ(lab::rightAnswer(k, Part::TwoErrorMemory), lab::memoryBits(k.twoErrorMemory));
    }
}

TEST(LabWords, OneWayOfWritingBits)
{
    hamming::Word w{};
    w[1] = w[4] = w[7] = 1;
    EXPECT_EQ(lab::bitString(lab::wordBits(w)), "1 0 0 1 0 0 1");
    EXPECT_EQ(lab::bitString(lab::infoBits(0b1011), ""), "1011");
    EXPECT_EQ(lab::bitString(lab::memoryBits({0, 1, 1, 0})), "0 1 1 0");
    EXPECT_EQ(lab::bitString({}), "");
}

lab::Time at(int minute) { return {1797328800000 + minute * 60000LL, 0}; }

lab::Work freshWork(int variant = 7)
{
    return lab::Work("Иванова Мария", "ТМ-31", variant, at(0));
}

std::vector<int> wrongOf(const lab::Work &w, Part p)
{
    std::vector<int> v = lab::rightAnswer(w.key(), p);
    v[0] = v[0] == 0 ? 1 : 0;
    return v;
}

// A whole lab: right at once, right at the second try, wrong twice (the task
// counts wrong, the lab goes on), a prediction with its single try; answers
// out of turn, of the wrong shape or of a part this lab does not ask are not
// taken.
TEST(LabWork, WalksTheTasksInOrderWithTwoTriesEach)
{
    lab::Work w = freshWork();
    EXPECT_EQ(w.parts(), lab::partsOf(lab::LastTask::SyndromeAndMemory));
    EXPECT_EQ(w.parts().size(), size_t{lab::kPartCount});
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
    for (Part p : {Part::Memory, Part::WordLength})
        ASSERT_TRUE(w.answer(p, lab::rightAnswer(w.key(), p), at(8)));
    EXPECT_EQ(w.mark(lab::Task::Decoding), Mark::Wrong);
    EXPECT_EQ(w.current(), Part::TwoErrorSyndrome);
    EXPECT_FALSE(w.answer(Part::TwoErrorVerdict, {0}, at(9))) << "this lab asks the syndrome";
    EXPECT_FALSE(w.answer(Part::TwoErrorSyndrome, {8}, at(9))) << "0 ... 7";
    ASSERT_TRUE(w.answer(Part::TwoErrorSyndrome, {(w.key().twoErrorSyndrome + 1) % 8}, at(9)));
    ASSERT_TRUE(w.answer(Part::TwoErrorSyndrome, lab::rightAnswer(w.key(), Part::TwoErrorSyndrome), at(10)));
    EXPECT_EQ(w.mark(lab::Task::TwoErrors), Mark::TryAgain);
    ASSERT_TRUE(w.answer(Part::TwoErrorMemory, lab::rightAnswer(w.key(), Part::TwoErrorMemory), at(11)));
    EXPECT_EQ(w.mark(lab::Task::TwoErrors), Mark::Right);
    EXPECT_TRUE(w.finished(lab::Task::TwoErrors));
    EXPECT_FALSE(w.current());
    EXPECT_EQ(w.score(), lab::kPartCount - 2);
    EXPECT_FALSE(w.answer(Part::TwoErrorMemory, lab::rightAnswer(w.key(), Part::TwoErrorMemory), at(12))) << "over";
}

Json parsed(const lab::Work &w) { return Json::parse(w.toJson()); }
std::string edited(const lab::Work &w, const std::function<void(Json &)> &edit)
{
    Json root = parsed(w);
    edit(root);
    return root.dump(4);
}
// A work file of the first format: no seal, so its content is checked as
// it stands.
std::string unsealed(const lab::Work &w, const std::function<void(Json &)> &edit = {})
{
    return edited(w, [&edit](Json &r) {
        r.erase("seal");
        r["version"] = 1;
        if (edit)
            edit(r);
    });
}

// A work file holds everything and gives it back; its marks are worked out
// afresh, so a file edited to claim a wrong answer right shows it wrong; any
// name and the student's number go into the file and come back as they were.
TEST(LabWork, FileRoundTripAndMarksWorkedOutAfresh)
{
    lab::Work w = freshWork(33);
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(1)));
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(2)));
    ASSERT_TRUE(w.answer(Part::Prediction1, lab::rightAnswer(w.key(), Part::Prediction1), at(3)));
    lab::Problem problem;
    const auto back = lab::Work::fromJson(w.toJson(), &problem);
    ASSERT_TRUE(back) << problem.reason;
    EXPECT_TRUE(*back == w);
    EXPECT_EQ(back->mark(Part::CheckBits), Mark::Wrong);
    EXPECT_EQ(back->score(), 1);
    EXPECT_EQ(back->tries(Part::CheckBits).at(1).time, at(2));
    EXPECT_FALSE(parsed(w).contains("student_id")) << "absent when not given";

    const auto editedMarks = lab::Work::fromJson(unsealed(w, [](Json &r) {
        r["marks"] = Json{{"check_bits", "right"}, {"prediction_1", "right"}};
        r["score"] = 9;
    }), &problem);
    ASSERT_TRUE(editedMarks) << problem.reason;
    EXPECT_EQ(editedMarks->mark(Part::CheckBits), Mark::Wrong);
    EXPECT_EQ(editedMarks->score(), 1);

    const std::string names[] = {"Пётр", "שלום עולם", "🙂 Ω", "tab\tand\nnewline\x01 \"q\" \\ / \x7f", std::string(500, 'Z')};
    for (const std::string &name : names) {
        lab::Work n(name, name, 5, at(0), name + "@example.org");
        const std::string json = n.toJson();
        const auto again = lab::Work::fromJson(json, &problem);
        ASSERT_TRUE(again) << problem.reason;
        EXPECT_EQ(again->student(), name);
        EXPECT_EQ(again->group(), name);
        EXPECT_EQ(again->studentId(), name + "@example.org");
        EXPECT_EQ(again->seal(), lab::Seal::Kept);
        EXPECT_EQ(parsed(n)["student_id"], name + "@example.org");
    }
}

// Texts that are no work file this program takes up, each with its reason.
TEST(LabWork, TextsThatAreNoWorkFileAreRefusedWithTheirReason)
{
    lab::Work w = freshWork(12);
    ASSERT_TRUE(w.answer(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits), at(1)));
    const std::string good = w.toJson();
    using P = lab::Problem;
    const auto withAnswer = [](const char *name, Json value) {
        return [name, value](Json &r) { r["answers"][name] = Json::array({Json{{"value", value}, {"time", "2026-12-15T10:00:00Z"}}}); };
    };
    const struct {
        const char *what;
        std::string text;
        P::Reason reason;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), P::JsonTruncated},
        {"a string not closed", "{\"student\": \"Иван", P::JsonUnterminatedString},
        {"not UTF-8", "{\"student\": \"\xff\xfe\"}", P::JsonNotUtf8},
        {"not JSON", "студент: Иванова", P::JsonOther},
        {"an array", "[1, 2, 3]", P::NotAWork},
        {"another format", unsealed(w, [](Json &r) { r["format"] = "hamming-report"; }), P::OtherFormat},
        {"another version", unsealed(w, [](Json &r) { r["version"] = 3; }), P::Version},
        {"variant 0", unsealed(w, [](Json &r) { r["variant"] = 0; }), P::VariantNumber},
        {"variant 100", unsealed(w, [](Json &r) { r["variant"] = 100; }), P::VariantNumber},
        {"variant abc", unsealed(w, [](Json &r) { r["variant"] = "abc"; }), P::VariantNumber},
        {"variant 12.5", unsealed(w, [](Json &r) { r["variant"] = 12.5; }), P::VariantNumber},
        {"no student", unsealed(w, [](Json &r) { r["student"] = "  "; }), P::NoStudent},
        {"a group that is a number", unsealed(w, [](Json &r) { r["group"] = 31; }), P::BadGroup},
        {"a student number that is a number", unsealed(w, [](Json &r) { r["student_id"] = 31; }), P::BadStudentId},
        {"no start", unsealed(w, [](Json &r) { r["started"] = "вчера"; }), P::BadStarted},
        {"a variant that does not match its inputs", unsealed(w, [](Json &r) { r["variant"] = 13; }), P::InputsOfAnotherVariant},
        {"no answers", unsealed(w, [](Json &r) { r.erase("answers"); }), P::NoAnswers},
        {"an answer out of turn", unsealed(w, withAnswer("syndrome", {3})), P::AnswersOutOfCourse},
        {"a value out of range", unsealed(w, withAnswer("check_bits", {0, 1, 7})), P::BadAnswer},
        {"a value not whole", unsealed(w, withAnswer("check_bits", {0, 1, 0.5})), P::BadAnswer},
        {"an unknown answer", unsealed(w, [](Json &r) { r["answers"]["secret"] = Json::array(); }), P::UnknownAnswer},
        {"both questions of task 5", unsealed(w, [](Json &r) {
             r["answers"]["two_errors_syndrome"] = Json::array();
             r["answers"]["two_errors_memory_is_sent"] = Json::array();
         }), P::AnswersOutOfCourse},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        P problem;
        EXPECT_FALSE(lab::Work::fromJson(c.text, &problem));
        EXPECT_EQ(problem.reason, c.reason);
    }
    P problem;
    lab::Work::fromJson(unsealed(w, [](Json &r) { r["version"] = "3"; }), &problem);
    EXPECT_EQ(problem.detail, "3") << "the version as written";
    lab::Work::fromJson(unsealed(w, [](Json &r) { r["answers"]["secret"] = Json::array(); }), &problem);
    EXPECT_EQ(problem.detail, "secret");
}

// Every write seals the file; a file whose seal does not match its content
// is broken, still read when its content makes a work; one of the first
// format, without a seal, is taken up as it stands.
TEST(LabWork, ASealedFileEditedByHandIsBroken)
{
    lab::Work w = freshWork(12);
    ASSERT_TRUE(w.answer(Part::CheckBits, wrongOf(w, Part::CheckBits), at(1)));
    const Json root = parsed(w);
    ASSERT_EQ(root["version"], 2);
    ASSERT_TRUE(root["seal"].is_string());
    const std::string seal = root["seal"];
    EXPECT_EQ(seal.size(), 64u);
    EXPECT_EQ(lab::sealOfContent(w.toJson()), seal);
    const std::string otherSeal = parsed(freshWork(13))["seal"];
    std::string upper = seal;
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const struct {
        const char *what;
        std::string text;
        bool readable; // the content itself still makes a work
    } cases[] = {
        {"a changed answer", edited(w, [&w](Json &r) {
             r["answers"]["check_bits"] = Json::array({Json{{"value", {w.key().a4, w.key().a2, w.key().a1}}, {"time", "2026-12-15T10:01:00.000Z"}}});
         }), true},
        {"a changed student", edited(w, [](Json &r) { r["student"] = "Петров Пётр"; }), true},
        {"an added student number", edited(w, [](Json &r) { r["student_id"] = "123456"; }), true},
        {"a changed variant", edited(w, [](Json &r) { r["variant"] = 13; }), false},
        {"a removed seal", edited(w, [](Json &r) { r.erase("seal"); }), true},
        {"the seal of another file", edited(w, [&otherSeal](Json &r) { r["seal"] = otherSeal; }), true},
        {"a seal one digit short", edited(w, [&seal](Json &r) { r["seal"] = seal.substr(0, 63); }), true},
        {"a seal one digit long", edited(w, [&seal](Json &r) { r["seal"] = seal + "0"; }), true},
        {"a seal in capitals", edited(w, [&upper](Json &r) { r["seal"] = upper; }), true},
        {"a seal that is a number", edited(w, [](Json &r) { r["seal"] = 12345; }), true},
        {"a seal that is an array", edited(w, [&seal](Json &r) { r["seal"] = Json::array({seal}); }), true},
        {"a seal that is null", edited(w, [](Json &r) { r["seal"] = nullptr; }), true},
        {"an added field", edited(w, [](Json &r) { r["note"] = "sealed?"; }), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        lab::Problem problem;
        bool changed = false;
        const std::optional<lab::Work> loaded = lab::Work::fromJson(c.text, &problem, &changed);
        EXPECT_TRUE(changed);
        EXPECT_EQ(problem.reason, lab::Problem::Changed);
        EXPECT_EQ(loaded.has_value(), c.readable);
        if (loaded) {
            EXPECT_EQ(loaded->seal(), lab::Seal::Broken);
        }
    }

    // The seal holds whatever the blanks and the order of the keys.
    lab::Problem problem;
    bool changed = true;
    const auto compact = lab::Work::fromJson(root.dump(), &problem, &changed);
    ASSERT_TRUE(compact);
    EXPECT_FALSE(changed);
    EXPECT_EQ(compact->seal(), lab::Seal::Kept);
    EXPECT_TRUE(*compact == w);

    // The first format has no seal: taken up, marked so, and written on in
    // its own format without one.
    auto old = lab::Work::fromJson(unsealed(w), &problem, &changed);
    ASSERT_TRUE(old) << problem.reason;
    EXPECT_FALSE(changed);
    EXPECT_EQ(old->seal(), lab::Seal::None);
    EXPECT_EQ(old->version(), 1);
    EXPECT_TRUE(*old == w);
    ASSERT_TRUE(old->answer(Part::CheckBits, lab::rightAnswer(w.key(), Part::CheckBits), at(2)));
    const Json again = parsed(*old);
    EXPECT_EQ(again["version"], 1);
    EXPECT_FALSE(again.contains("seal"));
}

std::string fixture(const char *name)
{
    std::ifstream f(std::string(HAMMING_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Files the program wrote before its rules were plain C++: a whole lab with
// the yes/no last task and a name full of characters JSON escapes, and a
// lab just begun. Their seals hold, any changed byte breaks them, and the
// whole lab keeps its old task 5.
TEST(LabWork, FilesWrittenBeforeKeepTheirSealAndTheirTaskFive)
{
    const std::string whole = fixture("lab-v2-before-core.json");
    ASSERT_FALSE(whole.empty());
    lab::Problem problem;
    bool changed = true;
    const auto w = lab::Work::fromJson(whole, &problem, &changed);
    ASSERT_TRUE(w) << problem.reason;
    EXPECT_FALSE(changed);
    EXPECT_EQ(w->seal(), lab::Seal::Kept);
    EXPECT_EQ(w->version(), 2);
    EXPECT_EQ(w->student(), "Ёлкина Дарья \"Д'Арк\" \\ / \x7f \u2028 🙂");
    EXPECT_EQ(w->group(), "ТМ-31 (ночь)");
    EXPECT_EQ(w->studentId(), "");
    EXPECT_EQ(w->variantNumber(), 17);
    EXPECT_EQ(lab::isoTime(w->started()), "2026-12-15T09:30:05.120Z");
    EXPECT_EQ(w->lastTask(), lab::LastTask::MemoryAndVerdict);
    EXPECT_EQ(w->parts(), lab::partsOf(lab::LastTask::MemoryAndVerdict));
    EXPECT_EQ(w->score(), 8);
    EXPECT_EQ(w->mark(lab::Task::TwoErrors), Mark::Right);
    EXPECT_EQ(w->tries(Part::TwoErrorVerdict).size(), 1u);
    EXPECT_FALSE(w->current());
    // Written again, it is the same work with the same seal.
    EXPECT_EQ(parsed(*w)["seal"], Json::parse(whole)["seal"]);
    EXPECT_TRUE(*lab::Work::fromJson(w->toJson()) == *w);

    const auto begun = lab::Work::fromJson(fixture("lab-v2-before-core-task1.json"), &problem, &changed);
    ASSERT_TRUE(begun) << problem.reason;
    EXPECT_EQ(begun->seal(), lab::Seal::Kept);
    EXPECT_EQ(begun->student(), "Петров Пётр");
    EXPECT_EQ(begun->lastTask(), lab::LastTask::SyndromeAndMemory) << "task 5 not reached: the new question";

    // A character changed anywhere in a value: a digit of an answer's time,
    // a letter of the name, a digit of the seal itself.
    const std::string seal = Json::parse(whole)["seal"];
    const struct {
        std::string from, to;
    } edits[] = {{"10:03:00.250Z", "10:03:01.250Z"}, {"Дарья", "Дарьё"}, {seal, (seal[0] == '1' ? "2" : "1") + seal.substr(1)}};
    for (const auto &e : edits) {
        SCOPED_TRACE(e.to);
        const size_t place = whole.find(e.from);
        ASSERT_NE(place, std::string::npos);
        std::string changedText = whole;
        changedText.replace(place, e.from.size(), e.to);
        changed = false;
        const auto broken = lab::Work::fromJson(changedText, &problem, &changed);
        EXPECT_TRUE(changed);
        ASSERT_TRUE(broken);
        EXPECT_EQ(broken->seal(), lab::Seal::Broken);
    }
}

// Which task 5 a file's work asks is read from its answers: the yes/no
// question once answered or once main memory was answered without a
// syndrome; the syndrome otherwise.
TEST(LabWork, TaskFiveOfAFileFollowsItsAnswers)
{
    lab::Work w = freshWork(40);
    for (Part p : w.parts()) {
        if (p != Part::TwoErrorSyndrome && p != Part::TwoErrorMemory) {
            ASSERT_TRUE(w.answer(p, lab::rightAnswer(w.key(), p), at(1)));
        }
    }
    const auto lastTaskOf = [&w](const std::function<void(Json &)> &edit) {
        const auto read = lab::Work::fromJson(unsealed(w, edit));
        return read ? std::optional(read->lastTask()) : std::nullopt;
    };
    const Json memory = Json::array({Json{{"value", lab::rightAnswer(w.key(), Part::TwoErrorMemory)}, {"time", "2026-12-15T10:05:00Z"}}});
    const Json verdict = Json::array({Json{{"value", {0}}, {"time", "2026-12-15T10:06:00Z"}}});
    const Json syndrome = Json::array({Json{{"value", {w.key().twoErrorSyndrome}}, {"time", "2026-12-15T10:05:00Z"}}});
    EXPECT_EQ(lastTaskOf({}), lab::LastTask::SyndromeAndMemory);
    EXPECT_EQ(lastTaskOf([&](Json &r) { r["answers"]["two_errors_memory"] = memory; }), lab::LastTask::MemoryAndVerdict);
    EXPECT_EQ(lastTaskOf([&](Json &r) {
        r["answers"]["two_errors_memory"] = memory;
        r["answers"]["two_errors_memory_is_sent"] = verdict;
    }), lab::LastTask::MemoryAndVerdict);
    EXPECT_EQ(lastTaskOf([&](Json &r) { r["answers"]["two_errors_syndrome"] = syndrome; }), lab::LastTask::SyndromeAndMemory);
    EXPECT_EQ(lastTaskOf([&](Json &r) {
        r["answers"]["two_errors_syndrome"] = syndrome;
        r["answers"]["two_errors_memory"] = memory;
    }), lab::LastTask::SyndromeAndMemory);
    EXPECT_EQ(lastTaskOf([&](Json &r) { r["answers"]["two_errors_memory_is_sent"] = verdict; }), std::nullopt)
        << "the yes/no answer before main memory";

    // An old lab taken up goes on with its own question and keeps it.
    auto old = lab::Work::fromJson(unsealed(w, [&](Json &r) { r["answers"]["two_errors_memory"] = memory; }));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->current(), Part::TwoErrorVerdict);
    ASSERT_TRUE(old->answer(Part::TwoErrorVerdict, {0}, at(7)));
    EXPECT_EQ(old->score(), lab::kPartCount);
    EXPECT_EQ(lab::Work::fromJson(old->toJson())->lastTask(), lab::LastTask::MemoryAndVerdict);
}

} // namespace
