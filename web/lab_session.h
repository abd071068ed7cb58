#pragma once

// The lab's work as a page would hold it: the lab's own rules (labcore:
// variants, the key from the models, marks and tries, the sealed work file),
// begun from a sign-in or taken up from a work file's text, answered part by
// part, written back as the same sealed JSON the desktop reads. Right
// answers leave only for a part that is finished, as on the desktop.

#include "labcore/work.h"
#include "model/decoder_circuit.h"
#include "model/encoder_circuit.h"

#include <optional>
#include <string>
#include <vector>

namespace web {

class LabSession {
public:
    // A new work; false for a variant out of 1 ... 99 or an empty name.
    bool start(const std::string &student, const std::string &group, const std::string &studentId, int variant,
               double utcMs, int offsetMinutes)
    {
        if (!lab::isVariant(variant) || student.empty())
            return false;
        work_ = lab::Work(student, group, variant, time(utcMs, offsetMinutes), studentId);
        return true;
    }

    // Takes a work file's text up: "" when taken, else the problem, nothing
    // taken: its name ("changed" for a file whose seal does not match), then
    // on lines of their own the values its words fill in, in their order
    // (the window program's LabWork texts: "version" is "версия файла %1 не
    // поддерживается (поддерживаются %2 и %3)", so the version the file
    // gives, then the two this program reads).
    std::string open(const std::string &json)
    {
        lab::Problem problem;
        bool changed = false;
        std::optional<lab::Work> w = lab::Work::fromJson(json, &problem, &changed);
        if (changed)
            return "changed";
        if (!w)
            return problemOf(problem);
        work_ = std::move(*w);
        return {};
    }

    bool started() const { return work_.has_value(); }
    // The work put away (kept by the page where it keeps it).
    void close() { work_.reset(); }
    std::string toJson() const { return work_ ? work_->toJson() : std::string(); }
    // "kept", "none" (a first-format file) or "broken".
    std::string seal() const
    {
        if (!work_)
            return {};
        switch (work_->seal()) {
        case lab::Seal::Kept: return "kept";
        case lab::Seal::None: return "none";
        case lab::Seal::Broken: break;
        }
        return "broken";
    }
    std::string student() const { return work_ ? work_->student() : std::string(); }
    std::string group() const { return work_ ? work_->group() : std::string(); }
    int variant() const { return work_ ? work_->variantNumber() : 0; }
    int score() const { return work_ ? work_->score() : 0; }
    // What a whole lab scores: one for each part it asks.
    int outOf() const { return lab::kPartCount; }

    // The name of the part waiting for an answer ("" when the lab is over),
    // and how an answer to a part is given.
    std::string current() const
    {
        if (!work_)
            return {};
        const auto part = work_->current();
        return part ? lab::partName(*part) : std::string();
    }
    int values(const std::string &part) const { return named(part) ? lab::valueCount(*named(part)) : 0; }
    int largest(const std::string &part) const { return named(part) ? lab::largestValue(*named(part)) : 0; }
    int tries(const std::string &part) const { return named(part) ? lab::triesAllowed(*named(part)) : 0; }

    // A try of the current part: its values comma-separated; false (nothing
    // recorded) when it is not the current part or the values do not fit.
    bool answer(const std::string &part, const std::string &values, double utcMs, int offsetMinutes)
    {
        const auto p = named(part);
        if (!work_ || !p)
            return false;
        std::vector<int> v;
        std::string number;
        for (char c : values + ",") {
            if (c == ',') {
                if (number.empty())
                    return false;
                v.push_back(std::stoi(number));
                number.clear();
            } else if (c >= '0' && c <= '9' && number.size() < 3) {
                number += c;
            } else {
                return false;
            }
        }
        return work_->answer(*p, std::move(v), time(utcMs, offsetMinutes));
    }

    // "", "try again", "right" or "wrong".
    std::string mark(const std::string &part) const
    {
        const auto p = named(part);
        if (!work_ || !p)
            return {};
        switch (work_->mark(*p)) {
        case lab::Mark::TryAgain: return "try again";
        case lab::Mark::Right: return "right";
        case lab::Mark::Wrong: return "wrong";
        case lab::Mark::NotAnswered: break;
        }
        return {};
    }
    // The right answer of a finished part, comma-separated; "" before.
    std::string rightAnswer(const std::string &part) const
    {
        const auto p = named(part);
        if (!work_ || !p || !work_->finished(*p))
            return {};
        std::string s;
        for (int v : lab::rightAnswer(work_->key(), *p))
            s += (s.empty() ? "" : ",") + std::to_string(v);
        return s;
    }

    // How a part is answered: "bits", "number" or "yesno"; its task (0 ... 4),
    // the smallest number offered, the names of its bits ("a4 a2 a1").
    std::string kind(const std::string &part) const
    {
        const auto p = named(part);
        if (!p)
            return {};
        switch (lab::info(*p).kind) {
        case lab::AnswerKind::Number: return "number";
        case lab::AnswerKind::YesNo: return "yesno";
        case lab::AnswerKind::Bits: break;
        }
        return "bits";
    }
    int task(const std::string &part) const { return named(part) ? static_cast<int>(lab::taskOf(*named(part))) : -1; }
    int smallest(const std::string &part) const { return named(part) ? lab::info(*named(part)).smallest : 0; }
    std::string bitNames(const std::string &part) const { return named(part) ? lab::info(*named(part)).bits : ""; }
    int prediction(const std::string &part) const { return named(part) ? lab::info(*named(part)).prediction : -1; }
    int triesMade(const std::string &part) const
    {
        return work_ && named(part) ? static_cast<int>(work_->tries(*named(part)).size()) : 0;
    }
    // A task's mark (0 ... 4), as mark() gives a part's; "" not begun.
    std::string taskMark(int task) const
    {
        if (!work_ || task < 0 || task >= lab::kTaskCount)
            return {};
        switch (work_->mark(static_cast<lab::Task>(task))) {
        case lab::Mark::TryAgain: return "try again";
        case lab::Mark::Right: return "right";
        case lab::Mark::Wrong: return "wrong";
        case lab::Mark::NotAnswered: break;
        }
        return {};
    }

    // The words the questions name, bits blank between: the encoder's
    // information bits, the word the decoder receives (one error at most),
    // the decoder's sent word and the word received with two errors.
    int encoderInfo() const { return work_ ? work_->variant().encoderInfo : 0; }
    std::string words() const
    {
        if (!work_)
            return {};
        const lab::Variant &v = work_->variant();
        const lab::Key &k = work_->key();
        return lab::bitString(lab::infoBits(v.encoderInfo)) + "|" + lab::bitString(lab::wordBits(k.received)) + "|" +
               lab::bitString(lab::wordBits(v.decoderSent())) + "|" + lab::bitString(lab::wordBits(k.receivedTwoErrors));
    }
    // A prediction (0 ... 2): the step it asks about, and its three nodes
    // (the encoder's node numbers, comma-separated).
    int predictionStep(int k) const { return work_ && k >= 0 && k < 3 ? work_->variant().predictions[static_cast<size_t>(k)].step : 0; }
    std::string predictionNodes(int k) const
    {
        if (!work_ || k < 0 || k >= 3)
            return {};
        std::string s;
        for (auto n : work_->variant().predictions[static_cast<size_t>(k)].nodes)
            s += (s.empty() ? "" : ",") + std::to_string(static_cast<int>(n));
        return s;
    }
    // The two wrong bits of task 5 and the syndrome the decoder takes for one.
    std::string twoErrorBits() const
    {
        if (!work_)
            return {};
        const lab::Variant &v = work_->variant();
        return std::to_string(work_->key().twoErrorSyndrome) + "," + std::to_string(v.twoErrorBits[0]) + "," +
               std::to_string(v.twoErrorBits[1]);
    }

    // What the circuits keep hidden while the current part waits, as the
    // desktop's lab hides it: "encoder nodes|decoder nodes|steps" (node
    // numbers comma-separated; steps "1" when the decoder's step count is
    // hidden). Task 1: the check triggers forming a4 a2 a1 and the
    // multiplexer that puts each on the line; the syndrome's part of task 3:
    // the syndrome's triggers and gates, the error position's decoder and
    // main memory with its flip signals; the memory's part: main memory and
    // its flip signals; task 4: the step count; task 5: as the syndrome.
    std::string hidden() const
    {
        using E = EncoderState::Node;
        using D = DecoderState::Node;
        const auto list = [](std::initializer_list<int> nodes) {
            std::string s;
            for (int n : nodes)
                s += (s.empty() ? "" : ",") + std::to_string(n);
            return s;
        };
        const auto n = [](auto node) { return static_cast<int>(node); };
        const std::string memory = list({n(D::dd8Out), n(D::dd9Out), n(D::dd10Out), n(D::dd11Out), n(D::dd21Out),
                                         n(D::dd22Out), n(D::dd23Out), n(D::dd24Out)});
        const std::string syndrome =
            list({n(D::dd1Out), n(D::dd2Out), n(D::dd3Out), n(D::dd25Out), n(D::dd27Out), n(D::dd29Out), n(D::dd13Out3),
                  n(D::dd13Out5), n(D::dd13Out6), n(D::dd13Out7), n(D::dd31Out), n(D::dd32Out)}) +
            "," + memory;
        if (!work_ || !work_->current())
            return "||";
        const lab::Part part = *work_->current();
        switch (lab::taskOf(part)) {
        case lab::Task::Encoding: return list({n(E::dd6Out), n(E::dd7Out), n(E::dd8Out), n(E::dd9Out)}) + "||";
        case lab::Task::Prediction: break;
        case lab::Task::Decoding: return "|" + (part == lab::Part::Syndrome ? syndrome : memory) + "|";
        case lab::Task::WordLength: return "||1";
        case lab::Task::TwoErrors: return "|" + syndrome + "|";
        }
        return "||";
    }
    // The decoder's word of the current task: "info,errorBit,errorBit"
    // (bit numbers 7 ... 1, 0 for none); "" on the encoder's tasks.
    std::string decoderWord() const
    {
        if (!work_ || !work_->current())
            return {};
        const lab::Variant &v = work_->variant();
        switch (lab::info(lab::taskOf(*work_->current())).word) {
        case lab::TaskWord::OneError: return std::to_string(v.decoderInfo) + "," + std::to_string(v.errorBit) + ",0";
        case lab::TaskWord::TwoErrors:
            return std::to_string(v.decoderInfo) + "," + std::to_string(v.twoErrorBits[0]) + "," +
                   std::to_string(v.twoErrorBits[1]);
        case lab::TaskWord::EncoderBits: break;
        }
        return {};
    }

    // The report's timing diagrams, each once the tasks whose answers it
    // shows are finished (as the window program's report has them), else "":
    // the encoder's after tasks 1 and 2, "information bits a7 a6 a5 a3|the
    // word it puts on the line a7 ... a1"; the decoder's after tasks 3 and 4,
    // "information bits sent (a7 the highest bit),the bit received wrong|word
    // received a7 ... a1|syndrome|main memory a7 a6 a5 a3". The page runs the
    // words on the circuits' models and draws what they record.
    std::string encoderDiagram() const
    {
        if (!work_ || !work_->finished(lab::Task::Encoding) || !work_->finished(lab::Task::Prediction))
            return {};
        return lab::bitString(lab::infoBits(work_->variant().encoderInfo)) + "|" +
               lab::bitString(lab::wordBits(work_->key().sentByEncoder));
    }
    std::string decoderDiagram() const
    {
        if (!work_ || !work_->finished(lab::Task::Decoding) || !work_->finished(lab::Task::WordLength))
            return {};
        const lab::Key &k = work_->key();
        const lab::Variant &v = work_->variant();
        return std::to_string(v.decoderInfo) + "," + std::to_string(v.errorBit) + "|" +
               lab::bitString(lab::wordBits(k.received)) + "|" + std::to_string(k.syndrome) + "|" +
               lab::bitString(lab::rightAnswer(k, lab::Part::Memory));
    }

    // For the report: the record-book number or e-mail, when the work began
    // (ms since 1970, UTC), this work's parts in the order it asks them, and
    // a part's tries as "values;ms" joined by "|".
    std::string studentId() const { return work_ ? work_->studentId() : std::string(); }
    double startedMs() const { return work_ ? static_cast<double>(work_->started().utcMs) : 0; }
    std::string parts() const
    {
        std::string s;
        if (work_)
            for (lab::Part p : work_->parts())
                s += (s.empty() ? "" : ",") + std::string(lab::partName(p));
        return s;
    }
    std::string triesOf(const std::string &part) const
    {
        const auto p = named(part);
        if (!work_ || !p)
            return {};
        std::string s;
        for (const lab::Try &t : work_->tries(*p)) {
            if (!s.empty())
                s += "|";
            std::string v;
            for (int x : t.value)
                v += (v.empty() ? "" : ",") + std::to_string(x);
            s += v + ";" + std::to_string(t.time.utcMs);
        }
        return s;
    }

private:
    static std::string problemOf(const lab::Problem &p)
    {
        using P = lab::Problem;
        // A value on a line of its own: the file's own text kept to one line.
        std::string detail = p.detail;
        for (char &c : detail)
            if (c == '\n' || c == '\r')
                c = ' ';
        const std::string number = "\n" + std::to_string(p.number);
        switch (p.reason) {
        case P::None: break;
        case P::JsonUnterminatedString: return "json unterminated string" + number;
        case P::JsonTruncated: return "json truncated" + number;
        case P::JsonNotUtf8: return "json not utf-8" + number;
        case P::JsonOther: return "json" + number;
        case P::NotAWork: return "not a work";
        case P::OtherFormat: return "other format";
        case P::Version:
            return "version\n" + detail + "\n" + std::to_string(lab::kUnsealedVersion) + "\n" + std::to_string(lab::kWorkVersion);
        case P::VariantNumber:
            return "variant number\n" + std::to_string(lab::kFirstVariant) + "\n" + std::to_string(lab::kLastVariant);
        case P::NoStudent: return "no student";
        case P::BadGroup: return "bad group";
        case P::BadStudentId: return "bad student id";
        case P::BadStarted: return "bad started";
        case P::InputsOfAnotherVariant: return "inputs of another variant" + number;
        case P::NoAnswers: return "no answers";
        case P::UnknownAnswer: return "unknown answer\n" + detail;
        case P::BadAnswer: return "bad answer\n" + detail;
        case P::AnswersOutOfCourse: return "answers out of course" + number;
        case P::Changed: return "changed";
        }
        return "not a work";
    }
    static lab::Time time(double utcMs, int offsetMinutes)
    {
        return {static_cast<int64_t>(utcMs), offsetMinutes};
    }
    std::optional<lab::Part> named(const std::string &part) const { return lab::partNamed(part); }

    std::optional<lab::Work> work_;
};

} // namespace web
