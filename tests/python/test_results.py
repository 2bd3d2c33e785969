"""Results as arrays, DataFrames and plots; loads given as Python rows."""

import numpy as np
import pandas as pd

import nuvsection

LOADS = pd.DataFrame(
    {
        "name": ["DCON1", "DCON2", "DCON3"],
        "P": [-2.4e6, -3.9e6, 1.0e6],
        "Mx": [0.0, -7.4e7, 2.5e8],
        "My": [4.2e7, 7.4e7, -1.2e8],
    }
)


def test_a_dataframe_of_loads_round_trips(default):
    checked = default.check(LOADS, mesh_size=100)
    frame = checked.to_dataframe()
    assert list(frame.columns[:5]) == ["no", "name", "P_kN", "Mx_kNm", "My_kNm"]
    assert np.array_equal(frame.P_kN, LOADS.P / 1000)
    # The checked table checks again to the same table; a list or an array
    # of the same rows gives the same load fractions.
    pd.testing.assert_frame_equal(default.check(frame, mesh_size=100).to_dataframe(), frame, check_exact=True)
    as_rows = default.check(LOADS.values.tolist(), mesh_size=100)
    as_array = default.check(LOADS[["P", "Mx", "My"]].to_numpy(), mesh_size=100)
    assert np.array_equal(as_rows.load_fraction, checked.load_fraction)
    assert np.array_equal(as_array.load_fraction, checked.load_fraction)
    assert list(as_array.name) == ["1", "2", "3"]
    assert checked.critical["no"] == 1 + int(np.argmin(checked.load_fraction))


class RecordingAxes:
    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        return lambda *args, **kwargs: self.calls.append((name, args))


def test_results_read_as_arrays_and_draw_on_given_axes(default):
    pm = default.pm(mesh_size=100)
    assert pm.P_kN.dtype == np.float64 and pm.converged.dtype == bool and pm.passes.dtype == np.int64
    assert pm.P_max_kN == pm.document["pm"]["P_max_kN"] and pm.document["converged"] == pm.converged.all()
    assert pm.settings["mesh_size_mm"] == 100

    pmm = default.pmm(mesh_size=100)
    assert pmm.P_kN.shape == (len(pmm.angle_deg), len(pmm.curves[0]["points"]))
    assert len(pmm.to_dataframe()) == pmm.P_kN.size

    mesh = default.mesh(mesh_size=100)
    assert len(mesh.fibres) == mesh.mesh["fibres"] and len(mesh.control_points) == 16
    assert mesh.area_check["within_tolerance"]
    assert np.isclose(mesh.fibres.area_mm2.sum(), mesh.section_area_mm2 + mesh.rebar_area_mm2)

    for result in (pm, pmm, mesh, default.mphi(mesh_size=100)):
        ax = RecordingAxes()
        assert result.plot(ax) is ax
        assert any(name in ("plot", "scatter") for name, _ in ax.calls)
