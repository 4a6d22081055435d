#!/usr/bin/env python3
"""Runs clang-tidy on every translation unit of a compile database whose file matches a scope,
in parallel, and skips the units already found clean with the same inputs.

A unit's inputs are the text of its source and of every project header it may include (every
include line is followed, whatever condition stands around it, so that the set holds all that the
preprocessor can read: every NOLINT is in it), where each standard header it includes stands with
its size and time, its compile command, the tidy configuration, the header filter and the versions
of clang-tidy and of the compiler; the repository's own path is taken out of them, so that another
clone on the same machine finds the same results. A unit with an include line that names no file
plainly, or a header that cannot be found, is keyed by its preprocessed source with its comments
instead. A clean result is
kept as an empty file named by the hash of these inputs in the cache folder; a unit with findings
is never kept, so it is checked again at every run. Entries unused for 30 days are removed.

Prints clang-tidy's output of the units it found failing and, on stderr, how many came from the
cache.
Exits with the first non-zero status of clang-tidy, 0 when every unit is clean.

Usage: tidy-units.py BUILD_DIR ROOT SCOPE_REGEX JOBS
The cache folder is $VELMOR_TIDY_CACHE, else $XDG_CACHE_HOME/velmor-tidy, else ~/.cache/velmor-tidy.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

KEEP_DAYS = 30
# The clang-tidy CI runs: it matches the checks in the project's own code only, where 14 and 19
# matched them in the standard headers every unit includes too (nine tenths of a unit's checking).
TIDY = "clang-tidy-22"
# Its clang sees libstdc++ 12's stable_sort call a function that library declares deprecated, and
# reports it at the standard header. Deprecated calls in the project's own code still fail the GCC
# and the sanitizer builds, whose warnings are errors.
TIDY_ARGUMENTS = ["--extra-arg=-Wno-deprecated-declarations"]
# Flags of a compile command that name its outputs: the preprocessing must not write them.
OUTPUT_FLAGS_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
OUTPUT_FLAGS = {"-c", "-MD", "-MMD"}


def cache_folder():
    if os.environ.get("VELMOR_TIDY_CACHE"):
        return os.environ["VELMOR_TIDY_CACHE"]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "velmor-tidy")


def version(command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


# What the build adds to a unit for its precompiled headers besides their inclusion: the check of
# the precompiled form, and the warnings GCC 12 gets wrong with it (which clang does not all know).
PRECOMPILED_HEADER_FLAGS = {"-Winvalid-pch", "-Wno-array-bounds", "-Wno-stringop-overflow", "-Wno-stringop-overread",
                            "-Wno-restrict"}


def without_precompiled_headers(arguments):
    """The compile command as the unit's own includes make it: the build reads the standard headers
    from a precompiled form first, which tidy must not lean on (nor read: clang cannot read GCC's)."""
    kept, skip = [], False
    for index, argument in enumerate(arguments):
        if skip:
            skip = False
        elif argument == "-include" and index + 1 < len(arguments) and arguments[index + 1].endswith("cmake_pch.hxx"):
            skip = True
        elif argument not in PRECOMPILED_HEADER_FLAGS:
            kept.append(argument)
    return kept


def preprocessing_command(arguments):
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in OUTPUT_FLAGS_WITH_VALUE:
            skip = True
        elif argument not in OUTPUT_FLAGS:
            kept.append(argument)
    return kept + ["-E", "-C"]


# An include line naming its file plainly, and any include line at all (one naming a macro cannot be
# followed without the preprocessor).
PLAIN_INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)
ANY_INCLUDE = re.compile(rb'^[ \t]*#[ \t]*(?:include|include_next|import)\b', re.M)


def include_folders(arguments, directory):
    """The folders the unit's quoted and its angled includes are looked for in, in order."""
    quoted, angled, index = [], [], 0
    while index < len(arguments):
        argument = arguments[index]
        for flag, lists in (("-iquote", (quoted,)), ("-isystem", (quoted, angled)), ("-I", (quoted, angled))):
            if argument.startswith(flag):
                value = argument[len(flag):]
                if not value and index + 1 < len(arguments):
                    index += 1
                    value = arguments[index]
                for found in lists:
                    found.append(os.path.normpath(os.path.join(directory, value)))
                break
        index += 1
    return quoted, angled


class Sources:
    """The files the units include, each read once for all of them: the digest of its text and its
    include lines (None where one of them names no file plainly)."""

    def __init__(self, root, system_folders):
        self.root = root
        self.system_folders = system_folders
        self.read_files = {}
        self.lock = threading.Lock()

    def read(self, path):
        with self.lock:
            if path in self.read_files:
                return self.read_files[path]
        with open(path, "rb") as source:
            text = source.read()
        includes = PLAIN_INCLUDE.findall(text)
        found = None if len(includes) != len(ANY_INCLUDE.findall(text)) else (hashlib.sha256(text).digest(), includes)
        with self.lock:
            self.read_files[path] = found
        return found

    def digest(self, unit):
        """The digest of what the unit may include, or None when that cannot be told without the
        preprocessor."""
        quoted, angled = include_folders(unit.arguments, unit.directory)
        digest = hashlib.sha256()
        seen, waiting = set(), [os.path.normpath(os.path.join(unit.directory, unit.file))]
        while waiting:
            path = waiting.pop()
            if path in seen:
                continue
            seen.add(path)
            read = self.read(path)
            if read is None:
                return None
            text_digest, includes = read
            digest.update(os.path.relpath(path, self.root).encode() + b"\0" + text_digest)
            for kind, name in includes:
                folders = ([os.path.dirname(path)] + quoted if kind == b'"' else angled) + self.system_folders
                found = next((os.path.join(folder, name.decode()) for folder in folders
                              if os.path.isfile(os.path.join(folder, name.decode()))), None)
                if found is None:
                    return None
                found = os.path.normpath(found)
                if found.startswith(self.root + os.sep):
                    waiting.append(found)
                else:
                    status = os.stat(found)
                    digest.update(f"{found}\0{status.st_size}\0{status.st_mtime_ns}\0".encode())
        return digest.digest()


def system_folders(compiler):
    """The folders the compiler looks for angled includes in after the command's own."""
    done = subprocess.run([compiler, "-E", "-x", "c++", "-v", "-"], input="", capture_output=True, text=True,
                          check=False)
    lines = done.stderr.splitlines()
    start = next((index for index, line in enumerate(lines) if line.startswith("#include <...>")), len(lines))
    return [os.path.normpath(line.strip()) for line in lines[start + 1:] if line.startswith(" ")]


class Unit:
    def __init__(self, entry, root):
        self.file = entry["file"]
        self.directory = entry["directory"]
        self.arguments = without_precompiled_headers(entry.get("arguments") or shlex.split(entry["command"]))
        self.root = root

    def key(self, common, sources):
        """The hash of the unit's inputs, or None when its preprocessing fails (then it is checked)."""
        root = self.root.encode()
        digest = hashlib.sha256(common)
        digest.update(shlex.join(self.arguments).encode().replace(root, b"@ROOT@"))
        digest.update(b"\0")
        included = sources.digest(self)
        if included is not None:
            digest.update(b"sources\0" + included)
            return digest.hexdigest()
        done = subprocess.run(preprocessing_command(self.arguments), cwd=self.directory,
                              capture_output=True, check=False)
        if done.returncode != 0:
            return None
        digest.update(done.stdout.replace(root, b"@ROOT@"))
        return digest.hexdigest()


def check(unit, database, header_filter, common, sources, folder):
    """Answers (status, output, from the cache)."""
    key = unit.key(common, sources)
    entry = os.path.join(folder, key[:2], key) if key else None
    if entry and os.path.exists(entry):
        os.utime(entry)
        return 0, "", True
    done = subprocess.run([TIDY, *TIDY_ARGUMENTS, "-p", database, "-quiet", "-header-filter", header_filter, unit.file],
                          capture_output=True, text=True, check=False)
    output = done.stdout + done.stderr
    clean = done.returncode == 0 and not re.search(r":\d+:\d+: (warning|error):", output)
    if entry and clean:
        os.makedirs(os.path.dirname(entry), exist_ok=True)
        with open(entry, "w", encoding="utf-8"):
            pass
    return done.returncode, output, False


def prune(folder):
    limit = time.time() - KEEP_DAYS * 86400
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            if os.path.getmtime(path) < limit:
                os.remove(path)


def main():
    build, root, scope, jobs = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        units = [Unit(entry, root) for entry in json.load(database) if re.match(scope, entry["file"])]
    # clang-tidy reads the units' commands from a database of its own, without the precompiled headers.
    tidy_database = tempfile.mkdtemp(prefix="velmor-tidy-")
    with open(os.path.join(tidy_database, "compile_commands.json"), "w", encoding="utf-8") as database:
        json.dump([{"directory": unit.directory, "file": unit.file, "arguments": unit.arguments} for unit in units],
                  database)
    # clang-tidy reads the .clang-tidy files of a unit's folder and of the folders above it.
    folders = set()
    for unit in units:
        folder = os.path.dirname(unit.file)
        while folder.startswith(root) and folder not in folders:
            folders.add(folder)
            folder = os.path.dirname(folder)
    configs = sorted(os.path.join(folder, ".clang-tidy") for folder in folders
                     if os.path.isfile(os.path.join(folder, ".clang-tidy")))
    common = hashlib.sha256()
    for text in [version([TIDY, "--version"]), version([units[0].arguments[0], "--version"]) if units else "",
                 scope.replace(root, "@ROOT@"), " ".join(TIDY_ARGUMENTS)]:
        common.update(text.encode() + b"\0")
    for config in configs:
        with open(config, "rb") as kept:
            common.update(os.path.relpath(config, root).encode() + b"\0" + kept.read() + b"\0")
    folder = cache_folder()
    sources = Sources(root, system_folders(units[0].arguments[0]) if units else [])
    status, cached = 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = pool.map(lambda unit: check(unit, tidy_database, scope, common.digest(), sources, folder), units)
        for unit_status, output, from_cache in results:
            cached += from_cache
            if output and unit_status != 0:
                sys.stdout.write(output)
            if unit_status != 0 and status == 0:
                status = unit_status
    shutil.rmtree(tidy_database)
    prune(folder)
    print(f"tidy: {len(units)} units, {cached} clean in the cache ({folder}), {len(units) - cached} checked",
          file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main())
