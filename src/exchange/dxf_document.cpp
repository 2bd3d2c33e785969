/*
 * Reads an ASCII DXF drawing in layers: lines become pairs of group code and value, pairs become
 * entities, and entities are filed under header, blocks or the drawing itself. parse_dxf first
 * refuses other formats, then pairs up all lines, then walks the sections. The pair list always
 * ends with 0 / EOF, and the section loops rely on that marker to stop instead of checking bounds.
 * Each pair keeps the number of its code line so that errors can point into the file; the value
 * stands one line below.
 */
#include "exchange/dxf_document.h"

#include <charconv>

#include "common/fields.h"
#include "common/parse.h"

namespace nuv {

namespace {

constexpr const char* kNotDxf =
    "this is not a DXF drawing: an ASCII DXF file begins with the group code 0 and the word SECTION";
constexpr const char* kUtf16 = "the file is UTF-16 text, which DXF readers do not take: save as ASCII DXF";
constexpr const char* kTruncated = "The DXF file is truncated: it does not end with its EOF marker.";

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Binary DXF, UTF-16 text and other binary files, told from their first
// lines.
void refuse_other_formats(const TextLines& lines) {
    if (lines.empty()) return;
    const std::string& first = lines[0];
    if (starts_with(first, "AutoCAD Binary DXF")) throw DxfUnreadable(kBinaryDxfRefusal);
    if (starts_with(first, "\xFF\xFE") || starts_with(first, "\xFE\xFF")) throw DxfUnreadable(kUtf16);
    // A zero byte is no text: UTF-16 without its mark has one beside every
    // ASCII character, other binary files have them anywhere.
    size_t zeros = 0, bytes = 0;
    for (size_t i = 0; i < lines.size() && i < 4; ++i) {
        bytes += lines[i].size();
        for (char c : lines[i]) zeros += c == '\0' ? 1 : 0;
    }
    if (zeros == 0) return;
    // In UTF-16 about every second byte of plain text is zero, and the 4 allows for bytes lost
    // where lines were split. 17 bytes with 9 zeros give 22 >= 17 and count as UTF-16; 100 bytes
    // with 10 zeros give 24 and do not.
    if (2 * zeros + 4 >= bytes) throw DxfUnreadable(kUtf16);
    throw DxfUnreadable(kNotDxf);
}

// A group code: an integer, blanks around it allowed.
bool parse_code(const std::string& line, int& code) {
    const std::string t = trim(line);
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), code);
    // The number must fill the whole trimmed line: "10 20" stops at the blank and is refused, as
    // is a code too large for an int.
    return !t.empty() && ec == std::errc() && ptr == t.data() + t.size();
}

std::string shown(const std::string& line) {
    std::string text = line.size() > 40 ? line.substr(0, 40) + "..." : line;
    // Control characters would garble the message, so each becomes a question mark.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ') c = '?';
    return text;
}

bool is_zero(const DxfGroup& g, const char* name) { return g.code == 0 && dxf_upper(trim(g.value)) == name; }

// Every pair up to and with 0 / EOF.
std::vector<DxfGroup> read_pairs(const TextLines& lines) {
    std::vector<DxfGroup> pairs;
    const size_t n = lines.size();
    for (size_t i = 0; i < n; i += 2) {
        std::string code_line = lines[i];
        if (i == 0 && starts_with(code_line, "\xEF\xBB\xBF")) code_line.erase(0, 3);  // UTF-8 mark
        int code = 0;
        if (!parse_code(code_line, code)) {
            // A bad code before any pair was read means the file is no DXF at all; later on it
            // means that the pairing has slipped, and the line is named.
            if (pairs.empty()) {
                if (trim(code_line).empty() && n == 1) break;  // an empty file is a truncated one
                throw DxfUnreadable(kNotDxf);
            }
            throw LineError(static_cast<int>(i) + 1,
                            "'" + shown(code_line) +
                                "' is not a group code: DXF lines go in pairs, a group code and its value, so a line "
                                "above this one is missing or one too many");
        }
        // A code without its value line is the mark of a cut-off file, so it ends in the
        // truncation error below.
        if (i + 1 >= n) break;
        pairs.push_back({code, lines[i + 1], static_cast<int>(i) + 1});
        // Whatever follows the EOF marker is ignored, even if it would not parse.
        if (is_zero(pairs.back(), "EOF")) return pairs;
    }
    throw DxfTruncated(kTruncated);
}

// The end of the entity starting at `p`: the next group code 0.
size_t next_zero(const std::vector<DxfGroup>& pairs, size_t p, size_t end) {
    // Steps over the entity's own 0 first, otherwise the search would stop where it began.
    ++p;
    while (p < end && pairs[p].code != 0) ++p;
    return p;
}

// The entity whose group 0 is pairs[p], without its children.
DxfEntity read_entity(const std::vector<DxfGroup>& pairs, size_t& p, size_t end) {
    DxfEntity e;
    e.type = dxf_upper(trim(pairs[p].value));
    e.line = pairs[p].line;
    const size_t stop = next_zero(pairs, p, end);
    bool bracket = false;
    for (size_t k = p + 1; k < stop; ++k) {
        const DxfGroup& g = pairs[k];
        if (g.code == 102) {
            // "{ACAD_XDICTIONARY" ... "}": another application's groups.
            bracket = starts_with(trim(g.value), "{");
            continue;
        }
        // Comments (999) and extended data (1000 and up) are dropped as well, so lookups by code
        // see the entity's own groups only.
        if (bracket || g.code == 999 || g.code >= 1000) continue;
        e.groups.push_back(g);
    }
    e.end = pairs[stop].line - 1;  // the pairs end with 0 / EOF, so there is one
    // Moves the caller's position to the next entity, which is what makes the loops in
    // read_entities advance.
    p = stop;
    return e;
}

// The entities of pairs[p, end): a POLYLINE takes its VERTEX entities and
// needs the SEQEND after them; an INSERT takes its ATTRIB entities and the
// SEQEND that ends them.
std::vector<DxfEntity> read_entities(const std::vector<DxfGroup>& pairs, size_t p, size_t end) {
    // Groups before the first 0 belong to no entity and are skipped below.
    std::vector<DxfEntity> entities;
    while (p < end && pairs[p].code != 0) ++p;
    while (p < end) {
        DxfEntity e = read_entity(pairs, p, end);
        const char* child = e.type == "POLYLINE" ? "VERTEX" : e.type == "INSERT" ? "ATTRIB" : nullptr;
        if (child != nullptr) {
            while (p < end && is_zero(pairs[p], child)) e.children.push_back(read_entity(pairs, p, end));
            const bool seqend = p < end && is_zero(pairs[p], "SEQEND");
            // An INSERT takes a SEQEND only if it had attributes or its group 66 announces them.
            // Otherwise the SEQEND stays and is read as an entity of its own.
            if (seqend && (e.type == "POLYLINE" || !e.children.empty() || e.integer(66, 0) == 1))
                (void)read_entity(pairs, p, end);
            else if (e.type == "POLYLINE")
                throw LineError(e.line + 1, "the POLYLINE's vertices are not ended by SEQEND");
        }
        entities.push_back(std::move(e));
    }
    return entities;
}

void read_header(const std::vector<DxfGroup>& pairs, size_t p, size_t end, DxfDocument& doc) {
    // Values are gathered under the latest group 9 name, so a point such as $EXTMIN keeps its
    // several coordinates in file order. Groups before the first name are dropped.
    std::string variable;
    for (; p < end; ++p) {
        if (pairs[p].code == 9)
            variable = dxf_upper(trim(pairs[p].value));
        else if (!variable.empty())
            doc.header[variable].push_back(pairs[p]);
    }
}

// Entities between ENDBLK and the next BLOCK belong to no block.
void read_blocks(const std::vector<DxfGroup>& pairs, size_t p, size_t end, DxfDocument& doc) {
    bool open = false;
    for (DxfEntity& e : read_entities(pairs, p, end)) {
        if (e.type == "BLOCK") {
            // The BLOCK entity itself becomes the block's head. A BLOCK that follows without an
            // ENDBLK simply starts the next block.
            doc.blocks.push_back({std::move(e), {}});
            open = true;
        } else if (e.type == "ENDBLK") {
            open = false;
        } else if (open) {
            doc.blocks.back().entities.push_back(std::move(e));
        }
    }
}

}  // namespace

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of UTF-8
// text stay intact.
std::string dxf_upper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

double dxf_number(const DxfGroup& group) {
    try {
        return parse_double(group.value);
    } catch (const ConversionError& e) {
        // Adds the place to the conversion error: the value is on the line after its code.
        throw LineError(group.line + 1, e.what());
    }
}

int dxf_integer(const DxfGroup& group) {
    try {
        return parse_int(group.value);
    } catch (const ConversionError& e) {
        throw LineError(group.line + 1, e.what());
    }
}

// Returns the first match. Where a code repeats, as 10 does for the vertices of a lightweight
// polyline, the others are reached only through `groups`. The pointer refers into that vector and
// ends with it.
const DxfGroup* DxfEntity::find(int code) const {
    for (const DxfGroup& g : groups)
        if (g.code == code) return &g;
    return nullptr;
}

// The fallback stands in for an absent group only; a value that is present but malformed throws.
double DxfEntity::number(int code, double fallback) const {
    const DxfGroup* g = find(code);
    return g == nullptr ? fallback : dxf_number(*g);
}

int DxfEntity::integer(int code, int fallback) const {
    const DxfGroup* g = find(code);
    return g == nullptr ? fallback : dxf_integer(*g);
}

std::string DxfEntity::text(int code, const std::string& fallback) const {
    const DxfGroup* g = find(code);
    return g == nullptr ? fallback : trim(g->value);
}

DxfDocument parse_dxf(const TextLines& lines) {
    // Has to precede the pairing, which would report a binary or UTF-16 file merely as not DXF.
    refuse_other_formats(lines);
    const std::vector<DxfGroup> pairs = read_pairs(lines);
    DxfDocument doc;
    size_t p = 0;
    while (p < pairs.size() && pairs[p].code == 999) ++p;
    // Needs no bounds check: read_pairs either throws or returns a list ending with EOF.
    if (!is_zero(pairs[p], "SECTION")) throw DxfUnreadable(kNotDxf);
    while (!is_zero(pairs[p], "EOF")) {
        if (pairs[p].code == 999) {
            ++p;
            continue;
        }
        if (!is_zero(pairs[p], "SECTION"))
            throw LineError(pairs[p].line, "'" + shown(trim(pairs[p].value)) +
                                               "' stands outside every SECTION: the drawing is damaged");
        ++p;
        std::string name;
        // A section without a name is passed over like one whose name is not handled below.
        if (pairs[p].code == 2) name = dxf_upper(trim(pairs[p++].value));
        size_t end = p;
        while (!is_zero(pairs[end], "ENDSEC") && !is_zero(pairs[end], "SECTION") && !is_zero(pairs[end], "EOF")) ++end;
        if (name == "HEADER") read_header(pairs, p, end, doc);
        if (name == "BLOCKS") read_blocks(pairs, p, end, doc);
        if (name == "ENTITIES") {
            std::vector<DxfEntity> more = read_entities(pairs, p, end);
            // Appends, so the entities of a repeated ENTITIES section are kept in file order.
            doc.entities.insert(doc.entities.end(), std::make_move_iterator(more.begin()),
                                std::make_move_iterator(more.end()));
        }
        // Only ENDSEC is consumed; a SECTION or EOF must stay for the outer loop to see.
        p = is_zero(pairs[end], "ENDSEC") ? end + 1 : end;
    }
    return doc;
}

}  // namespace nuv
