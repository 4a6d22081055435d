#!/usr/bin/env python3
"""Compiles each header of an include folder on its own (a file that includes it and nothing else,
-fsyntax-only, warnings as errors) and prints the ones that fail, one a line.

Most of a header's compile is the standard headers it includes. A header whose own include lines
bring every file of one of the sets of HEADER_SETS reads that set precompiled (by the same compiler,
with the same flags, once per run), under the conditions tidy's sets are taken with, reusing
scripts/tidy-units.py's reading of the files: its include lines outside any #if and comment reach
the whole set, none of its files defines a macro the set names or holds what the reading cannot
follow, and no line of its files reads a standard name of the set before its own includes have
brought the file that declares it. A header that fails with its set is compiled again alone, and
that result is the one that counts: a header that forgets an include still fails.

Usage: headers-alone.py INCLUDE_DIR JOBS   (the compiler is $CXX, else g++)
"""
import concurrent.futures
import importlib.util
import os
import subprocess
import sys
import tempfile

SPEC = importlib.util.spec_from_file_location("tidy_units", os.path.join(os.path.dirname(__file__), "tidy-units.py"))
TIDY_UNITS = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(TIDY_UNITS)

# Tidy's sets: of the 357 installed headers (1 January 2027), 112 take the first, 90 the second,
# 130 the third and 25 none.
HEADER_SETS = TIDY_UNITS.STANDARD_SETS


def compile_alone(compiler, include, header, precompiled):
    source = f'#include "{os.path.relpath(header, include)}"\n'
    done = subprocess.run([compiler, "-std=c++20", "-Wall", "-Wextra", "-Werror", "-fsyntax-only", f"-I{include}",
                           *(precompiled or []), "-x", "c++", "-"], input=source, capture_output=True, text=True,
                          check=False)
    return done.returncode == 0


def check(compiler, include, unit):
    """Whether the header compiles on its own."""
    precompiled = unit.standard.build([]) if unit.standard else None
    return (precompiled is not None and compile_alone(compiler, include, unit.file, precompiled)) or compile_alone(
        compiler, include, unit.file, None)


def main():
    include, jobs = os.path.realpath(sys.argv[1]), int(sys.argv[2])
    compiler = os.environ.get("CXX") or "g++"
    headers = sorted(os.path.join(parent, name) for parent, _, names in os.walk(include) for name in names
                     if name.endswith(".h"))
    # Each header as the unit that includes it alone: its own folder first for its quoted includes,
    # then the include folder, as the file fed to the compiler reads it.
    units = [TIDY_UNITS.Unit({"directory": include, "file": header,
                              "arguments": [compiler, "-std=c++20", "-Wall", "-Wextra", "-Werror", f"-I{include}",
                                            header]}, include) for header in headers]
    sources = TIDY_UNITS.Sources(include, TIDY_UNITS.system_folders(compiler))
    with tempfile.TemporaryDirectory(prefix="velmor-headers-") as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for unit, reach in zip(units, pool.map(sources.reach, units)):
            unit.reach = reach
        TIDY_UNITS.choose_standard_sets(units, compiler, folder, pool, TIDY_UNITS.gcc_precompiled, HEADER_SETS)
        ordered = sorted(units, key=lambda unit: -unit.cost)
        clean = pool.map(lambda unit: check(compiler, include, unit), ordered)
        failed = [unit.file for unit, passed in zip(ordered, clean) if not passed]
    for header in sorted(failed):
        print(os.path.relpath(header, include))
    taken = sum(1 for unit in units if unit.standard)
    print(f"headers alone: {len(units)} headers, {taken} read standard headers precompiled, {len(failed)} failed",
          file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
