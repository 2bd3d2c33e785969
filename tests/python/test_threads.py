"""Analyses run without the GIL, several at once; progress, errors and
Ctrl+C reach a long call and stop it."""

import os
import signal
import threading
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import nuvsection

SIZES = [(500, 500), (600, 800), (400, 900), (700, 700)]


def surface(size):
    b, h = size
    return nuvsection.build("typical", B=b, H=h).pmm(mesh_size=10).Mx_kNm


def test_threads_analyse_several_sections_at_once_with_the_same_results():
    serial = [surface(size) for size in SIZES]
    ticks = 0
    with ThreadPoolExecutor(len(SIZES)) as pool:
        running = [pool.submit(surface, size) for size in SIZES]
        # Python goes on in this thread while the analyses run.
        while not all(f.done() for f in running):
            ticks += 1
            threading.Event().wait(0.001)
    assert ticks > 10
    for alone, together in zip(serial, running):
        assert np.array_equal(alone, together.result())


class Stop(Exception):
    pass


def stop_by_exception():
    raise Stop()


def stop_by_ctrl_c():
    # From another thread, as a terminal's Ctrl+C comes while the call waits.
    threading.Thread(target=os.kill, args=(os.getpid(), signal.SIGINT)).start()


@pytest.mark.parametrize("stop, raised", [(stop_by_exception, Stop), (stop_by_ctrl_c, KeyboardInterrupt)])
def test_a_stop_during_a_long_call_cancels_it(default, stop, raised):
    heard = []

    def progress(phase, percent):
        if phase == "solving" and percent > 0 and all(p == "meshing" or q == 0 for p, q in heard):
            stop()
        heard.append((phase, percent))

    with pytest.raises(raised):
        default.pmm(mesh_size=5, progress=progress)
    assert heard[0][0] == "meshing" and heard[-1][0] == "solving"
    assert heard[-1][1] < 100
    # The section is as it was and works on.
    assert default.pm(mesh_size=100).converged.all()
