"""Builds the nuvsection package for pip with the project's CMake build
(build-pip/), so the package is the one the tests run."""

import os
import pathlib
import shutil
import subprocess

from setuptools import Distribution, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent
BUILD = ROOT / "build-pip"


class CMakeBuild(build_ext):
    def run(self):
        options = ["-DCMAKE_BUILD_TYPE=Release", "-DNUV_BUILD_GUI=OFF", "-DNUV_BUILD_TESTS=OFF", "-DNUV_BUILD_BENCH=OFF"]
        subprocess.check_call(["cmake", "-S", str(ROOT), "-B", str(BUILD), *options])
        subprocess.check_call(["cmake", "--build", str(BUILD), "--target", "nuvsection", "-j", str(os.cpu_count())])
        shutil.copytree(BUILD / "python" / "nuvsection", pathlib.Path(self.build_lib) / "nuvsection", dirs_exist_ok=True)


class CompiledDistribution(Distribution):
    def has_ext_modules(self):
        return True


setup(
    packages=[],
    cmdclass={"build_ext": CMakeBuild},
    distclass=CompiledDistribution,
    options={"build": {"build_base": str(BUILD / "setuptools")}},
)
