#pragma once
// The ruled frame of the printed pages: the page border, the title block
// with its captions and the program's name in the footer, and the
// program's logotype. Printer pixels at 1200 dpi.

#include "platform/canvas.h"
#include "reports/text_block.h"

namespace nuv {

// The border of every framed page, footer included.
inline constexpr Box kPageBorder{262, 162, 13740, 9460};

// Where a framed page says "Page i of n": bottom left, in the footer row.
inline constexpr Point kPageLabelAt{425, 9131};

// The figure report's frame with the pen and font in force: border, title
// block, the box of the section data text, captions, and the design code
// (DESIGN_CODE 0 "HK-COP-2013", 1 "BS-8110") under the program's name.
void PRINT_TABLE_GRID(Canvas& canvas, int DESIGN_CODE);

// The load report's frame in black "Arial" at the size in force: border,
// title block, three ruled column blocks with their headings, captions and
// footer (always "HK-COP-2013"); the font is "Courier New" afterwards.
void PRINT_OUT_TABLE_GRID(Canvas& canvas);

// "NUV-SEC" as outlined serif capitals, closed outlines of straight
// segments drawn with the current pen in the title block's left cell
// (x 525 to 2199, y 509 to 772). Nothing is filled.
void PRINT_PROGRAM_LOGO(Canvas& canvas);

}  // namespace nuv
