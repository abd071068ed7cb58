#include "labcore/work.h"

#include "labcore/seal.h"

#include <nlohmann/json.hpp>

namespace lab {

namespace {

using Json = nlohmann::json;

constexpr const char *kFormat = "hamming-lab";

// The key of the work file's seal, built into the program. It is named here
// and nowhere else (it could as well come from a setting). Anyone who reads it
// out of the program can seal a file of their own: the seal stops a file
// edited by hand, not someone who takes the program apart.
constexpr char kSealKey[] = "hamming-lab/7,4/seal/2c9f41d7e0a85b36";
constexpr const char *kSealField = "seal";

constexpr TaskInfo kTasks[kTaskCount] = {
    {Task::Encoding, TaskWord::EncoderBits},
    {Task::Prediction, TaskWord::EncoderBits},
    {Task::Decoding, TaskWord::OneError},
    {Task::WordLength, TaskWord::OneError},
    {Task::TwoErrors, TaskWord::TwoErrors},
};

constexpr const char *kCheckBitNames = "a4 a2 a1";
constexpr const char *kMemoryBitNames = "a7 a6 a5 a3";

constexpr PartInfo kParts[kPartKinds] = {
    {Part::CheckBits, Task::Encoding, "check_bits", AnswerKind::Bits, 3, 1, 2, 0, kCheckBitNames, -1,
     [](const Key &k) { return std::vector<int>{k.a4, k.a2, k.a1}; }, Kept::CheckBits},
    {Part::Prediction1, Task::Prediction, "prediction_1", AnswerKind::Bits, 3, 1, 1, 0, "", 0,
     [](const Key &k) { return std::vector<int>(k.predicted[0].begin(), k.predicted[0].end()); }, Kept::Nothing},
    {Part::Prediction2, Task::Prediction, "prediction_2", AnswerKind::Bits, 3, 1, 1, 0, "", 1,
     [](const Key &k) { return std::vector<int>(k.predicted[1].begin(), k.predicted[1].end()); }, Kept::Nothing},
    {Part::Prediction3, Task::Prediction, "prediction_3", AnswerKind::Bits, 3, 1, 1, 0, "", 2,
     [](const Key &k) { return std::vector<int>(k.predicted[2].begin(), k.predicted[2].end()); }, Kept::Nothing},
    {Part::Syndrome, Task::Decoding, "syndrome", AnswerKind::Number, 1, 7, 2, 0, "", -1,
     [](const Key &k) { return std::vector<int>{k.syndrome}; }, Kept::Syndrome},
    {Part::Memory, Task::Decoding, "memory", AnswerKind::Bits, 4, 1, 2, 0, kMemoryBitNames, -1,
     [](const Key &k) { return memoryBits(k.memory); }, Kept::Memory},
    {Part::WordLength, Task::WordLength, "decoder_steps", AnswerKind::Number, 1, kTraceColumns, 2, 1, "", -1,
     [](const Key &k) { return std::vector<int>{k.decoderSteps}; }, Kept::Steps},
    {Part::TwoErrorSyndrome, Task::TwoErrors, "two_errors_syndrome", AnswerKind::Number, 1, 7, 2, 0, "", -1,
     [](const Key &k) { return std::vector<int>{k.twoErrorSyndrome}; }, Kept::Syndrome},
    {Part::TwoErrorMemory, Task::TwoErrors, "two_errors_memory", AnswerKind::Bits, 4, 1, 2, 0, kMemoryBitNames, -1,
     [](const Key &k) { return memoryBits(k.twoErrorMemory); }, Kept::Syndrome},
    {Part::TwoErrorVerdict, Task::TwoErrors, "two_errors_memory_is_sent", AnswerKind::YesNo, 1, 1, 2, 0, "", -1,
     [](const Key &k) { return std::vector<int>{k.twoErrorMemoryIsSent ? 1 : 0}; }, Kept::Syndrome},
};

// Each table holds its rows in the order of their enum, which indexes it.
constexpr bool rowsInOrder()
{
    for (int i = 0; i < kTaskCount; ++i)
        if (kTasks[i].task != static_cast<Task>(i))
            return false;
    for (int i = 0; i < kPartKinds; ++i)
        if (kParts[i].part != static_cast<Part>(i))
            return false;
    return true;
}
static_assert(rowsInOrder());

// The seal of a file's content: HMAC-SHA-256 over the content without its
// seal in one fixed form, compact JSON with the keys in order, as 64
// lowercase hex digits. Blanks and the order the file writes its keys in do
// not count; every value does. The form is the one the program wrote its
// first sealed files in: keys sorted, no blanks, only '"', '\' and the
// control characters escaped (\b \f \n \r \t, \u00XX for the others), every
// other character as UTF-8, whole numbers without a point.
std::string sealOf(Json content)
{
    content.erase(kSealField);
    return hex(hmacSha256(kSealKey, content.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

// Whether the file's seal is the seal of its content: a string of exactly 64
// hex digits equal to it.
bool sealHolds(const Json &root)
{
    const auto seal = root.find(kSealField);
    if (seal == root.end() || !seal->is_string())
        return false;
    const std::string &written = seal->get_ref<const std::string &>();
    const std::string right = sealOf(root);
    if (written.size() != right.size())
        return false;
    // Compared in full whatever the first difference.
    unsigned char differ = 0;
    for (size_t i = 0; i < right.size(); ++i)
        differ |= static_cast<unsigned char>(written[i] ^ right[i]);
    return differ == 0;
}

std::string bitsOf(const std::vector<int> &bits) { return bitString(bits, ""); }

// A JSON number that is a whole int: its value.
std::optional<int> wholeNumber(const Json &v)
{
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= -(1LL << 30) && n <= (1LL << 30))
            return static_cast<int>(n);
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d >= -(1 << 30) && d <= (1 << 30) && d == static_cast<int>(d))
            return static_cast<int>(d);
    }
    return std::nullopt;
}

const Json &field(const Json &object, const char *name)
{
    static const Json missing;
    if (!object.is_object())
        return missing;
    const auto it = object.find(name);
    return it == object.end() ? missing : *it;
}

std::string stringOf(const Json &v) { return v.is_string() ? v.get<std::string>() : std::string(); }

bool blank(const std::string &s) { return s.find_first_not_of(" \t\n\r\f\v") == std::string::npos; }

// The parser's error, in kinds the program words itself.
Problem jsonProblem(const nlohmann::json::parse_error &e, size_t size)
{
    const std::string what = e.what();
    Problem p;
    p.number = static_cast<long long>(e.byte);
    if (what.find("UTF-8") != std::string::npos)
        p.reason = Problem::JsonNotUtf8;
    else if (what.find("missing closing quote") != std::string::npos)
        p.reason = Problem::JsonUnterminatedString;
    else if (e.byte >= size || what.find("end of input") != std::string::npos)
        p.reason = Problem::JsonTruncated;
    else
        p.reason = Problem::JsonOther;
    return p;
}

} // namespace

const PartInfo &info(Part part) { return kParts[static_cast<size_t>(part)]; }
const TaskInfo &info(Task task) { return kTasks[static_cast<size_t>(task)]; }

const std::vector<Part> &partsOf(LastTask last)
{
    static const std::vector<Part> now{Part::CheckBits, Part::Prediction1, Part::Prediction2,
                                       Part::Prediction3, Part::Syndrome, Part::Memory,
                                       Part::WordLength, Part::TwoErrorSyndrome, Part::TwoErrorMemory};
    static const std::vector<Part> before{Part::CheckBits, Part::Prediction1, Part::Prediction2,
                                          Part::Prediction3, Part::Syndrome, Part::Memory,
                                          Part::WordLength, Part::TwoErrorMemory, Part::TwoErrorVerdict};
    return last == LastTask::SyndromeAndMemory ? now : before;
}

Task taskOf(Part part) { return info(part).task; }
int valueCount(Part part) { return info(part).values; }
int largestValue(Part part) { return info(part).largest; }
int triesAllowed(Part part) { return info(part).tries; }
const char *partName(Part part) { return info(part).name; }

std::optional<Part> partNamed(std::string_view name)
{
    for (const PartInfo &p : kParts)
        if (name == p.name)
            return p.part;
    return std::nullopt;
}

std::vector<int> rightAnswer(const Key &k, Part part) { return info(part).right(k); }

bool fits(Part part, const std::vector<int> &value)
{
    if (static_cast<int>(value.size()) != valueCount(part))
        return false;
    for (int v : value)
        if (v < 0 || v > largestValue(part))
            return false;
    return true;
}

std::vector<int> wordBits(const hamming::Word &w)
{
    std::vector<int> b;
    for (size_t p = 1; p <= 7; ++p)
        b.push_back(w[p]);
    return b;
}

std::vector<int> infoBits(int info) { return {info >> 3 & 1, info >> 2 & 1, info >> 1 & 1, info & 1}; }

std::vector<int> memoryBits(const std::array<int32_t, 4> &m) { return {m[0], m[1], m[2], m[3]}; }

std::string bitString(const std::vector<int> &bits, std::string_view between)
{
    std::string s;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (i > 0)
            s += between;
        s += std::to_string(bits[i]);
    }
    return s;
}

Work::Work(std::string student, std::string group, int variant, Time started, std::string studentId)
    : student_(std::move(student)), group_(std::move(group)), studentId_(std::move(studentId)),
      variant_(lab::variant(variant)), key_(keyOf(variant_)), started_(started)
{
}

Mark Work::mark(Part part) const
{
    const std::vector<Try> &t = tries(part);
    if (t.empty())
        return Mark::NotAnswered;
    if (t.back().value == rightAnswer(key_, part))
        return Mark::Right;
    return static_cast<int>(t.size()) >= triesAllowed(part) ? Mark::Wrong : Mark::TryAgain;
}

Mark Work::mark(Task task) const
{
    bool anyWrong = false, allRight = true, anyAnswered = false, finished = true;
    for (Part p : parts()) {
        if (taskOf(p) != task)
            continue;
        const Mark m = mark(p);
        anyWrong |= m == Mark::Wrong;
        allRight &= m == Mark::Right;
        anyAnswered |= m != Mark::NotAnswered;
        finished &= m == Mark::Right || m == Mark::Wrong;
    }
    if (allRight)
        return Mark::Right;
    if (finished && anyWrong)
        return Mark::Wrong;
    return anyAnswered ? Mark::TryAgain : Mark::NotAnswered;
}

bool Work::finished(Part part) const
{
    const Mark m = mark(part);
    return m == Mark::Right || m == Mark::Wrong;
}

bool Work::finished(Task task) const
{
    for (Part p : parts())
        if (taskOf(p) == task && !finished(p))
            return false;
    return true;
}

std::optional<Part> Work::current() const
{
    for (Part p : parts())
        if (!finished(p))
            return p;
    return std::nullopt;
}

bool Work::answer(Part part, std::vector<int> value, Time time)
{
    if (current() != part || !fits(part, value))
        return false;
    tries_[static_cast<size_t>(part)].push_back({std::move(value), time});
    return true;
}

int Work::score() const
{
    int right = 0;
    for (Part p : parts())
        right += mark(p) == Mark::Right ? 1 : 0;
    return right;
}

bool Work::operator==(const Work &o) const
{
    return student_ == o.student_ && group_ == o.group_ && studentId_ == o.studentId_ &&
           variant_.number == o.variant_.number && started_ == o.started_ && lastTask_ == o.lastTask_ &&
           tries_ == o.tries_;
}

std::string sealOfContent(std::string_view json) { return sealOf(Json::parse(json)); }

std::string Work::toJson() const
{
    Json answers = Json::object();
    // For a reader of the file only: the program works marks out afresh.
    Json marks = Json::object();
    for (Part p : parts()) {
        if (tries(p).empty())
            continue;
        Json list = Json::array();
        for (const Try &t : tries(p))
            list.push_back(Json{{"value", t.value}, {"time", isoTime(t.time)}});
        answers[partName(p)] = std::move(list);
        const Mark m = mark(p);
        marks[partName(p)] = m == Mark::Right ? "right" : m == Mark::Wrong ? "wrong" : "try_again";
    }
    Json root{
        {"format", kFormat},
        {"version", version_},
        {"student", student_},
        {"group", group_},
        {"variant", variant_.number},
        {"started", isoTime(started_)},
        {"inputs",
         {{"encoder_info", bitsOf(infoBits(variant_.encoderInfo))},
          {"received", bitsOf(wordBits(key_.received))},
          {"received_two_errors", bitsOf(wordBits(key_.receivedTwoErrors))}}},
        {"answers", std::move(answers)},
        {"marks", std::move(marks)},
        {"score", score()},
        {"out_of", kPartCount},
    };
    // Only when given: files without it read as before.
    if (!studentId_.empty())
        root["student_id"] = studentId_;
    if (version_ >= kWorkVersion)
        root[kSealField] = sealOf(root);
    return root.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<Work> Work::fromJson(std::string_view json, Problem *problem, bool *changed)
{
    if (changed)
        *changed = false;
    bool broken = false;
    // Once the seal is found broken, that is the file's problem, whatever
    // else is wrong with its content.
    const auto fail = [&](Problem::Reason reason, std::string detail = {}, long long number = 0) -> std::optional<Work> {
        if (problem)
            *problem = broken ? Problem{Problem::Changed, {}, 0} : Problem{reason, std::move(detail), number};
        return std::nullopt;
    };
    Json root;
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const nlohmann::json::parse_error &e) {
        const Problem p = jsonProblem(e, json.size());
        return fail(p.reason, {}, p.number);
    }
    if (!root.is_object())
        return fail(Problem::NotAWork);
    if (stringOf(field(root, "format")) != kFormat)
        return fail(Problem::OtherFormat);
    const Json &version = field(root, "version");
    const std::optional<int> fileVersion = wholeNumber(version);
    if (!fileVersion || (*fileVersion != kWorkVersion && *fileVersion != kUnsealedVersion))
        return fail(Problem::Version, version.is_string() ? version.get<std::string>() : version.dump());
    if (*fileVersion >= kWorkVersion && !sealHolds(root)) {
        broken = true;
        if (changed)
            *changed = true;
    }
    const std::optional<int> number = wholeNumber(field(root, "variant"));
    if (!number || !isVariant(*number))
        return fail(Problem::VariantNumber);
    const Json &student = field(root, "student");
    const Json &group = field(root, "group");
    const Json &studentId = field(root, "student_id");
    if (!student.is_string() || blank(student.get<std::string>()))
        return fail(Problem::NoStudent);
    if (!group.is_string())
        return fail(Problem::BadGroup);
    if (!studentId.is_null() && !studentId.is_string())
        return fail(Problem::BadStudentId);
    const std::optional<Time> started = parseIsoTime(stringOf(field(root, "started")));
    if (!started)
        return fail(Problem::BadStarted);

    Work work(student.get<std::string>(), group.get<std::string>(), *number, *started, stringOf(studentId));
    work.version_ = *fileVersion;
    work.seal_ = broken ? Seal::Broken : *fileVersion >= kWorkVersion ? Seal::Kept : Seal::None;
    const Json &inputs = field(root, "inputs");
    if (stringOf(field(inputs, "encoder_info")) != bitsOf(infoBits(work.variant_.encoderInfo)) ||
        stringOf(field(inputs, "received")) != bitsOf(wordBits(work.key_.received)) ||
        stringOf(field(inputs, "received_two_errors")) != bitsOf(wordBits(work.key_.receivedTwoErrors)))
        return fail(Problem::InputsOfAnotherVariant, {}, work.variantNumber());

    const Json &answers = field(root, "answers");
    if (!answers.is_object())
        return fail(Problem::NoAnswers);
    for (const auto &[name, value] : answers.items())
        if (!partNamed(name))
            return fail(Problem::UnknownAnswer, name);
    // A lab begun before task 5 asked for the syndrome keeps its yes/no
    // question: the file holds an answer to it, or main memory answered with
    // no syndrome before it.
    if (answers.contains(partName(Part::TwoErrorVerdict)) ||
        (answers.contains(partName(Part::TwoErrorMemory)) && !answers.contains(partName(Part::TwoErrorSyndrome))))
        work.lastTask_ = LastTask::MemoryAndVerdict;
    // The answers are taken in the order of the tasks, as the lab takes them:
    // one it would not have taken (out of order, one try too many, a value
    // that does not fit, a part the lab does not ask) means the file does not
    // belong to this variant.
    for (const auto &[name, list] : answers.items()) {
        const Part p = *partNamed(name);
        bool asked = false;
        for (Part q : work.parts())
            asked |= q == p;
        if (!asked)
            return fail(Problem::AnswersOutOfCourse, {}, work.variantNumber());
        if (!list.is_array())
            return fail(Problem::BadAnswer, name);
    }
    for (Part p : work.parts()) {
        const Json &list = field(answers, partName(p));
        if (list.is_null())
            continue;
        for (const Json &t : list) {
            const Json &values = field(t, "value");
            const std::optional<Time> time = parseIsoTime(stringOf(field(t, "time")));
            std::vector<int> value;
            bool whole = values.is_array() && time.has_value();
            if (whole)
                for (const Json &v : values) {
                    const std::optional<int> n = wholeNumber(v);
                    whole &= n.has_value();
                    value.push_back(n.value_or(-1));
                }
            if (!whole || !fits(p, value))
                return fail(Problem::BadAnswer, partName(p));
            if (!work.answer(p, value, *time))
                return fail(Problem::AnswersOutOfCourse, {}, work.variantNumber());
        }
    }
    if (broken && problem)
        *problem = Problem{Problem::Changed, {}, 0};
    return work;
}

} // namespace lab
