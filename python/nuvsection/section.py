"""Sections and the commands that work on them."""

import os
import warnings

from . import _core
from .loads import load_file_lines
from .options import option_args, option_text
from .results import CheckResult, MeshResult, MmResult, MPhiResult, PmmResult, PmResult, Table

_GRADE_OPTIONS = ("concrete", "cover", "rebar", "steel")


class SectionWarning(UserWarning):
    """A warning nuvsec prints: a section possible but unlikely, fibres that
    miss their polygons' area, a solve that did not converge."""


def _run(command, args, snapshot=None, progress=None, depth=1):
    """Runs a command of nuvsec in-process; returns its --json document or
    its output text, and issues its warnings at the user's call, `depth`
    calls above the caller."""
    result, texts = _core.run(command, args, snapshot, progress, Table)
    for text in texts:
        warnings.warn(text, SectionWarning, stacklevel=2 + depth)
    return result


class Section:
    """A section: outline, steel shapes, openings, bars, materials, the grade,
    mesh-size and mesher choices and the load combinations, as a section file
    holds them. Made by open() or build(); never changed by an analysis.

    ``name`` stands for the section where nuvsec prints the SECTION argument
    (the ``section`` key of the results).
    """

    def __init__(self, snapshot, name):
        self._snapshot = snapshot
        self.name = name

    def __repr__(self):
        return f"<nuvsection.Section {self.name!r}>"

    def text(self):
        """The section file's text."""
        return self._snapshot.text()

    def save(self, path, force=False):
        """Writes the section file to `path` as ``nuvsec ... -o FILE`` does:
        through a temporary file, never half-written; a read-only file is
        replaced only with force=True."""
        self._snapshot.save(os.fspath(path), force)

    def set(self, **options):
        """Changes the choices the section keeps, as ``nuvsec set`` does;
        returns the section.

            col.set(concrete="C40", mesh_size=50, mesher="conforming")
        """
        text = _run("set", self._args(options), self._snapshot)
        self._snapshot = _core.SectionSnapshot.from_text(text)
        return self

    def mesh(self, *, progress=None, **options):
        """Meshes the section as ``nuvsec mesh --json --fibres
        --control-points`` does: the section properties, the area check, and
        the fibres and control points as tables (``.fibres.x_mm``)."""
        return MeshResult(self._analysis("mesh", options, progress, flags=("--fibres", "--control-points")))

    def pm(self, *, progress=None, **options):
        """The P-M curve, as ``nuvsec pm --json``: ``.P_kN``, ``.M_kNm``, ..."""
        return PmResult(self._analysis("pm", options, progress))

    def mm(self, *, progress=None, **options):
        """The Myy-Mzz curve at an axial force, as ``nuvsec mm --json``."""
        return MmResult(self._analysis("mm", options, progress))

    def mphi(self, *, progress=None, **options):
        """The moment-curvature curve, as ``nuvsec mphi --json``."""
        return MPhiResult(self._analysis("mphi", options, progress))

    def pmm(self, *, progress=None, **options):
        """The P-M-M surface, as ``nuvsec pmm --json``: one curve per 30
        degrees, its columns as arrays of one row per curve."""
        return PmmResult(self._analysis("pmm", options, progress))

    def check(self, loads=None, *, units=None, progress=None, **options):
        """The member check, as ``nuvsec check --json``: every combination's
        load fraction and the critical one.

        `loads` is a load file's path or "sample" (as nuvsec takes them), the
        rows (P, Mx, My) or (name, P, Mx, My) of a list or numpy array, or a
        pandas DataFrame with the columns P, Mx and My (and name), or
        P_kN, Mx_kNm and My_kNm as a check's to_dataframe() gives them;
        None checks the combinations the section keeps. `units` is the unit
        system of the loads, "N,mm" (the default) or "kN,m". A refused row
        is named by its line in the equivalent load file, line 1 its header.
        """
        snapshot = self._snapshot
        args = []
        if isinstance(loads, (str, os.PathLike)):
            args = [os.fspath(loads)] + option_args({"units": units})
        elif loads is not None:
            lines, units = load_file_lines(loads, units)
            snapshot = snapshot.with_loads(lines, units, "loads")
        return CheckResult(self._analysis("check", options, progress, snapshot, flags=args))

    def _args(self, options, *flags):
        return [self.name, *flags, *option_args(options)]

    def _analysis(self, command, options, progress, snapshot=None, flags=()):
        args = self._args(options, *flags, "--json")
        return _run(command, args, self._snapshot if snapshot is None else snapshot, progress, depth=2)


def open(section):
    """Opens a section as nuvsec takes the SECTION argument: a section file
    (.sec) or "default" for the default Rectangle Column."""
    return Section(_core.SectionSnapshot.open(os.fspath(section)), os.fspath(section))


def build(builder, shape=None, *, into=None, **parameters):
    """Runs a section builder as ``nuvsec build`` does, with its window's
    defaults overridden by the parameters named by their letters:

        nuvsection.build("typical", B=600, H=600, C1=3)
        nuvsection.build("opening", into=col, b=200, h=200)

    `builder` is typical, steel, composite or opening, `shape` the shape's
    number (0 unless given); `into` a Section or a section file to start
    from; concrete=, cover=, rebar= and steel= choose the grades.
    """
    grades = {name: parameters.pop(name) for name in _GRADE_OPTIONS if name in parameters}
    args = [builder] + option_args({"shape": shape, **grades})
    snapshot = None
    if isinstance(into, Section):
        args += ["--into", into.name]
        snapshot = into._snapshot
    elif into is not None:
        args += ["--into", os.fspath(into)]
    args += [f"{name}={option_text(value)}" for name, value in parameters.items()]
    text = _run("build", args, snapshot)
    return Section(_core.SectionSnapshot.from_text(text), builder)


def _with_usage(function, command):
    function.__doc__ += (
        f"\n\nThe keyword options are those of ``nuvsec {command}`` (--mesh-size S is"
        " mesh_size=S, a flag is =True); progress=fn hears fn(phase, percent).\n\n"
        + _core.usage(command)
    )


for _command in ("set", "mesh", "pm", "mm", "mphi", "pmm", "check"):
    _with_usage(getattr(Section, _command), _command)
_with_usage(build, "build")
del _command
