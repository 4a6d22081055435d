#!/usr/bin/env python3
"""Checks that no two files that may be compiled in one batch define the same file-level name.

The platform, the library, the test kits and the session host are compiled a few files of one
folder to a unit (cmake/VelmorUnityBatches.cmake). A batch is one unit: two of its files that
define the same name of their own, in an unnamed namespace or `static`, meet. With the same
parameters that is an error; with other parameters the two functions silently overload one another
and a call may take the other file's. So within a folder of those targets, each file-level name of
a file (functions, variables and constants of an unnamed namespace or `static`, constants of a
namespace, types and aliases the file defines at namespace scope) belongs to one file only.

The files are read as tokens (comments, strings and preprocessor lines dropped); each declaration
at namespace scope gives the name it declares.

Usage: tests/layout/check_batch_names.py ROOT FOLDER...   (each FOLDER, relative to ROOT, is the
source tree of a batched target; every folder under it is checked)
"""
import collections
import os
import re
import sys

TOKEN = re.compile(
    r"""(?P<skip>//[^\n]*|/\*.*?\*/|^[ \t]*\#(?:[^\n]*\\\n)*[^\n]*|[ \t\r\n]+)
      | (?P<string>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
                  |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"|(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
      | (?P<word>[A-Za-z_]\w*)
      | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
      | (?P<punct>::|->|>>=|<<=|<=>|\.\.\.|[-+*/%&|^!=<>]=|&&|\|\||<<|>>|\+\+|--|\[\[|\]\]|.)""",
    re.VERBOSE | re.DOTALL | re.MULTILINE)

CLASS_KEYS = {"struct", "class", "union", "enum"}
SPECIFIERS = {"static", "inline", "constexpr", "constinit", "const", "volatile", "extern", "thread_local",
              "consteval", "virtual", "explicit", "friend", "mutable", "typename", "unsigned", "signed"}
NOT_NAMES = {"decltype", "alignas", "noexcept", "sizeof", "alignof", "__attribute__", "__declspec", "requires",
             "operator", "return"}


def tokens(text):
    out = []
    for match in TOKEN.finditer(text):
        if match.group("skip") is not None:
            continue
        if match.group("string") is not None:
            out.append("\"\"")
        else:
            out.append(match.group(0))
    return out


def closing(toks, at):
    """Index of the bracket closing the one at toks[at]."""
    pairs = {"(": ")", "{": "}", "[": "]", "[[": "]]"}
    opening, depth = toks[at], 0
    for i in range(at, len(toks)):
        if toks[i] == opening:
            depth += 1
        elif toks[i] == pairs[opening]:
            depth -= 1
            if depth == 0:
                return i
    return len(toks) - 1


def without_templates_and_attributes(decl):
    """The declaration without its template heads and attributes."""
    out, i = [], 0
    while i < len(decl):
        if decl[i] == "template" and i + 1 < len(decl) and decl[i + 1] == "<":
            depth, i = 0, i + 1
            while i < len(decl):
                depth += {"<": 1, ">": -1, ">>": -2}.get(decl[i], 0)
                if decl[i] in ("(", "["):
                    i = closing(decl, i)
                i += 1
                if depth <= 0:
                    break
            continue
        if decl[i] == "[[":
            i = closing(decl, i) + 1
            continue
        if decl[i] in ("alignas", "__attribute__") and i + 1 < len(decl) and decl[i + 1] == "(":
            i = closing(decl, i + 1) + 1
            continue
        out.append(decl[i])
        i += 1
    return out


def declared_name(decl):
    """The name a declaration at namespace scope declares, and what it is, or None."""
    decl = without_templates_and_attributes(decl)
    if not decl or decl[0] == "static_assert":
        return None
    if decl[0] == "using":
        if len(decl) > 2 and decl[2] == "=":
            return decl[1], "alias " + " ".join(decl[3:])
        return None
    if decl[0] == "typedef":
        words = [t for t in decl if re.match(r"[A-Za-z_]\w*$", t)]
        return (words[-1], "alias " + " ".join(decl[1:-1])) if words else None
    head = [t for t in decl if t not in SPECIFIERS]
    if head and head[0] in CLASS_KEYS:
        rest = head[1:]
        if rest and rest[0] in ("class", "struct"):
            rest = rest[1:]
        if rest and re.match(r"[A-Za-z_]\w*$", rest[0]) and (len(rest) > 1 and rest[1] in ("{", ":", "final")):
            return rest[0], "type"
        if not rest or rest[0] == "{" or (len(rest) > 1 and rest[1] == ";"):
            return None  # an unnamed type or a declaration without a body
    # A function or a variable: the name before the first '(' of the declarator, or before its
    # initialiser.
    angle = 0
    for i, t in enumerate(decl):
        if t == "<":
            angle += 1
        elif t == ">":
            angle -= 1
        elif t == ">>":
            angle -= 2
        if angle > 0:
            continue
        if t in ("(", "=", "{", ";", "[", ",", ":"):
            if t == "(" and i > 0 and decl[i - 1] in NOT_NAMES - {"operator"}:
                continue
            j = i - 1
            if j >= 0 and decl[j] != "operator" and i >= 2 and decl[j - 1] == "operator":
                return "operator" + decl[j], "function"
            if j < 0 or not re.match(r"[A-Za-z_]\w*$", decl[j]) or decl[j] in NOT_NAMES:
                return None
            if j > 0 and decl[j - 1] == "::":
                return None  # a member or a name of another namespace, defined here
            return decl[j], "function" if t == "(" else "variable"
    return None


def file_level_names(path):
    """(name, kind, whether it is the file's own) of each name the file defines at namespace scope."""
    with open(path, encoding="utf-8", errors="replace") as source:
        toks = tokens(source.read())
    names = []

    def walk(start, end, unnamed):
        i = start
        while i < end:
            t = toks[i]
            if t == ";":
                i += 1
                continue
            if t == "namespace":
                j = i + 1
                while j < end and toks[j] not in ("{", ";", "="):
                    j += 1
                if j < end and toks[j] == "{":
                    close = closing(toks, j)
                    walk(j + 1, close, unnamed or j == i + 1 or (j == i + 2 and toks[i + 1] == "inline"))
                    i = close + 1
                    continue
                i = j + 1
                continue
            if t == "extern" and i + 2 < end and toks[i + 1] == "\"\"" and toks[i + 2] == "{":
                close = closing(toks, i + 2)
                walk(i + 3, close, unnamed)
                i = close + 1
                continue
            if re.match(r"[A-Z][A-Z0-9_]+$", t) and i + 1 < end and toks[i + 1] == "(":
                i = closing(toks, i + 1) + 1  # a macro that declares on its own
                continue
            # One declaration: up to its ';' at this level, or the end of a function's body.
            decl, top, j = [], [], i
            while j < end:
                u = toks[j]
                if u == ";":
                    break
                if u in ("(", "[", "[["):
                    close = closing(toks, j)
                    decl.extend(toks[j:close + 1])
                    top.append(u)
                    j = close + 1
                    continue
                if u == "{":
                    close = closing(toks, j)
                    is_type = any(x in CLASS_KEYS for x in top[:4]) and "(" not in top and "=" not in top
                    is_function = "(" in top and "=" not in top and not is_type
                    decl.append("{")
                    top.append("{")
                    if is_function:
                        j = close
                        break
                    j = close + 1
                    continue
                decl.append(u)
                top.append(u)
                j += 1
            named = [declared_name(decl)] if declared_name(decl) else []
            if named and named[0][1] == "type" and "{" in decl:
                # A type's body followed by variables of it: struct Registration { ... } const registration;
                tail = decl[len(decl) - decl[::-1].index("{"):]
                named += [(t, "variable") for t in tail if re.match(r"[A-Za-z_]\w*$", t) and t not in SPECIFIERS]
            for name, kind in named:
                plain = without_templates_and_attributes(decl)
                internal = unnamed or "static" in plain[:4] or (
                    kind == "variable" and ("constexpr" in plain or "const" in plain[:3])
                    and "extern" not in plain and "inline" not in plain) or kind == "type" or kind.startswith("alias")
                if internal or kind == "function":
                    names.append((name, kind, internal))
            i = j + 1

    walk(0, len(toks), False)
    return names


def main():
    root, folders = sys.argv[1], sys.argv[2:]
    status = 0
    for top in folders:
        by_folder = collections.defaultdict(list)
        for here, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if file.endswith(".cpp"):
                    by_folder[here].append(os.path.join(here, file))
        for folder, files in sorted(by_folder.items()):
            owners = collections.defaultdict(set)
            for path in files:
                for name, kind, internal in file_level_names(path):
                    owners[name].add((os.path.relpath(path, root), kind, internal))
            for name, where in sorted(owners.items()):
                files_of_name = sorted({file for file, _, _ in where})
                kinds_of_name = {kind for _, kind, _ in where}
                if len(kinds_of_name) == 1 and next(iter(kinds_of_name)).startswith("alias "):
                    continue  # one alias declared again as the same type: one declaration
                if len(files_of_name) > 1 and any(internal for _, _, internal in where):
                    status = 1
                    kinds = "/".join(sorted({kind.split(" ")[0] for _, kind, _ in where}))
                    print(f"{files_of_name[0]} and {files_of_name[1]}"
                          f"{' (and ' + str(len(files_of_name) - 2) + ' more)' if len(files_of_name) > 2 else ''}"
                          f" both define the file-level {kinds} {name}: in one batch they meet")
    return status


if __name__ == "__main__":
    sys.exit(main())
