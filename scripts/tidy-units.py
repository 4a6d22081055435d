#!/usr/bin/env python3
"""Runs clang-tidy on every translation unit of a compile database whose file matches a scope,
in parallel, and skips the units already found clean with the same inputs.

A unit's inputs are the text of its source and of every project header it may include (every
include line is followed, whatever condition stands around it, so that the set holds all that the
preprocessor can read: every NOLINT is in it), where each standard header it includes stands with
its size and time, its compile command, the tidy configuration, the header filter, the versions
of clang-tidy, of its clang and of the compiler, and the standard headers it reads precompiled (the
set's names and each of its files' path, size and time); the repository's own path is taken out of them, so that another
clone on the same machine finds the same results. A unit with an include line that names no file
plainly, or a header that cannot be found, is keyed by its preprocessed source with its comments
instead. A clean result is kept as an empty file named by the hash of these inputs in the cache
folder; a unit with findings is never kept, so it is checked again at every run. Entries unused for
30 days are removed.

Most of a unit's parse is the standard headers. A unit that reaches every file of one of the sets
of STANDARD_SETS through its own includes (include lines outside any #if and any comment, in the
unit and the project headers they reach, followed by the compiler's own closure of each standard
header) is checked with that set precompiled by tidy's clang with the unit's flags, built once per
run: its own includes make the same declarations visible, so a forgotten include still fails. A
unit that defines a macro named anywhere in the set's files, holds a #pragma, or has a project
header that reads a standard name before its own includes have brought the file that has it, is
checked without it, and so is a unit that fails with it: the result reported is that of the unit
alone. Units are checked the longest first.

A target compiled a few files to a unit (CMake's batches) has one entry a batch in the database:
each of the batch's files is checked on its own with the batch's command.

Prints clang-tidy's output of the units it found failing and, on stderr, how many came from the
cache.
Exits with the first non-zero status of clang-tidy, 0 when every unit is clean.

Usage: tidy-units.py BUILD_DIR ROOT SCOPE_REGEX JOBS
The cache folder is $VELMOR_TIDY_CACHE, else $XDG_CACHE_HOME/velmor-tidy, else ~/.cache/velmor-tidy.
"""
import concurrent.futures
import functools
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
EXTRA_ARGUMENTS = ["-Wno-deprecated-declarations"]
TIDY_ARGUMENTS = [f"--extra-arg={argument}" for argument in EXTRA_ARGUMENTS]
FINDING = re.compile(r":\d+:\d+: (warning|error):")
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
# For what a unit reaches for certain: its directives, once comments are blanked (literals kept).
DIRECTIVE = re.compile(rb'^[ \t]*#[ \t]*(\w+)(.*)$', re.M)
COMMENT_OR_LITERAL = re.compile(rb'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)
INCLUDED = re.compile(rb'[ \t]*([<"])([^>"\n]+)[>"]')
IDENTIFIER = re.compile(rb'[A-Za-z_][A-Za-z0-9_]*')
STANDARD_NAME = re.compile(rb'\bstd[ \t\n]*::[ \t\n]*([A-Za-z_][A-Za-z0-9_]*)')
MACRO = re.compile(rb'^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)', re.M)
CALLED = re.compile(rb'([A-Za-z_][A-Za-z0-9_]*)[ \t\n]*\(')
TYPEDEF = re.compile(rb'\btypedef\b[^;{}]*?([A-Za-z_][A-Za-z0-9_]*)[ \t\n]*;')
KEYWORDS = frozenset(b"""alignas alignof asm auto bool break case catch char char8_t char16_t char32_t class concept
const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default delete do
double dynamic_cast else enum explicit export extern false float for friend goto if inline int long mutable
namespace new noexcept nullptr operator private protected public register reinterpret_cast requires return short
signed sizeof static static_assert static_cast struct switch template this thread_local throw true try typedef
typeid typename union unsigned using virtual void volatile wchar_t while""".split())
RAW_STRING = re.compile(rb'(?<![A-Za-z0-9_"])(?:u8|u|U|L)?R"')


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


def blank_comment(match):
    text = match.group(0)
    return text if text[:1] in (b'"', b"'") else re.sub(rb'[^\n]', b' ', text)


def names_read(text):
    """The identifiers of C++ text, its comments and literals taken out, and those of them that
    follow std::."""
    text = COMMENT_OR_LITERAL.sub(b" ", text)
    return frozenset(IDENTIFIER.findall(text)), frozenset(STANDARD_NAME.findall(text))


def directives(text):
    """The file in the order the preprocessor reads it: its include lines, each with whether no #if
    stands around it, and between them the identifiers its other lines and its macros' definitions
    read; with the macros it defines or undefines, and whether it holds what this reading cannot
    follow (a #pragma other than once, or a raw string, which could hide a directive)."""
    if RAW_STRING.search(text):
        return [], frozenset(), True
    depth, events, macros, unsure, lines = 0, [], set(), False, []
    for line in COMMENT_OR_LITERAL.sub(blank_comment, text).split(b"\n"):
        directive = DIRECTIVE.match(line)
        if not directive or directive.group(1) in (b"define", b"undef"):
            lines.append(line)
        if not directive:
            continue
        name, rest = directive.groups()
        if name in (b"if", b"ifdef", b"ifndef"):
            depth += 1
        elif name == b"endif":
            depth -= 1
        elif name == b"include" and INCLUDED.match(rest):
            events.append(("code", names_read(b"\n".join(lines))))
            events.append(("include", *INCLUDED.match(rest).groups(), depth == 0))
            lines = []
        elif name in (b"define", b"undef") and IDENTIFIER.search(rest):
            macros.add(IDENTIFIER.search(rest).group(0))
        elif name == b"pragma" and rest.strip() != b"once":
            unsure = True
    events.append(("code", names_read(b"\n".join(lines))))
    return events, frozenset(macros), unsure


class Reach:
    """What a unit may include (the digest of its project files' text and its standard headers), and
    what it includes for certain: the standard headers named by include lines that no #if stands
    around, in files it reaches by such lines; with the macros of all its files, whether one of them
    holds what the reading cannot follow, and each file's reading in order (events)."""

    def __init__(self, main):
        self.main = main
        self.digest = hashlib.sha256()
        self.standard = set()
        self.macros = set()
        self.unsure = False
        self.size = 0
        self.events = {}


class Sources:
    """The files the units include, each read once for all of them: the digest of its text, its
    include lines (None where one of them names no file plainly) and its directives."""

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
        found = None if len(includes) != len(ANY_INCLUDE.findall(text)) else (
            hashlib.sha256(text).digest(), includes, directives(text), len(text))
        with self.lock:
            self.read_files[path] = found
        return found

    def reach(self, unit):
        """What the unit may and does include, or None when that cannot be told without the
        preprocessor."""
        quoted, angled = include_folders(unit.arguments, unit.directory)
        reach = Reach(os.path.normpath(os.path.join(unit.directory, unit.file)))
        waiting = [reach.main]
        while waiting:
            path = waiting.pop()
            if path in reach.events:
                continue
            read = self.read(path)
            if read is None:
                return None
            text_digest, includes, (events, macros, unsure), size = read
            reach.digest.update(os.path.relpath(path, self.root).encode() + b"\0" + text_digest)
            reach.macros |= macros
            reach.unsure |= unsure
            reach.size += size
            found_files = {}
            for kind, name in includes:
                folders = ([os.path.dirname(path)] + quoted if kind == b'"' else angled) + self.system_folders
                found = next((os.path.join(folder, name.decode()) for folder in folders
                              if os.path.isfile(os.path.join(folder, name.decode()))), None)
                if found is None:
                    return None
                found = found_files[(kind, name)] = os.path.normpath(found)
                if found.startswith(self.root + os.sep):
                    waiting.append(found)
                else:
                    status = os.stat(found)
                    reach.digest.update(f"{found}\0{status.st_size}\0{status.st_mtime_ns}\0".encode())
            reach.events[path] = []
            for event in events:
                if event[0] == "include" and (event[1], event[2]) not in found_files:
                    reach.unsure = True
                elif event[0] == "include":
                    reach.events[path].append(("include", found_files[(event[1], event[2])], *event[1:]))
                else:
                    reach.events[path].append(event)
        waiting, seen = [reach.main], set()
        while waiting:
            path = waiting.pop()
            if path in seen:
                continue
            seen.add(path)
            for event in reach.events[path]:
                if event[0] != "include" or not event[4]:
                    continue
                if event[1] in reach.events:
                    waiting.append(event[1])
                elif event[2] == b"<":
                    reach.standard.add(event[3].decode())
        return reach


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
        self.reach = None
        self.standard = None
        self.key = None

    def flags(self):
        """The compile command without its outputs and its source: what its standard headers are
        precompiled with."""
        kept = preprocessing_command(self.arguments)[:-2]
        return tuple(argument for argument in kept if os.path.normpath(os.path.join(self.directory, argument))
                     != os.path.normpath(os.path.join(self.directory, self.file)))

    def hash(self, common):
        """The hash of the unit's inputs, or None when its preprocessing fails (then it is checked)."""
        root = self.root.encode()
        digest = hashlib.sha256(common)
        digest.update(shlex.join(self.arguments).encode().replace(root, b"@ROOT@"))
        digest.update(b"\0")
        digest.update(self.standard.identity if self.standard else b"alone\0")
        if self.reach is not None:
            digest.update(b"sources\0" + self.reach.digest.digest())
            return digest.hexdigest()
        done = subprocess.run(preprocessing_command(self.arguments), cwd=self.directory,
                              capture_output=True, check=False)
        if done.returncode != 0:
            return None
        digest.update(done.stdout.replace(root, b"@ROOT@"))
        return digest.hexdigest()


# The standard headers precompiled for the units that reach them all, the largest first: each
# unit takes the first set it reaches whole. Chosen from what the units include (31 December
# 2026): of 1,273 units, 897 reach the first, 168 more the second, 194 more the third.
STANDARD_SETS = [
    ["string", "vector", "algorithm", "map", "unordered_set", "functional", "optional", "variant", "cassert",
     "memory", "unordered_map"],
    ["string", "vector", "algorithm", "map", "unordered_set", "functional", "optional", "variant", "cassert"],
    ["string", "vector"],
]


@functools.lru_cache(maxsize=None)
def file_size(path):
    return os.path.getsize(path)


@functools.lru_cache(maxsize=None)
def standard_names(path):
    """The identifiers a standard file reads and the ones it declares outside the std namespace
    (taken as the identifiers of a C header, the macros of a C++ one)."""
    with open(path, "rb") as header:
        text = header.read()
    blank = COMMENT_OR_LITERAL.sub(b" ", text)
    declared = set(MACRO.findall(blank))
    if "/c++/" not in path:
        declared.update(CALLED.findall(blank), TYPEDEF.findall(blank))
    return frozenset(IDENTIFIER.findall(blank)), frozenset(declared - KEYWORDS)


def clang_precompiled(header):
    """How clang precompiles a header, and the arguments that make a unit read it first."""
    return ["-fpch-instantiate-templates", "-x", "c++-header", header, "-o", header + ".pch"], ["-include-pch",
                                                                                                 header + ".pch"]


def gcc_precompiled(header):
    """The same for GCC, which finds the precompiled form beside the header it is told to include."""
    return ["-x", "c++-header", header, "-o", header + ".gch"], ["-include", header, "-Winvalid-pch"]


class Standard:
    """The standard headers of a group of units with the same flags: the files each one brings (the
    compiler's own closure), and their sets precompiled on demand (precompile: clang_precompiled or
    gcc_precompiled)."""

    def __init__(self, clang, flags, directory, folder, precompile):
        self.clang, self.flags, self.directory, self.folder = clang, flags, directory, folder
        self.precompile = precompile
        self.files, self.sets, self.lock = {}, {}, threading.Lock()
        self.declaring = None

    def closure(self, name):
        """The files an inclusion of the named header reads, or None when it fails."""
        with self.lock:
            if name in self.files:
                return self.files[name]
        done = subprocess.run([self.clang, *self.flags[1:], "-x", "c++", "-M", "-MT", "x", "-"],
                              input=f"#include <{name}>\n", cwd=self.directory, capture_output=True, text=True,
                              check=False)
        found = None if done.returncode != 0 else frozenset(
            os.path.normpath(os.path.join(self.directory, path))
            for path in done.stdout.replace("\\\n", " ").split()[1:] if path != "-")
        with self.lock:
            self.files[name] = found
        return found

    def precompiled(self, names):
        """The set as the unit may read it: its files, the identifiers they hold (a macro of the unit
        by one of those names would have changed them) and its identity for the unit's key."""
        key = tuple(names)
        with self.lock:
            if key in self.sets:
                return self.sets[key]
        closures = [self.closure(name) for name in names]
        found = None
        if all(closures):
            files = frozenset().union(*closures)
            identifiers, identity = set(), hashlib.sha256(" ".join(names).encode() + b"\0")
            for path in sorted(files):
                with open(path, "rb") as header:
                    identifiers.update(IDENTIFIER.findall(header.read()))
                status = os.stat(path)
                identity.update(f"{path}\0{status.st_size}\0{status.st_mtime_ns}\0".encode())
            found = Precompiled(self, names, files, frozenset(identifiers), identity.digest())
            if self.declaring is None:
                self.declaring = {}
                for path in frozenset().union(*[files for files in self.files.values() if files]):
                    for name in standard_names(path)[0]:
                        self.declaring.setdefault(name, set()).add(path)
        with self.lock:
            self.sets[key] = found
        return found


class Precompiled:
    """One set of standard headers, built once by tidy's clang with the units' own flags when a unit
    that takes it is to be checked."""

    def __init__(self, standard, names, files, identifiers, identity):
        self.standard, self.names, self.files, self.identifiers = standard, names, files, identifiers
        self.identity = b"precompiled\0" + identity
        self.size = sum(file_size(path) for path in files)
        self.names_read = frozenset().union(*[standard_names(path)[0] for path in files])
        self.global_names = frozenset().union(*[standard_names(path)[1] for path in files])
        self.reading, self.built, self.lock = None, False, threading.Lock()

    def fits(self, unit, reached):
        """Whether the unit reads every file of the set through its own includes (reached), no macro
        or pragma of its own files could have changed them, and reading them first changes nothing."""
        return (self.files <= reached and not unit.reach.unsure and not unit.reach.macros & self.identifiers
                and self.in_order(unit))

    def in_order(self, unit):
        """Whether no line of the unit's project files, up to where its own includes have brought every
        file of the set, reads a standard name (after std::, or a C header's or a macro) found in the
        set but in none of the standard files included so far: a header that leans on a standard
        header the unit includes only after it must still fail."""
        events, visible = unit.reach.events, set()
        entered, reading = {unit.reach.main}, [iter(events[unit.reach.main])]
        while reading:
            event = next(reading[-1], None)
            if event is None:
                reading.pop()
            elif self.files <= visible:
                return True
            elif event[0] == "code":
                names = (event[1][1] & self.names_read) | (event[1][0] & self.global_names)
                if any(self.standard.declaring.get(name, frozenset()).isdisjoint(visible) for name in names):
                    return False
            elif event[1] in events:
                if event[1] not in entered:
                    entered.add(event[1])
                    reading.append(iter(events[event[1]]))
            elif event[4] and event[2] == b"<":
                visible |= self.standard.closure(event[3].decode()) or frozenset()
        return True

    def build(self, arguments):
        """The arguments that make a unit read the set precompiled, or None when it cannot be built
        (its units are then checked alone)."""
        with self.lock:
            if self.built:
                return self.reading
            self.built = True
            header = os.path.join(self.standard.folder, f"standard-{id(self)}.hxx")
            with open(header, "w", encoding="utf-8") as text:
                text.write("".join(f"#include <{name}>\n" for name in self.names))
            making, reading = self.standard.precompile(header)
            done = subprocess.run([self.standard.clang, *self.standard.flags[1:], *arguments, *making],
                                  cwd=self.standard.directory, capture_output=True, check=False)
            self.reading = reading if done.returncode == 0 else None
            return self.reading


def tidy(unit, database, header_filter, precompiled):
    with_header = [f"--extra-arg-before={argument}" for argument in precompiled or []]
    return subprocess.run([TIDY, *TIDY_ARGUMENTS, *with_header, "-p", database, "-quiet", "-header-filter",
                           header_filter, unit.file], capture_output=True, text=True, check=False)


def check(unit, database, header_filter, folder):
    """Answers (status, output, from the cache)."""
    entry = os.path.join(folder, unit.key[:2], unit.key) if unit.key else None
    if entry and os.path.exists(entry):
        os.utime(entry)
        return 0, "", True
    precompiled = unit.standard.build(EXTRA_ARGUMENTS) if unit.standard else None
    done = tidy(unit, database, header_filter, precompiled)
    if precompiled and (done.returncode != 0 or FINDING.search(done.stdout + done.stderr)):
        done = tidy(unit, database, header_filter, None)
    output = done.stdout + done.stderr
    clean = done.returncode == 0 and not FINDING.search(output)
    if entry and clean:
        os.makedirs(os.path.dirname(entry), exist_ok=True)
        with open(entry, "w", encoding="utf-8"):
            pass
    return done.returncode, output, False


def choose_standard_sets(units, clang, folder, pool, precompile=clang_precompiled, standard_sets=STANDARD_SETS):
    """Gives each unit the first set of standard_sets it reaches whole (unit.standard, None for
    none) and the size of what it parses (unit.cost); clang is the compiler that precompiles them."""
    groups = {}
    for unit in units:
        key = (unit.directory, unit.flags())
        if key not in groups:
            groups[key] = Standard(clang, key[1], unit.directory, folder, precompile)
        unit.group = groups[key]
    wanted = {(unit.group, name) for unit in units if unit.reach for name in unit.reach.standard}
    wanted |= {(standard, name) for standard in groups.values() for names in standard_sets for name in names}
    list(pool.map(lambda pair: pair[0].closure(pair[1]), wanted))
    for unit in units:
        unit.cost = 0
        # A file the command includes first would come after the set: such a unit is read alone.
        if not unit.reach or any(argument in ("-include", "-imacros") for argument in unit.arguments):
            continue
        reached = frozenset().union(*[unit.group.closure(name) or frozenset() for name in unit.reach.standard])
        unit.cost = unit.reach.size + sum(file_size(path) for path in reached)
        for names in standard_sets:
            precompiled = unit.group.precompiled(names)
            if precompiled and precompiled.fits(unit, reached):
                unit.standard = precompiled
                unit.cost -= precompiled.size
                break


def prune(folder):
    limit = time.time() - KEEP_DAYS * 86400
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            if os.path.getmtime(path) < limit:
                os.remove(path)


BATCH = re.compile(r"/Unity/unity_\w+_cxx\.cxx$")
BATCHED_FILE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def each_file(entry):
    """The entry of a file, or one entry for each file of a batch, with the batch's command."""
    if not BATCH.search(entry["file"]):
        return [entry]
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    with open(os.path.join(entry["directory"], entry["file"]), encoding="utf-8") as batch:
        files = BATCHED_FILE.findall(batch.read())
    return [{"directory": entry["directory"], "file": file,
             "arguments": [file if argument == entry["file"] else argument for argument in arguments]}
            for file in files]


def main():
    build, root, scope, jobs = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = [each for entry in json.load(database) for each in each_file(entry)]
    units = [Unit(entry, root) for entry in entries if re.match(scope, entry["file"])]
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
    clang = os.path.join(os.path.dirname(os.path.realpath(shutil.which(TIDY) or TIDY)), "clang++")
    common.update(version([clang, "--version"]).encode() + b"\0")
    status, cached = 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for unit, reach in zip(units, pool.map(sources.reach, units)):
            unit.reach = reach
        choose_standard_sets(units, clang, tidy_database, pool)
        for unit, key in zip(units, pool.map(lambda unit: unit.hash(common.digest()), units)):
            unit.key = key
        # The longest first, so that the last ones to end are short: a unit's cost is about the size
        # of what it parses.
        ordered = sorted(units, key=lambda unit: -unit.cost)
        results = pool.map(lambda unit: check(unit, tidy_database, scope, folder), ordered)
        for unit_status, output, from_cache in results:
            cached += from_cache
            if output and unit_status != 0:
                sys.stdout.write(output)
            if unit_status != 0 and status == 0:
                status = unit_status
    shutil.rmtree(tidy_database)
    prune(folder)
    precompiled = sum(1 for unit in units if unit.standard)
    print(f"tidy: {len(units)} units, {cached} clean in the cache ({folder}), {len(units) - cached} checked; "
          f"{precompiled} read standard headers precompiled", file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main())
