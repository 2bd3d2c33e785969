# Reads a workbook with openpyxl and prints, per worksheet in tab order:
# name|rows|columns|header cells|cells of rows 2 and 3 as type:value.
import sys

import openpyxl


def cell(c):
    return type(c.value).__name__ + ":" + str(c.value)


book = openpyxl.load_workbook(sys.argv[1])
for ws in book.worksheets:
    header = ",".join(str(c.value) for c in ws[1])
    rows = [";".join(cell(c) for c in ws[r]) for r in (2, 3) if r <= ws.max_row]
    print("|".join([ws.title, str(ws.max_row), str(ws.max_column), header] + rows))
