"""Section checks of reinforced-concrete, steel and composite members.

nuvsection does in Python what the nuvsec command line does, over the same
core, with the same names: a section opens from the same SECTION argument,
the analyses are methods named as the commands with their options as keyword
arguments (``--mesh-size 50`` is ``mesh_size=50``, a flag is ``=True``), and
the results carry the keys of the commands' ``--json`` documents as numpy
arrays.

    >>> import nuvsection
    >>> col = nuvsection.build("typical", B=600, H=600)
    >>> mesh = col.mesh(mesh_size=50)
    >>> mesh.fibres.x_mm, mesh.area_check["within_tolerance"]
    >>> pm = col.pm(angle=30)
    >>> pm.P_kN, pm.M_kNm
    >>> col.check("sample").to_dataframe()

Every refusal nuvsec gives is raised as InputError with the same message;
the warnings it prints are issued as SectionWarning. The analyses run
without the GIL, so Python threads may analyse several sections at once; a
long call stops at Ctrl+C, and ``progress=fn`` hears ``fn(phase, percent)``.
"""

from ._core import InputError
from .results import CheckResult, MeshResult, MmResult, MPhiResult, PmmResult, PmResult, Result, Table
from .section import Section, SectionWarning, build, open

__all__ = [
    "InputError",
    "SectionWarning",
    "Section",
    "open",
    "build",
    "Table",
    "Result",
    "MeshResult",
    "PmResult",
    "MmResult",
    "MPhiResult",
    "PmmResult",
    "CheckResult",
]
