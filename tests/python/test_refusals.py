"""Every refusal of nuvsec is an InputError with nuvsec's message."""

import numpy as np
import pandas as pd
import pytest

import nuvsection
from conftest import nuvsec_refusal

# (module call, the same command of nuvsec); files are named in tmp_path.
CASES = [
    (lambda: nuvsection.open("missing.sec"), ["mesh", "missing.sec"]),
    (lambda: nuvsection.open("default").pm(angle="abc"), ["pm", "default", "--angle", "abc"]),
    (lambda: nuvsection.open("default").pm(bogus=1), ["pm", "default", "--bogus", "1"]),
    (lambda: nuvsection.open("default").mesh(mesher="fine"), ["mesh", "default", "--mesher", "fine"]),
    (lambda: nuvsection.open("default").mm(concrete="C7"), ["mm", "default", "--concrete", "C7"]),
    (lambda: nuvsection.open("default").mphi(eps=0.5), ["mphi", "default", "--eps", "0.5"]),
    (lambda: nuvsection.open("default").check(), ["check", "default"]),
    (lambda: nuvsection.open("default").check("sample", units="lbf"), ["check", "default", "sample", "--units", "lbf"]),
    (lambda: nuvsection.open("default").set(mesh_size=-5), ["set", "default", "--mesh-size", "-5"]),
    (lambda: nuvsection.build("tower"), ["build", "tower"]),
    (lambda: nuvsection.build("typical", Q=1), ["build", "typical", "Q=1"]),
    (lambda: nuvsection.build("typical", B="wide"), ["build", "typical", "B=wide"]),
    (lambda: nuvsection.build("steel", shape=99), ["build", "steel", "--shape", "99"]),
    (lambda: nuvsection.open("bad.sec"), ["mesh", "bad.sec"]),
    (lambda: nuvsection.open("default").check([("G1", "1e6x", 0, 0)]), ["check", "default", "loads"]),
]


@pytest.mark.parametrize("call, command", CASES, ids=[" ".join(c[1]) for c in CASES])
def test_the_module_raises_what_nuvsec_says(tmp_path, monkeypatch, call, command):
    monkeypatch.chdir(tmp_path)
    (tmp_path / "bad.sec").write_text("hello\n")
    (tmp_path / "loads").write_text("No,LoadComb,P,Mx,My\n1,G1,1e6x,0,0\n")
    with pytest.raises(nuvsection.InputError) as raised:
        call()
    assert str(raised.value) == nuvsec_refusal(*command)


@pytest.mark.parametrize(
    "loads",
    [[(1, 2)], pd.DataFrame({"P": [1.0], "M": [2.0]}), [("a,b", 1, 2, 3)], np.zeros((2, 5))],
    ids=["short row", "no Mx column", "comma in a name", "five columns"],
)
def test_loads_the_reader_cannot_take_are_refused(default, loads):
    with pytest.raises(nuvsection.InputError, match="^loads: "):
        default.check(loads)
