#include "model/section_file.h"

#include <algorithm>
#include <map>

#include "common/fields.h"
#include "common/file_output.h"
#include "common/parse.h"
#include "model/section_file_layout.h"
#include "model/properties.h"
#include "model/section_extents.h"
#include "model/section_values.h"

namespace nuv {

namespace {

// How far the counts of a file together may exceed its number of lines: a
// count may leave some entries to their defaults, but a small file cannot
// claim memory for millions of them.
constexpr long long kCountSlack = 1000;

// One data line of a block, split, with conversions that name the line.
class DataLine {
public:
    DataLine(const std::string& text, int index) : text_(text), fields_(getstr(text)), number_(index + 1) {
        if (fields_.count > kMaxFields) fail("more than " + std::to_string(kMaxFields) + " fields");
    }

    const std::string& key() const { return fields_[1]; }
    // Everything after the key: a text written as typed may hold commas.
    std::string rest() const { return trim(text_.substr(text_.find(',') + 1)); }
    const std::string& text(int k) const { return fields_[k]; }
    bool empty(int k) const { return fields_[k].empty(); }

    int integer(int k) const {
        try {
            return parse_int(fields_[k]);
        } catch (const ConversionError& e) {
            fail(e.what());
        }
    }

    double real(int k) const {
        try {
            return parse_double(fields_[k]);
        } catch (const ConversionError& e) {
            fail(e.what());
        }
    }

    // A count in field 2. The cap keeps a damaged count from claiming
    // memory no section needs.
    int count() const {
        const int n = integer(2);
        if (n < 0) fail(key() + " " + std::to_string(n) + " is negative");
        if (n > kMaxSectionFileCount)
            fail(key() + " " + std::to_string(n) + " is more than " + std::to_string(kMaxSectionFileCount));
        return n;
    }

    // An index in field 2 into a table that its count line `count_key` sized
    // to valid indices first..last (count_seen false: no count line yet).
    int index(bool count_seen, const std::string& count_key, int first, int last) const {
        if (!count_seen) fail(key() + " comes before its " + count_key + " line");
        const int i = integer(2);
        if (i < first || i > last)
            fail(key() + " " + std::to_string(i) + " is outside " + std::to_string(first) + ".." +
                 std::to_string(last));
        return i;
    }

    int integer_or(int k, int fallback) const { return empty(k) ? fallback : integer(k); }
    double real_or(int k, double fallback) const { return empty(k) ? fallback : real(k); }

    int number() const { return number_; }
    [[noreturn]] void fail(const std::string& problem) const { throw LineError(number_, problem); }

private:
    std::string text_;
    LineFields fields_;
    int number_;
};

// The lines that gave each entry of a table, so that an entry given twice
// or left out is named.
class EntryLines {
public:
    void reset(int last) { lines_.assign(static_cast<size_t>(last) + 1, 0); }

    void take(const DataLine& line, int index) {
        int& seen = lines_[static_cast<size_t>(index)];
        if (seen != 0)
            line.fail(line.key() + " " + std::to_string(index) + " is given twice (first on line " +
                      std::to_string(seen) + ")");
        seen = line.number();
    }

    // Entries first..last must all have been given; `end_line` is the
    // block's END line.
    void require(int first, int last, const std::string& key, const std::string& count_key, int end_line) const {
        for (int i = first; i <= last; ++i)
            if (lines_[static_cast<size_t>(i)] == 0)
                throw LineError(end_line, "no " + key + " " + std::to_string(i) + " line, though " + count_key +
                                              " is " + std::to_string(last - first + 1));
    }

private:
    std::vector<int> lines_;
};

class SectionReader {
public:
    SectionReader(Model& m, const TextLines& data) : m_(m), data_(data) {}

    void read() {
        for (const SectionBlock& b : section_file_blocks(data_)) blocks_[b.form->tag].push_back(b);
        read_general();
        read_outline();
        read_polygons("STEELPOLY", m_.STEEL_SEC, m_.NSTEELSEC);
        read_polygons("OPENPOLY", m_.OPEN_SEC, m_.NOPENING);
        read_polygons("REBARPOLY", m_.REBAR_POLY, m_.NREBARPOLY);
        read_bars();
        read_transverse();
        read_concrete("CONC MAT", "CONCMAT", m_.CONC_MAT, m_.NCONCMAT, lines_.NCONCMAT, 245);
        read_concrete("COVER MAT", "COVERMAT", m_.COVER_MAT, m_.NCOVERMAT, lines_.NCOVERMAT, 200);
        read_steel();
        read_hardening();
        read_loads();
        require_chosen_entries();
    }

private:
    // Where a grade choice or a table count was read: the line to name when
    // the two disagree (0: not in this file).
    struct ChoiceLines {
        int USE_CONC = 0, USE_COVER = 0, USE_REBAR = 0, USE_STEEL = 0;
        int NCONCMAT = 0, NCOVERMAT = 0, NSTEELMAT = 0;
    };

    // A count line's value. It must fit the budget of the whole file.
    int count(const DataLine& line) {
        const int n = line.count();
        declared_ += n;
        if (declared_ > static_cast<long long>(data_.size()) + kCountSlack)
            line.fail(line.key() + " " + std::to_string(n) + " is more than the file holds");
        return n;
    }

    // Every grade choice must name an entry of its table, or its fibres
    // would be meshed without a stress law.
    void require_chosen_entries() const {
        const auto require = [&](const char* choice, int position, int choice_line, const char* count_key,
                                 int count, int count_line) {
            if (position + 1 <= count) return;
            const int line = count_line > 0 ? count_line : choice_line;
            throw LineError(line, std::string(count_key) + " " + std::to_string(count) + " has no entry " +
                                      std::to_string(position + 1) + " for " + choice + " " + std::to_string(position));
        };
        require("USE_CONC", m_.USE_CONC, lines_.USE_CONC, "NCONCMAT", m_.NCONCMAT, lines_.NCONCMAT);
        require("USE_COVER", m_.USE_COVER, lines_.USE_COVER, "NCOVERMAT", m_.NCOVERMAT, lines_.NCOVERMAT);
        require("USE_REBAR", m_.USE_REBAR, lines_.USE_REBAR, "NSTEELMAT", m_.NSTEELMAT, lines_.NSTEELMAT);
        require("USE_STEEL", m_.USE_STEEL, lines_.USE_STEEL, "NSTEELMAT", m_.NSTEELMAT, lines_.NSTEELMAT);
    }

    template <typename F>
    void for_lines(const SectionBlock& block, F&& on_line) {
        for (int i = block.start + 1; i < block.end; ++i)
            if (!trim(data_[i]).empty()) on_line(DataLine(data_[i], i));
    }

    // The one block of a kind, when the file holds it: a block that is
    // absent leaves its part of the model as it was.
    template <typename F>
    void for_block(const std::string& tag, F&& on_line) {
        const auto found = blocks_.find(tag);
        if (found != blocks_.end()) for_lines(found->second.front(), on_line);
    }

    static int grade(const DataLine& line, int items, int& line_number) {
        line_number = line.number();
        const int g = line.integer(2);
        if (g < 0 || g >= items)
            line.fail(line.key() + " " + std::to_string(g) + " is outside 0.." + std::to_string(items - 1));
        return g;
    }

    static Mesher mesher(const DataLine& line) {
        const std::optional<Mesher> chosen = mesher_from_key(line.text(2));
        if (!chosen) line.fail("MESHER must be grid or conforming, not '" + line.text(2) + "'");
        return *chosen;
    }

    // A file without the mesher line comes from before the choice: it meshes
    // as it always did.
    void read_general() {
        m_.MESHER = Mesher::kGrid;
        for_block("GEN", [&](const DataLine& line) {
            if (line.key() == "USE_CONC") m_.USE_CONC = grade(line, kLibraryConcreteGrades, lines_.USE_CONC);
            else if (line.key() == "USE_REBAR") m_.USE_REBAR = grade(line, kLibrarySteelGrades, lines_.USE_REBAR);
            else if (line.key() == "USE_STEEL") m_.USE_STEEL = grade(line, kLibrarySteelGrades, lines_.USE_STEEL);
            else if (line.key() == "USE_COVER") m_.USE_COVER = grade(line, kLibraryConcreteGrades, lines_.USE_COVER);
            else if (line.key() == "MESH_SIZE") m_.MESH_SIZE_TEXT = line.rest();
            else if (line.key() == "MESHER") m_.MESHER = mesher(line);
        });
    }

    // "NPOINT" sizes the vertex list (elements already there keep their
    // values); "PT" sets one vertex, the spare element n included. Every
    // vertex must be given; the spare may be left out.
    void read_polygon(const SectionBlock& block, TPOLYSHAPE& poly) {
        bool sized = false;
        EntryLines given;
        for_lines(block, [&](const DataLine& line) {
            if (line.key() == "NPOINT") {
                poly.NPOINT = count(line);
                poly.PT.resize(static_cast<size_t>(poly.NPOINT) + 1);
                given.reset(poly.NPOINT);
                sized = true;
            } else if (line.key() == "PT") {
                const int i = line.index(sized, "NPOINT", 0, poly.NPOINT);
                given.take(line, i);
                poly.PT[i] = {line.real(3), line.real(4)};
            }
        });
        given.require(0, poly.NPOINT - 1, "PT", "NPOINT", block.end + 1);
    }

    void read_outline() {
        const auto found = blocks_.find("POLY");
        if (found != blocks_.end()) read_polygon(found->second.front(), m_.CONC_POLY);
    }

    // Every block is one record, so the count always follows the file.
    void read_polygons(const std::string& tag, std::vector<TPOLYSHAPE>& polys, int& count) {
        const std::vector<SectionBlock>& blocks = blocks_[tag];
        count = static_cast<int>(blocks.size());
        polys.assign(blocks.size() + 1, TPOLYSHAPE{});
        for (int k = 1; k <= count; ++k) read_polygon(blocks[k - 1], polys[k]);
    }

    // The END line of a block that is in the file.
    int end_line(const std::string& tag) { return blocks_[tag].front().end + 1; }

    void read_bars() {
        bool sized = false;
        EntryLines given;
        for_block("REBAR", [&](const DataLine& line) {
            if (line.key() == "NBAR") {
                m_.NBAR = count(line);
                m_.BAR.resize(static_cast<size_t>(m_.NBAR) + 1);
                given.reset(m_.NBAR);
                sized = true;
            } else if (line.key() == "BAR") {
                const int i = line.index(sized, "NBAR", 1, m_.NBAR);
                given.take(line, i);
                TBAR& b = m_.BAR[i];
                b.X = line.real(3);
                b.Y = line.real(4);
                b.DB = line.real(5);
            }
        });
        if (sized) given.require(1, m_.NBAR, "BAR", "NBAR", end_line("REBAR"));
    }

    // The block holds the one line of its kind; a file without it keeps
    // what the model had.
    void read_transverse() {
        const auto found = blocks_.find("TRANSVERSE");
        if (found == blocks_.end()) return;
        int lines = 0;
        for_lines(found->second.front(), [&](const DataLine& line) {
            if (++lines > 1) line.fail("a second line in the TRANSVERSE block; it holds one");
            TransverseSteel t;
            t.kind = line.key() == "HOOPS"     ? TransverseKind::kHoops
                     : line.key() == "SPIRALS" ? TransverseKind::kSpirals
                                               : TransverseKind::kCircularHoops;
            t.DB = line.real(2);
            t.S = line.real(3);
            t.FYH = line.real(4);
            if (t.kind == TransverseKind::kHoops) {
                t.NX = line.integer(5);
                t.NY = line.integer(6);
            }
            if (const auto problem = transverse_problem(t)) line.fail(*problem);
            m_.TRANSVERSE = t;
        });
        if (lines == 0)
            throw LineError(end_line("TRANSVERSE"), "the TRANSVERSE block holds no HOOPS, SPIRALS or CIRCULAR_HOOPS line");
    }

    // A count line resizes the table; materials already there keep the
    // fields the file does not hold (FCU, FY1, ...), and entries the file
    // leaves out keep the library's values.
    template <typename F>
    void read_materials(const std::string& tag, const std::string& key, std::vector<TMAT>& table, int& entries,
                        int& count_line, F&& read_entry) {
        bool sized = false;
        EntryLines given;
        for_block(tag, [&](const DataLine& line) {
            if (line.key() == "N" + key) {
                entries = count(line);
                count_line = line.number();
                table.resize(static_cast<size_t>(entries) + 1);
                given.reset(entries);
                sized = true;
            } else if (line.key() == key) {
                const int i = line.index(sized, "N" + key, 1, entries);
                given.take(line, i);
                TMAT& mat = table[i];
                mat.NAME = line.text(3);
                read_entry(line, mat);
            }
        });
    }

    void read_concrete(const std::string& tag, const std::string& key, std::vector<TMAT>& table, int& entries,
                       int& count_line, int default_colour) {
        read_materials(tag, key, table, entries, count_line, [&](const DataLine& line, TMAT& mat) {
            mat.EC = line.real(4);
            mat.FC = line.real(5);
            mat.EPS_0 = line.real(6);
            mat.EPS_CU = line.real(7);
            mat.RV = line.integer_or(8, default_colour);
            mat.GV = line.integer_or(9, default_colour);
            mat.BV = line.integer_or(10, default_colour);
        });
    }

    void read_steel() {
        read_materials("STEEL MAT", "STEELMAT", m_.STEEL_MAT, m_.NSTEELMAT, lines_.NSTEELMAT,
                       [&](const DataLine& line, TMAT& mat) {
            mat.ES = line.real(4);
            mat.FY = line.real(5);
            mat.RF = line.real_or(6, 0.87);
            mat.RV = line.integer_or(7, 0);
            mat.GV = line.integer_or(8, 255);
            mat.BV = line.integer_or(9, 255);
            // An entry the file gives has the hardening the file gives it.
            mat.HARDENING.reset();
        });
    }

    // Hardening values of steel entries; an entry without a line runs on
    // the defaults of its use.
    void read_hardening() {
        const int entries = std::min(m_.NSTEELMAT, static_cast<int>(m_.STEEL_MAT.size()) - 1);
        EntryLines given;
        given.reset(entries);
        for_block("STEEL HARDENING", [&](const DataLine& line) {
            const int i = line.index(true, "NSTEELMAT", 1, entries);
            given.take(line, i);
            TMAT& mat = m_.STEEL_MAT[i];
            const SteelHardening h{line.real(3), line.real(4), line.real(5)};
            // A modulus or strength that is no number is refused with the entry.
            const double yield_strain = mat.ES > 0.0 && mat.FY > 0.0 ? mat.FY / mat.ES : 0.0;
            if (const auto problem = hardening_problem(h, yield_strain))
                line.fail("HARDENING " + std::to_string(i) + " (" + mat.NAME + "): " + *problem);
            mat.HARDENING = h;
        });
    }

    void read_loads() {
        bool sized = false;
        EntryLines given;
        for_block("CHECKLOADING", [&](const DataLine& line) {
            if (line.key() == "NFORCE") {
                m_.NFORCE = count(line);
                m_.FORCE.resize(static_cast<size_t>(m_.NFORCE) + 1);
                given.reset(m_.NFORCE);
                sized = true;
            } else if (line.key() == "FORCE") {
                const int i = line.index(sized, "NFORCE", 1, m_.NFORCE);
                given.take(line, i);
                TFORCE& f = m_.FORCE[i];
                f.P = line.real(3);
                f.MX = line.real(4);
                f.MY = line.real(5);
                f.COMB_NAME = line.text(6);
                // A checked file's load fraction is not read back, but it
                // must be a number: a decimal comma shifts a name into it.
                if (!line.empty(7)) line.real(7);
            }
        });
        if (sized) given.require(1, m_.NFORCE, "FORCE", "NFORCE", end_line("CHECKLOADING"));
    }

    Model& m_;
    const TextLines& data_;
    std::map<std::string, std::vector<SectionBlock>> blocks_;  // by tag, in file order
    ChoiceLines lines_;
    long long declared_ = 0;  // sum of the counts read so far
};

}  // namespace

void LOAD_NUV_SEC_DATA(Model& m, const TextLines& DATA) {
    // Read into a copy so that a refused file leaves the model as it was.
    Model scratch = m;
    SectionReader(scratch, DATA).read();
    refuse_impossible_values(scratch);
    m = std::move(scratch);
    CALC_POLY_CENTER_POINT(m);
    CALC_STEEL_SECTION_AREA(m);
    CALC_SECTION_EXTENTS(m);
}

void load_section_file(Model& m, const std::string& path) {
    LOAD_NUV_SEC_DATA(m, read_text_file(path));
    // A command may write the section back in place of its file.
    if (OutputTransaction* t = OutputTransaction::current()) t->note_input(path, InputKind::kSection);
}

}  // namespace nuv
