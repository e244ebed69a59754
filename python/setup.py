"""Builds tavrel._tavrel from the binding and the library's own sources in
this repository (calendar/ and engine/), compiled as the library's build
compiles them."""
import glob
import os

from pybind11.setup_helpers import Pybind11Extension, build_ext
from setuptools import setup

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)


def sources(*patterns):
    found = []
    for pattern in patterns:
        found += sorted(glob.glob(os.path.join(root, pattern)))
    return [os.path.relpath(f, here) for f in found]


library = sources("calendar/*.cpp", "calendar/tables/*.cpp", "engine/*.cpp", "engine/tables/*.cpp")
if not library:
    raise SystemExit("the library's sources are not beside python/: build from the repository")


class ParallelBuild(build_ext):
    def finalize_options(self):
        super().finalize_options()
        if self.parallel is None:
            self.parallel = os.cpu_count() or 1


setup(
    ext_modules=[
        Pybind11Extension(
            "tavrel._tavrel",
            ["src/binding.cpp"] + library,
            include_dirs=[os.path.join(root, d) for d in ("include", "engine", "calendar")],
            cxx_std=20,
            # The calendar's computations round exactly as written.
            extra_compile_args=["-O2", "-ffp-contract=off", "-fno-fast-math"],
        )
    ],
    cmdclass={"build_ext": ParallelBuild},
)
