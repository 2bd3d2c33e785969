# Reads a workbook with openpyxl and prints, per worksheet in tab order:
# name|frozen cell|header cells bold (1/0)|whole column widths|number formats of row 2.
import sys

import openpyxl
from openpyxl.utils import get_column_letter


book = openpyxl.load_workbook(sys.argv[1])
for ws in book.worksheets:
    bold = all(c.font.bold for c in ws[1])
    widths = [ws.column_dimensions[get_column_letter(i)].width for i in range(1, ws.max_column + 1)]
    formats = [c.number_format for c in ws[2]] if ws.max_row >= 2 else []
    print("|".join([ws.title, str(ws.freeze_panes), "1" if bold else "0",
                    ",".join("%d" % int(w or 0) for w in widths), ",".join(formats)]))
