#include "model/section_file.h"

#include <algorithm>

#include "common/fields.h"
#include "common/parse.h"
#include "model/properties.h"
#include "model/section_extents.h"
#include "model/section_values.h"

namespace nuv {

namespace {

constexpr int kMaxCount = 1000000;
// How far the counts of a file together may exceed its number of lines: a
// count may leave some entries to their defaults, but a small file cannot
// claim memory for millions of them.
constexpr long long kCountSlack = 1000;

// 0-based index of the last line equal to `tag`, or -1.
int last_line(const TextLines& data, const std::string& tag) {
    for (int i = static_cast<int>(data.size()) - 1; i >= 0; --i)
        if (data[i] == tag) return i;
    return -1;
}

// One data line of a block, split, with conversions that name the line.
class DataLine {
public:
    DataLine(const std::string& text, int index) : fields_(getstr(text)), number_(index + 1) {
        if (fields_.count > kMaxFields) fail("more than " + std::to_string(kMaxFields) + " fields");
    }

    const std::string& key() const { return fields_[1]; }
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
        if (n > kMaxCount) fail(key() + " " + std::to_string(n) + " is more than " + std::to_string(kMaxCount));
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
    LineFields fields_;
    int number_;
};

class SectionReader {
public:
    SectionReader(Model& m, const TextLines& data) : m_(m), data_(data) {}

    void read() {
        read_general();
        read_outline();
        read_polygons("STEELPOLY", m_.STEEL_SEC, m_.NSTEELSEC);
        read_polygons("OPENPOLY", m_.OPEN_SEC, m_.NOPENING);
        read_polygons("REBARPOLY", m_.REBAR_POLY, m_.NREBARPOLY);
        read_bars();
        read_concrete("CONC MAT", "CONCMAT", m_.CONC_MAT, m_.NCONCMAT, lines_.NCONCMAT, 245);
        read_concrete("COVER MAT", "COVERMAT", m_.COVER_MAT, m_.NCOVERMAT, lines_.NCOVERMAT, 200);
        read_steel();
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
    void for_lines(int first, int last, F&& on_line) {
        for (int i = std::max(first, 0); i <= last && i < static_cast<int>(data_.size()); ++i)
            on_line(DataLine(data_[i], i));
    }

    // The general block and the outline are read only when their end tag is
    // present; the block runs from the last start tag (or the first line).
    template <typename F>
    void for_block_with_end(const std::string& tag, F&& on_line) {
        const int end = last_line(data_, tag + " END");
        if (end < 0) return;
        for_lines(std::max(last_line(data_, tag + " START"), 0), end, on_line);
    }

    // The bar, material and load blocks are read when the end tag does not
    // come before the start tag, the tags located as GET_PARA does.
    template <typename F>
    void for_block(const std::string& tag, F&& on_line) {
        int start = 0, end = 0;
        GET_PARA(start, end, data_, tag + " START", tag + " END");
        if (end >= start) for_lines(start, end, on_line);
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
        for_block_with_end("GEN", [&](const DataLine& line) {
            if (line.key() == "USE_CONC") m_.USE_CONC = grade(line, kLibraryConcreteGrades, lines_.USE_CONC);
            else if (line.key() == "USE_REBAR") m_.USE_REBAR = grade(line, kLibrarySteelGrades, lines_.USE_REBAR);
            else if (line.key() == "USE_STEEL") m_.USE_STEEL = grade(line, kLibrarySteelGrades, lines_.USE_STEEL);
            else if (line.key() == "USE_COVER") m_.USE_COVER = grade(line, kLibraryConcreteGrades, lines_.USE_COVER);
            else if (line.key() == "MESH_SIZE") m_.MESH_SIZE_TEXT = line.text(2);
            else if (line.key() == "MESHER") m_.MESHER = mesher(line);
        });
    }

    // "NPOINT" sizes the vertex list (elements already there keep their
    // values); "PT" sets one vertex, the spare element n included.
    void read_polygon_line(const DataLine& line, TPOLYSHAPE& poly, bool& sized) {
        if (line.key() == "NPOINT") {
            poly.NPOINT = count(line);
            poly.PT.resize(static_cast<size_t>(poly.NPOINT) + 1);
            sized = true;
        } else if (line.key() == "PT") {
            const int i = line.index(sized, "NPOINT", 0, poly.NPOINT);
            poly.PT[i] = {line.real(3), line.real(4)};
        }
    }

    void read_outline() {
        bool sized = false;
        for_block_with_end("POLY", [&](const DataLine& line) { read_polygon_line(line, m_.CONC_POLY, sized); });
    }

    // Every start tag opens one record, so the count always follows the file;
    // a record runs to the first end tag at or after its start and is left
    // empty when there is none.
    void read_polygons(const std::string& tag, std::vector<TPOLYSHAPE>& polys, int& count) {
        const std::string start_tag = tag + " START", end_tag = tag + " END";
        std::vector<int> starts;
        for (int i = 0; i < static_cast<int>(data_.size()); ++i)
            if (data_[i] == start_tag) starts.push_back(i);
        count = static_cast<int>(starts.size());
        polys.assign(starts.size() + 1, TPOLYSHAPE{});
        for (int k = 1; k <= count; ++k) {
            const auto end = std::find(data_.begin() + starts[k - 1], data_.end(), end_tag);
            if (end == data_.end()) continue;
            bool sized = false;
            for_lines(starts[k - 1], static_cast<int>(end - data_.begin()),
                      [&](const DataLine& line) { read_polygon_line(line, polys[k], sized); });
        }
    }

    void read_bars() {
        bool sized = false;
        for_block("REBAR", [&](const DataLine& line) {
            if (line.key() == "NBAR") {
                m_.NBAR = count(line);
                m_.BAR.resize(static_cast<size_t>(m_.NBAR) + 1);
                sized = true;
            } else if (line.key() == "BAR") {
                TBAR& b = m_.BAR[line.index(sized, "NBAR", 1, m_.NBAR)];
                b.X = line.real(3);
                b.Y = line.real(4);
                b.DB = line.real(5);
            }
        });
    }

    // A count line resizes the table; materials already there keep the
    // fields the file does not hold (FCU, FY1, ...).
    template <typename F>
    void read_materials(const std::string& tag, const std::string& key, std::vector<TMAT>& table, int& entries,
                        int& count_line, F&& read_entry) {
        bool sized = false;
        for_block(tag, [&](const DataLine& line) {
            if (line.key() == "N" + key) {
                entries = count(line);
                count_line = line.number();
                table.resize(static_cast<size_t>(entries) + 1);
                sized = true;
            } else if (line.key() == key) {
                TMAT& mat = table[line.index(sized, "N" + key, 1, entries)];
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
        });
    }

    void read_loads() {
        bool sized = false;
        for_block("CHECKLOADING", [&](const DataLine& line) {
            if (line.key() == "NFORCE") {
                m_.NFORCE = count(line);
                m_.FORCE.resize(static_cast<size_t>(m_.NFORCE) + 1);
                m_.CRIT_COMB = 0;  // it named a combination of the old list
                sized = true;
            } else if (line.key() == "FORCE") {
                TFORCE& f = m_.FORCE[line.index(sized, "NFORCE", 1, m_.NFORCE)];
                f.P = line.real(3);
                f.MX = line.real(4);
                f.MY = line.real(5);
                f.COMB_NAME = line.text(6);
                f.LOAD_FRACTION = 0.0;
            }
        });
    }

    Model& m_;
    const TextLines& data_;
    ChoiceLines lines_;
    long long declared_ = 0;  // sum of the counts read so far
};

}  // namespace

void GET_PARA(int& RS, int& RE, const TextLines& DATA, const std::string& RSTR, const std::string& ESTR) {
    RS = std::max(last_line(DATA, RSTR), 0);
    RE = std::max(last_line(DATA, ESTR), 0);
}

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
}

}  // namespace nuv
