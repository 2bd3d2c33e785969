"""Load combinations given as Python rows, as the lines of a load file, so
that nuvsec's own reader takes them (and refuses them) as it takes a file."""

from ._core import InputError
from .options import option_text

_HEADER = "No,LoadComb,P,Mx,My"
_COLUMNS = ("P", "Mx", "My")
# A check's combinations as to_dataframe() gives them, in kN and kN·m.
_RESULT_COLUMNS = ("P_kN", "Mx_kNm", "My_kNm")
_RESULT_UNITS = "kN,m"
_NAME_COLUMNS = ("name", "LoadComb")


def _frame_rows(frame, units):
    columns = list(frame.columns)
    if all(c in columns for c in _RESULT_COLUMNS):
        if units not in (None, _RESULT_UNITS):
            raise InputError(f"loads: the columns {', '.join(_RESULT_COLUMNS)} are in {_RESULT_UNITS}, not {units}")
        values, units = frame[list(_RESULT_COLUMNS)], _RESULT_UNITS
    elif all(c in columns for c in _COLUMNS):
        values = frame[list(_COLUMNS)]
    else:
        raise InputError(
            "loads: a DataFrame of loads needs the columns P, Mx and My, or "
            + ", ".join(_RESULT_COLUMNS) + " in " + _RESULT_UNITS
        )
    name_column = next((c for c in _NAME_COLUMNS if c in columns), None)
    names = frame[name_column].tolist() if name_column else [None] * len(frame)
    return [(name, *row) for name, row in zip(names, values.itertuples(index=False))], units


def _row(row, number):
    row = list(row)
    if len(row) == 3:
        return [None, *row]
    if len(row) == 4:
        return row
    raise InputError(f"loads: combination {number} has {len(row)} values where (P, Mx, My) or (name, P, Mx, My) are read")


def load_file_lines(loads, units):
    """(lines, units) of the load file that holds `loads`: a pandas
    DataFrame, or rows of a list or 2-D numpy array."""
    if hasattr(loads, "columns") and hasattr(loads, "itertuples"):
        rows, units = _frame_rows(loads, units)
    else:
        rows = [_row(row, number) for number, row in enumerate(loads, start=1)]
    lines = [_HEADER]
    for number, (name, *values) in enumerate(rows, start=1):
        name = str(number) if name is None else str(name)
        if any(c in name for c in ",\r\n"):
            raise InputError(f"loads: the name {name!r} of combination {number} holds a comma or a line break")
        lines.append(",".join([str(number), name, *map(option_text, values)]))
    return lines, units or "N,mm"
