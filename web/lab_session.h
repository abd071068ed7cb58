#pragma once

// The lab's work as a page would hold it: the lab's own rules (labcore:
// variants, the key from the models, marks and tries, the sealed work file),
// begun from a sign-in or taken up from a work file's text, answered part by
// part, written back as the same sealed JSON the desktop reads. Right
// answers leave only for a part that is finished, as on the desktop.

#include "labcore/work.h"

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

    // Takes a work file's text up: "" when taken, else the problem's name
    // ("changed" for a file whose seal does not match; nothing is taken then).
    std::string open(const std::string &json)
    {
        lab::Problem problem;
        bool changed = false;
        std::optional<lab::Work> w = lab::Work::fromJson(json, &problem, &changed);
        if (!w || changed)
            return changed ? "changed" : "problem " + std::to_string(static_cast<int>(problem.reason));
        work_ = std::move(*w);
        return {};
    }

    bool started() const { return work_.has_value(); }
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

private:
    static lab::Time time(double utcMs, int offsetMinutes)
    {
        return {static_cast<int64_t>(utcMs), offsetMinutes};
    }
    std::optional<lab::Part> named(const std::string &part) const { return lab::partNamed(part); }

    std::optional<lab::Work> work_;
};

} // namespace web
