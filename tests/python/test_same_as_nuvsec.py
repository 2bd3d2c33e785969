"""The module's results are nuvsec's --json documents, to the last bit."""

import warnings

import pytest

import nuvsection
from conftest import as_json, nuvsec_json, run_nuvsec

# (module call on the section, the same command of nuvsec)
CASES = [
    (lambda s: s.mesh(mesh_size=100), ["mesh", "--mesh-size", "100", "--fibres", "--control-points"]),
    (lambda s: s.pm(angle=30, mesh_size=100), ["pm", "--angle", "30", "--mesh-size", "100"]),
    (lambda s: s.mm(axial=1000, mesh_size=100), ["mm", "--axial", "1000", "--mesh-size", "100"]),
    (lambda s: s.mphi(axial=1000, axis="y", mesh_size=100), ["mphi", "--axial", "1000", "--axis", "y", "--mesh-size", "100"]),
    (lambda s: s.pmm(mesh_size=100, solver="plain"), ["pmm", "--mesh-size", "100", "--solver", "plain"]),
    (lambda s: s.check("sample", mesh_size=100, min_p=500), ["check", "sample", "--mesh-size", "100", "--min-p", "500"]),
]


@pytest.mark.parametrize("call, command", CASES, ids=[c[1][0] for c in CASES])
def test_a_built_section_gives_what_nuvsec_gives_for_its_file(tmp_path, call, command):
    path = tmp_path / "col.sec"
    assert run_nuvsec("build", "typical", "B=600", "H=700", "--concrete", "C40", "-o", path).returncode == 0
    section = nuvsection.build("typical", B=600, H=700, concrete="C40")
    section.name = str(path)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", nuvsection.SectionWarning)
        result = call(section)
    name, *options = command
    assert as_json(result.document) == nuvsec_json(name, path, *options)


def test_set_open_save_and_loads_in_memory_match_nuvsec(tmp_path):
    # The grade and mesher kept by set, the section saved and opened again,
    # and combinations given as rows read as nuvsec reads their file.
    path, kept = tmp_path / "col.sec", tmp_path / "kept.sec"
    run_nuvsec("build", "steel", "--shape", "1", "-o", path)
    run_nuvsec("set", path, "--steel", "STEEL3", "--mesh-size", "40", "-o", kept)
    section = nuvsection.open(path).set(steel="STEEL3", mesh_size=40)
    section.save(tmp_path / "saved.sec")
    assert (tmp_path / "saved.sec").read_bytes() == kept.read_bytes()

    rows = [("G1", -2.5e6, 1.25e8, 0.0), ("G2", 1.0e6, -3.0e7, 7.5e7)]
    (tmp_path / "loads.csv").write_text("No,LoadComb,P,Mx,My\n" + "".join(f"{i},{n},{p!r},{x!r},{y!r}\n" for i, (n, p, x, y) in enumerate(rows, 1)))
    reopened = nuvsection.open(kept)
    assert as_json(reopened.check(rows).document["check"]) == nuvsec_json("check", kept, tmp_path / "loads.csv")["check"]
