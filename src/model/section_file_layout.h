#pragma once
// The layout of a section file: which blocks there are, which records each
// block holds and how many fields each record has. The reader checks a file
// against it before it reads a number, so a damaged or foreign file is
// refused as a whole, naming the line and what was expected there.

#include <string>
#include <vector>

#include "common/fields.h"
#include "common/text_file.h"

namespace nuv {

// One record of a block: its key and its fields, the key included.
struct SectionRecordForm {
    const char* key;
    int min_fields;
    int max_fields;    // kRestOfLine: the text after the key is one field
    const char* form;  // shown when a line does not fit
    bool indexed = false;  // one line per table entry; else once per block
};

inline constexpr int kRestOfLine = -1;

// One kind of block: the tag its START and END lines carry, whether a file
// may hold several, the count line every such block must hold ("" for
// none) and its records.
struct SectionBlockForm {
    const char* tag;
    bool repeats;
    const char* count_key;
    std::vector<SectionRecordForm> records;
};

const std::vector<SectionBlockForm>& section_block_forms();

// One block as it lies in a file: 0-based lines of its START and END tags.
struct SectionBlock {
    const SectionBlockForm* form;
    int start;
    int end;
};

// A file that is no section file at all: empty, not text, or without any
// of the section file's block tags.
class NotASectionFile : public FileRefused {
public:
    explicit NotASectionFile(const std::string& why) : FileRefused("not a section file: " + why) {}
};

// The blocks of DATA in file order. Blank lines count for nothing. Throws
// NotASectionFile, or LineError for a line outside every block, a block
// that does not end, a block that may appear once given twice, a key the
// block does not hold, a key given twice, a line with more or fewer fields
// than its record, or a block without its count line.
std::vector<SectionBlock> section_file_blocks(const TextLines& data);

}  // namespace nuv
