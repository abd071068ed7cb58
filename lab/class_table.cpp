/*
 * Settles the class's rows, turns them into CSV and reads a roster back from CSV. settle compares
 * rows by their folded text, marks repeats, copies and wrong variants by row index, then reduces
 * the marks to one status a row and sorts. counts and distribution read that status, so their
 * figures hold only after settle has run. On the way out csvText joins the cells of csvFields,
 * each escaped by csvCell; on the way in parseRoster finds its columns by name in the raw fields
 * of parseCsv.
 */
#include "lab/class_table.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace lab::classes {

namespace {

// Appends a code point as UTF-8.
void put(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next code point of UTF-8 text from i; a byte that begins no sequence
// stands for itself.
char32_t next(const std::string &s, size_t &i)
{
    const auto b = static_cast<unsigned char>(s[i++]);
    // The lead byte tells how many bytes follow and which of its own bits belong to the code
    // point: 0xD0 0x90 gives 0x10, then (0x10 << 6) | 0x10 = 0x410, the Cyrillic А.
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? (b & 0x07) : more == 2 ? (b & 0x0F) : more == 1 ? (b & 0x1F) : b;
    // Stops at the first byte that is not a continuation or at the end of the text, so a sequence
    // cut short neither swallows the character after it nor reads past the string; the bits
    // gathered so far are returned.
    for (; more > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --more)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

// Takes a decoded code point, not a byte: the no-break space 0xA0 is two bytes in UTF-8, and a
// single 0xA0 byte can be part of another letter.
bool blank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0; }

// Who a row is: the id when it has one, else the name and group.
std::string identity(const ClassRow &r)
{
    const std::string id = folded(r.id);
    if (!id.empty())
        return "id\x1f" + id;
    // The separator keeps name "ab", group "c" apart from name "a", group "bc", and the leading
    // word keeps an id from equalling a name.
    return "name\x1f" + folded(r.student) + '\x1f' + folded(r.group);
}

// The time a file was last worked on: the last answer, else the start.
const std::string &lastTime(const ClassRow &r) { return r.lastAnswer.empty() ? r.started : r.lastAnswer; }

std::string number(int n) { return std::to_string(n); }

} // namespace

const char *statusName(Status status)
{
    // Without a default case a compiler that checks enum switches can point at a status added
    // without a name; the return after the switch serves only values outside the enum.
    switch (status) {
    case Status::Unreadable: return "unreadable";
    case Status::Missing: return "missing";
    case Status::Changed: return "changed";
    case Status::Copy: return "copy";
    case Status::Twice: return "twice";
    case Status::WrongVariant: return "wrong-variant";
    case Status::Unsealed: return "unsealed";
    case Status::Unfinished: return "unfinished";
    case Status::Ok: return "ok";
    }
    return "ok";
}

std::string folded(const std::string &text)
{
    std::string out;
    bool space = false;
    for (size_t i = 0; i < text.size();) {
        char32_t c = next(text, i);
        if (blank(c)) {
            // The blank is only remembered, and only once something has been written: leading
            // blanks vanish, a run becomes one space before the next letter, and trailing ones are
            // never put out. "  Anna   B " becomes "anna b".
            space = !out.empty();
            continue;
        }
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        else if (c >= 0x410 && c <= 0x42F) // А ... Я
            c += 0x20;
        else if (c >= 0x400 && c <= 0x40F) // Ѐ ... Џ
            c += 0x50;
        // Must follow the case step, which turns Ё (0x401) into ё (0x401 + 0x50 = 0x451); this one
        // test then catches both cases.
        if (c == 0x451) // ё
            c = 0x435;
        if (space)
            out += ' ';
        space = false;
        put(out, c);
    }
    return out;
}

void settle(std::vector<ClassRow> &rows, const std::vector<RosterEntry> *roster)
{
    // Rows that a former call added for absent students go first, so settling again, with the same
    // roster or another, does not pile them up. The marks below share the indices of the n rows
    // that stay.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const ClassRow &r) { return r.missing; }), rows.end());
    const size_t n = rows.size();
    std::vector<bool> twice(n), copy(n), wrongVariant(n);
    std::vector<std::string> who(n);
    std::map<std::string, std::vector<size_t>> byWho, byAnswers;
    for (size_t i = 0; i < n; ++i) {
        // An unreadable row holds its reason in the student field; taken as a name, it would make
        // two files with the same reason one student.
        if (!rows[i].readable)
            continue;
        who[i] = identity(rows[i]);
        byWho[who[i]].push_back(i);
        // Files without any answer share the same empty text and would otherwise pass for copies
        // of each other.
        if (!rows[i].answers.empty())
            byAnswers[rows[i].answers].push_back(i);
    }
    // The same student twice: every file but the latest.
    for (const auto &[key, files] : byWho) {
        if (files.size() < 2)
            continue;
        // ISO 8601 times written in one form sort as text in order of time; the file name decides
        // between equal times.
        const size_t latest = *std::max_element(files.begin(), files.end(), [&](size_t a, size_t b) {
            return std::tie(lastTime(rows[a]), rows[a].file) < std::tie(lastTime(rows[b]), rows[b].file);
        });
        for (size_t i : files)
            twice[i] = i != latest;
    }
    // The same answers at the same times in the files of two students: each
    // is a copy. (One student's two files are the same student twice.)
    for (const auto &[answers, files] : byAnswers)
        for (size_t i : files)
            for (size_t j : files)
                if (who[i] != who[j])
                    copy[i] = true;
    if (roster) {
        std::vector<bool> present(roster->size());
        for (size_t i = 0; i < n; ++i) {
            if (!rows[i].readable)
                continue;
            const std::string id = folded(rows[i].id);
            // The whole roster is searched by id before any name is tried, so an entry that fits
            // by name higher up cannot beat the right id further down. The first match wins in
            // either search, and an id the roster lacks still falls back to name and group.
            std::optional<size_t> match;
            for (size_t k = 0; k < roster->size() && !match; ++k)
                if (!id.empty() && folded((*roster)[k].id) == id)
                    match = k;
            for (size_t k = 0; k < roster->size() && !match; ++k)
                if (folded((*roster)[k].student) == folded(rows[i].student) &&
                    folded((*roster)[k].group) == folded(rows[i].group))
                    match = k;
            if (!match)
                continue;
            present[*match] = true;
            const RosterEntry &e = (*roster)[*match];
            wrongVariant[i] = e.variant != 0 && e.variant != rows[i].variant;
            // The roster fills in what the file does not say.
            if (rows[i].id.empty())
                rows[i].id = e.id;
        }
        for (size_t k = 0; k < roster->size(); ++k) {
            if (present[k])
                continue;
            // The row has to be readable as well as missing, since the choice of status below
            // tests readable first.
            ClassRow r;
            r.id = (*roster)[k].id;
            r.student = (*roster)[k].student;
            r.group = (*roster)[k].group;
            r.variant = (*roster)[k].variant;
            r.readable = true;
            r.missing = true;
            rows.push_back(r);
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        ClassRow &r = rows[i];
        // Rows added from the roster lie at n and beyond, where the marks have no elements.
        const bool read = i < n;
        // The first test that holds wins, so the order here is the ranking: a changed file that
        // also repeats another student's answers shows as Changed. Keep it in step with the order
        // of the enum.
        r.status = !r.readable                 ? Status::Unreadable
                   : r.missing                 ? Status::Missing
                   : r.changed                 ? Status::Changed
                   : read && copy[i]           ? Status::Copy
                   : read && twice[i]          ? Status::Twice
                   : read && wrongVariant[i]   ? Status::WrongVariant
                   : r.unsealed                ? Status::Unsealed
                   : !r.finished               ? Status::Unfinished
                                               : Status::Ok;
    }
    // Sorting comes last because the marks are tied to the rows by position. The keys are folded,
    // so case and stray blanks do not split a group.
    std::stable_sort(rows.begin(), rows.end(), [](const ClassRow &a, const ClassRow &b) {
        const auto key = [](const ClassRow &r) {
            return std::make_tuple(folded(r.group), folded(r.student), r.file);
        };
        return key(a) < key(b);
    });
}

bool counts(const ClassRow &row)
{
    // The status is Ok until settle sets it, so on unsettled rows a student's earlier file would
    // count too.
    return row.readable && !row.missing && row.status != Status::Twice;
}

Distribution distribution(const std::vector<ClassRow> &rows)
{
    Distribution d;
    for (const ClassRow &r : rows) {
        if (!counts(r))
            continue;
        ++d.counted;
        // The clamp keeps the index within the kOutOf + 1 slots: a score of 12 would go to slot 9,
        // a negative one to slot 0.
        ++d.scores[static_cast<size_t>(std::clamp(r.score, 0, kOutOf))];
        for (size_t t = 0; t < kTasks; ++t)
            d.taskRight[t] += r.taskRight[t] ? 1 : 0;
    }
    return d;
}

int percent(int score) { return static_cast<int>(std::lround(100.0 * score / kOutOf)); }

std::string csvCell(const std::string &text)
{
    // Only the first character matters for a formula. The text -5 becomes "'-5" with its quotes,
    // while 5-5 stays as it is.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const bool quoted = formula || text.find_first_of(",\"\r\n") != std::string::npos;
    if (!quoted)
        return text;
    std::string out = "\"";
    if (formula)
        out += '\'';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::vector<std::string> csvColumns()
{
    // The order is shared with csvFields, which fills cells by position; a column added or moved
    // here must change both of its branches.
    return {"id",    "student", "group", "variant", "started", "last_answer", "task1",  "task2",
            "task3", "task4",   "task5", "score",   "out_of",  "percent",     "status", "file"};
}

std::vector<std::string> csvFields(const ClassRow &r)
{
    if (!r.readable) {
        // Sized from the header so that the line has as many cells as the others; 1, 14 and 15 are
        // the places of student, status and file.
        std::vector<std::string> f(csvColumns().size());
        f[1] = r.student;
        f[14] = statusName(r.status);
        f[15] = r.file;
        return f;
    }
    // A missing student keeps the roster's details and the out_of value, but points, score and
    // percentage stay empty, so that absence does not read as a mark of 0.
    const bool read = !r.missing;
    std::vector<std::string> f{r.id, r.student, r.group, r.variant > 0 ? number(r.variant) : std::string(),
                               r.started, r.lastAnswer};
    for (int p : r.taskPoints)
        f.push_back(read ? number(p) : std::string());
    f.push_back(read ? number(r.score) : std::string());
    f.push_back(number(kOutOf));
    f.push_back(read ? number(percent(r.score)) : std::string());
    f.push_back(statusName(r.status));
    f.push_back(r.file);
    return f;
}

std::string csvText(const std::vector<ClassRow> &rows)
{
    const auto line = [](const std::vector<std::string> &fields) {
        std::string out;
        for (size_t i = 0; i < fields.size(); ++i)
            out += (i ? "," : "") + csvCell(fields[i]);
        return out + "\r\n";
    };
    std::string text = line(csvColumns());
    for (const ClassRow &r : rows)
        text += line(csvFields(r));
    return text;
}

std::optional<std::vector<std::vector<std::string>>> parseCsv(const std::string &text)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
    std::string field;
    // Left in, the byte-order mark would become part of the first column's name, and a lookup of
    // that name would fail.
    size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    bool any = false;
    while (i < text.size()) {
        const char c = text[i];
        // A quote opens a quoted field only where nothing has been collected yet; in a"b it is an
        // ordinary character.
        if (c == '"' && field.empty()) {
            // A quoted field, up to its closing quote.
            ++i;
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    // Two quotes inside a quoted field stand for one, so "a""b" is read as a"b; a
                    // single one closes the field.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            any = true;
            continue;
        }
        if (c == ',') {
            line.push_back(std::move(field));
            field.clear();
            any = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            // CRLF is taken as one line end; otherwise its LF would add a line holding one empty
            // field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++i;
            line.push_back(std::move(field));
            field.clear();
            lines.push_back(std::move(line));
            line.clear();
            any = false;
        } else {
            field += c;
            any = true;
            ++i;
        }
    }
    // Takes in a last line that has no line end. The flag is needed for a text ending in a comma
    // or in "", where the field is empty but still belongs to the line.
    if (any || !field.empty()) {
        line.push_back(std::move(field));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<RosterEntry>> parseRoster(const std::string &text, std::string *problem)
{
    const auto fail = [problem](const std::string &why) -> std::optional<std::vector<RosterEntry>> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const std::optional<std::vector<std::vector<std::string>>> lines = parseCsv(text);
    if (!lines)
        return fail("quote");
    if (lines->empty())
        return fail("columns");
    std::map<std::string, size_t> column;
    // Headings are folded, so "Student " is found as student. Unknown columns do no harm, and of
    // two with the same name the last one is used.
    for (size_t c = 0; c < lines->front().size(); ++c)
        column[folded(lines->front()[c])] = c;
    if (!column.count("student"))
        return fail("columns");
    const auto cell = [&](const std::vector<std::string> &line, const char *name) {
        const auto at = column.find(name);
        // A line shorter than the header, or a column the header lacks, gives an empty cell.
        return at != column.end() && at->second < line.size() ? line[at->second] : std::string();
    };
    std::vector<RosterEntry> roster;
    for (size_t l = 1; l < lines->size(); ++l) {
        const std::vector<std::string> &line = (*lines)[l];
        // Passes over empty lines and lines of bare commas, which would otherwise become students
        // without a name.
        if (std::all_of(line.begin(), line.end(), [](const std::string &f) { return folded(f).empty(); }))
            continue;
        RosterEntry e{cell(line, "id"), cell(line, "student"), cell(line, "group"), 0};
        const std::string v = folded(cell(line, "variant"));
        if (!v.empty()) {
            // The length and digit tests come before stoi, which throws on text without a number
            // or out of range. So 1 to 99 pass, "07" is 7, and "0" and "100" are refused. The
            // number reported counts records with the header as 1, so the first student's is
            // "variant:2".
            if (v.size() > 2 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
                std::stoi(v) < 1)
                return fail("variant:" + std::to_string(l + 1));
            e.variant = std::stoi(v);
        }
        roster.push_back(e);
    }
    return roster;
}

} // namespace lab::classes
