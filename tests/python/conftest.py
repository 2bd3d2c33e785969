"""What the module's tests share: the built nuvsec, run as a user runs it."""

import json
import math
import os
import subprocess

import numpy as np
import pytest

import nuvsection

NUVSEC = os.environ.get("NUVSEC", os.path.join(os.path.dirname(__file__), "..", "..", "build", "nuvsec"))


def run_nuvsec(*args, cwd=None):
    return subprocess.run([NUVSEC, *map(str, args)], capture_output=True, text=True, cwd=cwd)


def nuvsec_json(*args, cwd=None):
    run = run_nuvsec(*args, "--json", cwd=cwd)
    assert run.returncode == 0, run.stderr
    return json.loads(run.stdout)


def nuvsec_refusal(*args, cwd=None):
    """The message of a refused command, without "nuvsec COMMAND: "."""
    run = run_nuvsec(*args, cwd=cwd)
    assert run.returncode in (1, 2), run.stderr
    return run.stderr.rstrip("\n").split(": ", 1)[1]


def as_json(value):
    """A result document as the --json text reads back: tables as rows,
    non-finite numbers as null."""
    if isinstance(value, nuvsection.Table):
        columns = [as_json(value[name]) for name in value.columns]
        return [dict(zip(value.columns, row)) for row in zip(*columns)]
    if isinstance(value, np.ndarray):
        return [as_json(v) for v in value.tolist()]
    if isinstance(value, dict):
        return {k: as_json(v) for k, v in value.items()}
    if isinstance(value, list):
        return [as_json(v) for v in value]
    if isinstance(value, float) and not math.isfinite(value):
        return None
    return value


@pytest.fixture(scope="session")
def default():
    return nuvsection.open("default")
