"""What the commands give: their --json documents with the rows as numpy
columns, to_dataframe() when pandas is present and plot() with matplotlib."""

import math

import numpy as np


def _pandas():
    try:
        import pandas
    except ImportError as e:
        raise ImportError("to_dataframe() needs pandas (Debian: python3-pandas)") from e
    return pandas


def _axes(ax):
    if ax is not None:
        return ax
    try:
        import matplotlib.pyplot as plt
    except ImportError as e:
        raise ImportError("plot() draws with matplotlib (Debian: python3-matplotlib), or on the ax= given") from e
    return plt.subplots()[1]


class Table:
    """Rows of a result held as columns: one numpy array per field, read as
    an attribute or an item (``table.P_kN``, ``table["P_kN"]``)."""

    def __init__(self, columns):
        self._columns = dict(columns)

    def __getattr__(self, name):
        columns = self.__dict__.get("_columns", {})
        if name in columns:
            return columns[name]
        raise AttributeError(f"no column {name!r} (columns: {', '.join(columns)})")

    def __getitem__(self, name):
        return self._columns[name]

    def __len__(self):
        return len(next(iter(self._columns.values()), ()))

    def __dir__(self):
        return [*super().__dir__(), *self._columns]

    def __repr__(self):
        return f"<nuvsection.Table of {len(self)} rows: {', '.join(self._columns)}>"

    @property
    def columns(self):
        """The field names, in the document's order."""
        return list(self._columns)

    def to_dataframe(self):
        """The table as a pandas DataFrame."""
        return _pandas().DataFrame(self._columns)


class Result:
    """A command's --json document (``.document``). Its names read as
    attributes: first the columns of the command's rows (``.P_kN``), then
    the other keys of the command's part (``.angle_deg``), then the
    document's (``.settings``, ``.mesh``, ``.warnings``). The document's
    overall "converged" is ``.document["converged"]``; ``.converged`` is
    the rows' column."""

    part = None  # the document's key of the command's own part
    rows = "points"  # the key of its rows within that part

    def __init__(self, document):
        self.document = document

    @property
    def table(self):
        """The command's rows as a Table."""
        return self.document[self.part][self.rows]

    def _sources(self):
        return [self.table, self.document[self.part], self.document]

    def __getattr__(self, name):
        if name.startswith("_") or "document" not in self.__dict__:
            raise AttributeError(name)
        for source in self._sources():
            if isinstance(source, Table) and name in source.columns:
                return source[name]
            if isinstance(source, dict) and name in source:
                return source[name]
        raise AttributeError(f"{type(self).__name__} has no {name!r}")

    def __dir__(self):
        names = set(super().__dir__())
        for source in self._sources():
            names.update(source.columns if isinstance(source, Table) else source)
        return sorted(names)

    def __repr__(self):
        return f"<nuvsection.{type(self).__name__} of {self.document.get('section')!r}: {len(self.table)} rows>"

    def to_dataframe(self):
        """The command's rows as a pandas DataFrame."""
        return self.table.to_dataframe()

    def plot(self, ax=None):
        """Draws the result on the matplotlib axes `ax` (new ones when None);
        returns the axes."""
        ax = _axes(ax)
        self._draw(ax)
        ax.set_xlabel(self.axis_labels[0])
        ax.set_ylabel(self.axis_labels[1])
        return ax

    # A curve's columns across and up, its axes' labels and its legend
    # (formatted with the keys of the command's part).
    curve = None
    axis_labels = ("M (kN·m)", "P (kN)")
    legend = None

    def _draw(self, ax):
        across, up = self.curve
        legend = self.legend.format(**self.document[self.part]) if self.legend else None
        ax.plot(getattr(self, across), getattr(self, up), label=legend)


class PmResult(Result):
    """The P-M curve: P_kN, Mx_kNm, My_kNm, M_kNm, converged and passes of
    every point; angle_deg, P_max_kN, P_min_kN."""

    part = "pm"
    curve = ("M_kNm", "P_kN")
    legend = "{angle_deg:g}°"


class MmResult(Result):
    """The Myy-Mzz curve: P_kN, Myy_kNm, Mzz_kNm, converged and passes of
    every point; axial_force_kN."""

    part = "mm"
    curve = ("Myy_kNm", "Mzz_kNm")
    axis_labels = ("Myy (kN·m)", "Mzz (kN·m)")
    legend = "P = {axial_force_kN:g} kN"


class MPhiResult(Result):
    """The moment-curvature curve: M_kNm, phi_per_m, converged and passes of
    every step; direction_angle_deg."""

    part = "mphi"
    curve = ("phi_per_m", "M_kNm")
    axis_labels = ("curvature (1/m)", "M (kN·m)")


class PmmResult(Result):
    """The P-M-M surface: one curve per 30 degrees. angle_deg has one entry
    per curve; P_kN, Mx_kNm, My_kNm and converged one row per curve and one
    column per point. The table (and to_dataframe()) has one row per point
    with its curve's angle_deg."""

    part = "pmm"

    @property
    def curves(self):
        """The curves as the document gives them: angle_deg and points."""
        return self.document["pmm"]["curves"]

    @property
    def table(self):
        columns = {"angle_deg": np.repeat([c["angle_deg"] for c in self.curves], [len(c["points"]) for c in self.curves])}
        for name in self.curves[0]["points"].columns if self.curves else ():
            columns[name] = np.concatenate([c["points"][name] for c in self.curves])
        return Table(columns)

    def _sources(self):
        columns = {"angle_deg": np.array([c["angle_deg"] for c in self.curves])}
        for name in self.curves[0]["points"].columns if self.curves else ():
            columns[name] = np.vstack([c["points"][name] for c in self.curves])
        return [Table(columns), self.document["pmm"], self.document]

    def _draw(self, ax):
        # Each curve in its own plane: the moment along the curve's angle.
        for angle, mx, my, p in zip(self.angle_deg, self.Mx_kNm, self.My_kNm, self.P_kN):
            a = math.radians(angle)
            ax.plot(mx * math.cos(a) + my * math.sin(a), p, label=f"{angle:g}°")


class CheckResult(Result):
    """The member check: no, name, P_kN, Mx_kNm, My_kNm, load_fraction,
    solved, converged and passes of every combination; critical (the
    combination of the smallest load fraction) and minima."""

    part = "check"
    rows = "combinations"
    axis_labels = ("combination", "load fraction")

    def _draw(self, ax):
        ax.bar(self.no, self.load_fraction)


class MeshResult(Result):
    """The meshed section: fibres (no, x_mm, y_mm, area_mm2, type, mat) and
    control_points (no, x_mm, y_mm) as Tables; the section properties
    (section_area_mm2, rebar_ratio_pct, ...) and area_check."""

    part = "mesh"
    axis_labels = ("x (mm)", "y (mm)")

    @property
    def table(self):
        return self.document["fibres"]

    def _sources(self):
        return [self.document, self.document["mesh"]]

    def __repr__(self):
        return f"<nuvsection.MeshResult of {self.document.get('section')!r}: {len(self.fibres)} fibres>"

    def _draw(self, ax):
        fibres, points = self.fibres, self.control_points
        ax.scatter(fibres.x_mm, fibres.y_mm, s=2, c=fibres.type)
        ax.scatter(points.x_mm, points.y_mm, marker="x")
        ax.set_aspect("equal")
