#pragma once

// The class's results as a table: one row a work file (or a roster student
// without one), each with its status, written as CSV for a learning
// platform's grade import. Plain C++, no Qt: the rows are filled from the
// work files elsewhere (class_results.h), and everything here works on them.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lab::classes {

inline constexpr int kTasks = 5;
inline constexpr int kOutOf = 9;

// What a row says of its work, the most serious first: a row has the first
// that holds.
enum class Status {
    Unreadable,   // the file cannot be taken up: why, in the student's place
    Missing,      // a roster student without a work file
    Changed,      // the seal does not match the content
    Copy,         // the answers and their times are another student's file's
    Twice,        // the same student in another, later file
    WrongVariant, // not the variant the roster gives the student
    Unsealed,     // a file of the first format, written before files were sealed
    Unfinished,   // the lab is not over
    Ok,
};
inline constexpr int kStatusCount = 9;

// The status's name in the CSV (the same in every language).
const char *statusName(Status status);

// One work file as the table needs it.
struct ClassRow {
    std::string id;      // the student's record-book number or e-mail, may be empty
    std::string student; // for an unreadable file: why it cannot be taken up
    std::string group;
    int variant = 0;          // 0 when unknown
    std::string started;      // ISO 8601, UTC
    std::string lastAnswer;   // ISO 8601, UTC; empty before the first answer
    std::array<int, kTasks> taskPoints{}; // right answers of each task
    std::array<bool, kTasks> taskRight{}; // each answer of the task right
    int score = 0;
    bool finished = false;
    bool changed = false;  // the seal broken
    bool unsealed = false; // the first format
    // Every answer with its time, in order: two files with the same are a copy.
    std::string answers;
    std::string file; // as the user named it or as found in a folder
    bool readable = true;
    bool missing = false;
    Status status = Status::Ok;
};

// A student of the roster.
struct RosterEntry {
    std::string id, student, group;
    int variant = 0; // 0: any
};

// Names compared as a teacher would: blanks at the ends dropped, runs of
// blanks as one, letters (Latin and Cyrillic) in lower case, ё as е.
std::string folded(const std::string &text);

// Gives every row its status: the seal, copies, the same student twice (the
// latest file keeps its own status), and with a roster its variant; adds a
// row for each roster student without one (matched on id, else on student
// and group). Rows come back sorted by group, then student, then file.
void settle(std::vector<ClassRow> &rows, const std::vector<RosterEntry> *roster = nullptr);

// The rows that count towards the class's figures: read, present, and not
// a student's earlier file.
bool counts(const ClassRow &row);
// How many counted rows scored 0 ... kOutOf, and how many got each task right.
struct Distribution {
    std::array<int, kOutOf + 1> scores{};
    std::array<int, kTasks> taskRight{};
    int counted = 0;
};
Distribution distribution(const std::vector<ClassRow> &rows);

// A percentage of the score, rounded: 7 of 9 is 78.
int percent(int score);

// A CSV cell as RFC 4180 writes it: quoted when it holds a comma, a quote,
// CR or LF, its quotes doubled; a cell a spreadsheet would run as a formula
// (beginning with = + - @, a tab or CR) gets a ' in front, inside quotes.
std::string csvCell(const std::string &text);
// The header row's names.
std::vector<std::string> csvColumns();
std::vector<std::string> csvFields(const ClassRow &row);
// The whole table: UTF-8, the header row, one line a row, each ending CRLF.
std::string csvText(const std::vector<ClassRow> &rows);

// Reads CSV text (RFC 4180: quoted fields may hold commas, quotes doubled,
// line breaks; lines end in CRLF or LF; a UTF-8 byte-order mark is passed
// over). Nothing when a quoted field is not closed.
std::optional<std::vector<std::vector<std::string>>> parseCsv(const std::string &text);
// A roster: a header row naming the columns id, student, group, variant (in
// any order; student is needed), then a student a row. Nothing, and in
// `problem` what is wrong (a key for the caller's words: "quote", "columns",
// "variant:LINE"), otherwise.
std::optional<std::vector<RosterEntry>> parseRoster(const std::string &text, std::string *problem);

} // namespace lab::classes
