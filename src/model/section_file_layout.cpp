/*
 * Turns the lines of a section file into a list of closed blocks, after making sure that they are
 * text and hold at least one START tag. One static table describes the blocks and their records,
 * and it drives the matching, the field counts and the error messages alike. The walk is in one of
 * two states, between blocks or inside one, and each non-blank line is judged by the state it
 * meets. Keys and field counts are examined, while numbers stay unconverted for the reader. The
 * first misfit throws, so a returned list covers the whole file.
 */
#include "model/section_file_layout.h"

#include <algorithm>

#include "common/parse.h"
#include "common/plain_text.h"

namespace nuv {

namespace {

// The leading space is part of the tag and the match is exact: "GEN START" opens a block, the same
// text with a trailing space does not.
constexpr const char* kStart = " START";
constexpr const char* kEnd = " END";

const SectionRecordForm kNpoint{"NPOINT", 2, 2, "NPOINT,count"};
const SectionRecordForm kPoint{"PT", 4, 4, "PT,index,X,Y", true};

SectionBlockForm polygon_block(const char* tag, bool repeats) { return {tag, repeats, "NPOINT", {kNpoint, kPoint}}; }

// The lower limit 7 is the key, index, name and four numbers; the upper limit 10 adds the three
// optional colour parts.
SectionBlockForm concrete_block(const char* tag, const char* count_key, const char* key, const char* form,
                                const char* count_form) {
    return {tag, false, count_key, {{count_key, 2, 2, count_form}, {key, 7, 10, form, true}}};
}

bool blank(const std::string& line) { return trim(line).empty(); }

// The text of a line for a message: cut short, control characters shown as
// "?", so that a binary line cannot garble the message.
std::string quoted(const std::string& line) {
    constexpr size_t kShown = 40;
    std::string shown;
    // Without the cast, bytes above 127 would be negative where char is signed, and UTF-8 letters
    // would turn into "?".
    for (const char c : line.substr(0, kShown)) shown += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    return "'" + shown + (line.size() > kShown ? "...'" : "'");
}

// The block form whose START (or END) line `line` is.
const SectionBlockForm* tagged(const std::string& line, const char* suffix) {
    // The result points into the static table, so forms can be compared by address and kept after
    // the call.
    for (const SectionBlockForm& form : section_block_forms())
        if (line == std::string(form.tag) + suffix) return &form;
    return nullptr;
}

// Joins the keys for a message: three keys give "HOOPS, SPIRALS or CIRCULAR_HOOPS", a single key
// stands alone.
std::string keys_of(const SectionBlockForm& block) {
    std::string keys;
    for (size_t i = 0; i < block.records.size(); ++i)
        keys += (i == 0 ? "" : i + 1 == block.records.size() ? " or " : ", ") + std::string(block.records[i].key);
    return keys;
}

class LayoutCheck {
public:
    explicit LayoutCheck(const TextLines& data) : data_(data) {}

    std::vector<SectionBlock> blocks() {
        refuse_what_is_no_text();
        for (int i = 0; i < static_cast<int>(data_.size()); ++i) {
            // text() returns a copy; binding it to a const reference keeps it alive for the whole
            // pass.
            const std::string& line = text(i);
            if (blank(line)) continue;
            if (open_ == nullptr) outside(i, line);
            else inside(i, line);
        }
        if (open_ != nullptr)
            throw LineError(static_cast<int>(data_.size()),
                            "the file ends inside the " + std::string(open_->tag) + " block begun on line " +
                                std::to_string(open_start_ + 1) + "; expected " + open_->tag + kEnd +
                                " (is the file cut short?)");
        return blocks_;
    }

private:
    // Line 1 may begin with the byte order mark some editors write.
    std::string text(int i) const { return i == 0 ? without_byte_order_mark(data_[0]) : data_[i]; }

    void refuse_what_is_no_text() const {
        if (std::all_of(data_.begin(), data_.end(), blank)) throw NotASectionFile("it is empty");
        if (const auto fault = first_text_fault(data_))
            throw NotASectionFile("line " + std::to_string(fault->line) + " " + fault->what);
        // One START tag anywhere is enough to treat the file as a section file and name its bad
        // line; with none, it is refused as foreign before any line is blamed.
        for (int i = 0; i < static_cast<int>(data_.size()); ++i)
            if (tagged(text(i), kStart) != nullptr) return;
        throw NotASectionFile("it has no block such as GEN START or REBAR START");
    }

    void outside(int i, const std::string& line) {
        const SectionBlockForm* form = tagged(line, kStart);
        if (form == nullptr) {
            const std::string what = tagged(line, kEnd) != nullptr ? " ends a block that was not begun"
                                                                   : " stands outside every block";
            throw LineError(i + 1, quoted(line) + what + "; expected a block's START line");
        }
        // blocks_ holds closed blocks only, which suffices because this runs while none is open. A
        // second POLY is refused here, a second STEELPOLY passes.
        for (const SectionBlock& b : blocks_)
            if (b.form == form && !form->repeats)
                throw LineError(i + 1, std::string("a second ") + form->tag + " block (the first begins on line " +
                                           std::to_string(b.start + 1) + "); a section file holds one");
        open_ = form;
        open_start_ = i;
        // Cleared per block, so that every STEELPOLY may have its own NPOINT.
        keys_seen_.clear();
    }

    void inside(int i, const std::string& line) {
        const std::string end_tag = std::string(open_->tag) + kEnd;
        if (line == end_tag) {
            // Presence is checked here, not position: a count line that follows its entries passes
            // this test and is left to the reader's own check.
            if (*open_->count_key != '\0' && std::find(keys_seen_.begin(), keys_seen_.end(), open_->count_key) == keys_seen_.end())
                throw LineError(i + 1, std::string("the ") + open_->tag + " block begun on line " +
                                           std::to_string(open_start_ + 1) + " has no " + open_->count_key + " line");
            blocks_.push_back({open_, open_start_, i});
            open_ = nullptr;
            return;
        }
        // Tags are tested before records, so a forgotten END is reported as such and not as an
        // unknown key.
        if (tagged(line, kStart) != nullptr || tagged(line, kEnd) != nullptr)
            throw LineError(i + 1, quoted(line) + " inside the " + open_->tag + " block begun on line " +
                                       std::to_string(open_start_ + 1) + "; expected " + end_tag + " first");
        record(i, line);
    }

    void record(int i, const std::string& line) {
        const LineFields fields = getstr(line);
        const std::string& key = fields[1];
        const auto form = std::find_if(open_->records.begin(), open_->records.end(),
                                       [&](const SectionRecordForm& r) { return key == r.key; });
        if (form == open_->records.end())
            throw LineError(i + 1, "unknown key " + quoted(key) + " in the " + open_->tag + " block; expected " +
                                       keys_of(*open_) + " or " + open_->tag + kEnd);
        // A trailing comma adds no field. With decimal commas, "PT,0,1,5,2,5" counts 6 fields
        // against a limit of 4 and is refused, rather than read as X 1 and Y 5.
        const int count = fields_without_trailing_comma(fields);
        // kRestOfLine is -1, so without this exemption every MESH_SIZE line would exceed its
        // maximum.
        if (form->max_fields != kRestOfLine && count > form->max_fields)
            throw LineError(i + 1, std::to_string(count) + " fields where " + form->key + " has at most " +
                                       std::to_string(form->max_fields) + " (" + form->form +
                                       "); a decimal comma?");
        if (count < form->min_fields)
            throw LineError(i + 1, std::to_string(count) + (count == 1 ? " field" : " fields") + " where " + form->key +
                                       " needs " + std::to_string(form->min_fields) + " (" + form->form + ")");
        // Table entries repeat (the reader checks their indices); a count or
        // a choice is given once.
        if (form->indexed) return;
        if (std::find(keys_seen_.begin(), keys_seen_.end(), key) != keys_seen_.end())
            throw LineError(i + 1, key + " is given twice in the " + open_->tag + " block");
        keys_seen_.push_back(key);
    }

    const TextLines& data_;
    std::vector<SectionBlock> blocks_;
    const SectionBlockForm* open_ = nullptr;
    int open_start_ = 0;
    std::vector<std::string> keys_seen_;
};

}  // namespace

const std::vector<SectionBlockForm>& section_block_forms() {
    // Built on first use and never changed or moved afterwards, which keeps the form pointers in
    // each SectionBlock valid for later callers.
    static const std::vector<SectionBlockForm> forms = {
        {"GEN",
         false,
         "",
         {{"USE_CONC", 2, 2, "USE_CONC,grade"},
          {"USE_REBAR", 2, 2, "USE_REBAR,grade"},
          {"USE_STEEL", 2, 2, "USE_STEEL,grade"},
          {"USE_COVER", 2, 2, "USE_COVER,grade"},
          {"MESH_SIZE", 2, kRestOfLine, "MESH_SIZE,size"},
          {"MESHER", 2, 2, "MESHER,grid|conforming"}}},
        polygon_block("POLY", false),
        polygon_block("STEELPOLY", true),
        polygon_block("OPENPOLY", true),
        polygon_block("REBARPOLY", true),
        {"REBAR", false, "NBAR", {{"NBAR", 2, 2, "NBAR,count"}, {"BAR", 5, 5, "BAR,index,X,Y,DB", true}}},
        {"TRANSVERSE",
         false,
         "",
         {{"HOOPS", 6, 6, "HOOPS,DB,S,FYH,NX,NY"},
          {"SPIRALS", 4, 4, "SPIRALS,DB,S,FYH"},
          {"CIRCULAR_HOOPS", 4, 4, "CIRCULAR_HOOPS,DB,S,FYH"}}},
        concrete_block("CONC MAT", "NCONCMAT", "CONCMAT", "CONCMAT,index,NAME,EC,FC,EPS_0,EPS_CU[,R,G,B]",
                       "NCONCMAT,count"),
        concrete_block("COVER MAT", "NCOVERMAT", "COVERMAT", "COVERMAT,index,NAME,EC,FC,EPS_0,EPS_CU[,R,G,B]",
                       "NCOVERMAT,count"),
        {"STEEL MAT",
         false,
         "NSTEELMAT",
         {{"NSTEELMAT", 2, 2, "NSTEELMAT,count"}, {"STEELMAT", 5, 9, "STEELMAT,index,NAME,ES,FY[,RF,R,G,B]", true}}},
        {"STEEL HARDENING", false, "", {{"HARDENING", 5, 5, "HARDENING,index,EPS_SH,EPS_SU,FSU_FY", true}}},
        {"CHECKLOADING",
         false,
         "NFORCE",
         {{"NFORCE", 2, 2, "NFORCE,count"}, {"FORCE", 6, 7, "FORCE,index,P,MX,MY,NAME,[load fraction,]", true}}},
    };
    return forms;
}

std::vector<SectionBlock> section_file_blocks(const TextLines& data) { return LayoutCheck(data).blocks(); }

}  // namespace nuv
