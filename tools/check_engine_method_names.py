#!/usr/bin/env python3
"""Fails when an engine header declares a public method in PascalCase that callers would call.

The engine's methods are camelCase. PascalCase is kept for the methods the engine calls and the
game's components override beside their own operations (HOOKS), and for overrides of a library's
virtual methods (Box2D's contact listener): a method marked override or final whose name no class
of the headers read declares without it. Every offence is named as file:line.

Reads the headers below the given folders (or the given headers). Comments, string literals and
preprocessor lines are skipped; constructors, operators, macros (names in capitals), the
methods of classes local to a function or declared in a private part are not methods a caller
names.

Usage: check_engine_method_names.py DIR_OR_HEADER...
"""
import os
import re
import sys

# What the engine calls on a component: its life and the contacts of the physics step.
# The ads service's listener callbacks are implemented by the game's components.
HOOKS = {
    "Awake", "OnEnable", "OnDisable", "Start", "Update", "FixedUpdate", "OnDestroy", "OnApplicationQuit",
    "OnCollisionEnter2D", "OnCollisionExit2D", "OnTriggerEnter2D", "OnTriggerExit2D",
    "OnInitializationComplete", "OnInitializationFailed", "OnAdLoaded", "OnAdFailedToLoad",
    "OnShowStart", "OnShowFailure", "OnShowComplete", "OnShowClick",
}

PASCAL = re.compile(r"[A-Z](?=\w*[a-z])\w*")
HEADER_SUFFIXES = (".h", ".hpp", ".hh", ".inl")
NOT_NAMES = {"decltype", "alignas", "noexcept", "requires", "sizeof", "static_assert", "operator", "throw",
             "explicit", "alignof"}
TOKEN = re.compile(r"\[\[.*?\]\]|::|[A-Za-z_]\w*|\S", re.S)


def blank(text):
    """The text with comments, literals and preprocessor lines turned into spaces, lines kept."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        ch = text[i]
        if line_start and ch in " \t":
            out.append(ch)
            i += 1
            continue
        if line_start and ch == "#":
            j = i
            while True:
                end = text.find("\n", j)
                end = n if end < 0 else end
                if end > 0 and text[end - 1] == "\\" and end < n:
                    j = end + 1
                    continue
                break
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        line_start = ch == "\n"
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif ch == "R" and text.startswith('R"', i):
            delimiter = re.match(r'R"([^(\s]*)\(', text[i:])
            close = text.find(")" + delimiter.group(1) + '"', i) if delimiter else -1
            end = n if close < 0 else close + len(delimiter.group(1)) + 2
        elif ch == '"' or (ch == "'" and not (i > 0 and text[i - 1].isalnum())):
            end = i + 1
            while end < n and text[end] != ch and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
        else:
            out.append(ch)
            i += 1
            continue
        out.append(re.sub(r"[^\n]", " ", text[i:end]))
        i = end
    return "".join(out)


class Scope:
    def __init__(self, kind, name="", access="public", hidden=False):
        self.kind = kind  # "class", "namespace" or "block"
        self.name = name
        self.access = access
        self.hidden = hidden  # a class declared in a private or protected part of another
        self.member = []  # the tokens of the member being read
        self.depth = 0  # braces open inside the member (a body, an initialiser)
        self.parens = 0
        self.angles = 0  # template arguments open: "std::function<Json(...)>" names no method
        self.function = None  # (name, line) once a member shows a parameter list
        self.after_parameters = []


def class_head(tokens, index):
    """The name of the class defined at tokens[index] (class/struct/union), or None if none is."""
    j = index + 1
    head = []
    while j < len(tokens) and tokens[j][0] not in ("{", ";", "(", ")", "=", ","):
        head.append(tokens[j][0])
        j += 1
    if j >= len(tokens) or tokens[j][0] != "{":
        return None, j
    if ">" in head and ":" not in head:  # "template <class T> ..." reaches a body, not a class
        return None, j
    names = [t for t in head[: head.index(":")] if t != "final"] if ":" in head else [t for t in head if t != "final"]
    names = [t for t in names if re.fullmatch(r"[A-Za-z_]\w*", t)]
    return (names[-1] if names else ""), j


def declarations(path):
    """(line, class, name, access, overrides) of every method a class of the header declares."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = blank(f.read())
    tokens = []
    for match in TOKEN.finditer(text):
        if match.group().startswith("[["):
            continue
        tokens.append((match.group(), text.count("\n", 0, match.start()) + 1))
    found = []
    stack = [Scope("namespace")]
    i = 0
    while i < len(tokens):
        token, line = tokens[i]
        scope = stack[-1]
        reading_member = scope.kind == "class" and scope.depth == 0
        if token in ("class", "struct", "union") and (scope.kind != "class" or scope.depth == 0) \
                and not (i > 0 and tokens[i - 1][0] == "enum") and scope.kind != "block":
            name, brace = class_head(tokens, i)
            if name is not None:
                hidden = scope.kind == "class" and (scope.hidden or scope.access != "public")
                stack.append(Scope("class", name, "private" if token == "class" else "public", hidden))
                i = brace + 1
                continue
        if scope.kind == "class":
            if scope.depth == 0 and token in ("public", "protected", "private") and i + 1 < len(tokens) \
                    and tokens[i + 1][0] == ":":
                scope.access = token
                i += 2
                continue
            if token == "}" and scope.depth == 0:
                stack.pop()
                i += 1
                continue
            if token == "{":
                scope.depth += 1
            elif token == "}":
                scope.depth -= 1
                if scope.depth == 0 and scope.function:
                    finish(scope, found)
            elif reading_member:
                if token == ";" and scope.parens == 0:
                    finish(scope, found)
                elif token in ("<", ">") and scope.parens == 0 and scope.function is None and \
                        not (scope.member and scope.member[-1][0] == "operator"):
                    scope.angles = max(0, scope.angles + (1 if token == "<" else -1))
                    scope.member.append((token, line))
                elif token == "(":
                    if scope.parens == 0 and scope.function is None and scope.angles == 0:
                        previous = scope.member[-1] if scope.member else ("", 0)
                        if re.fullmatch(r"[A-Za-z_]\w*", previous[0]) and previous[0] not in NOT_NAMES:
                            before = scope.member[-2][0] if len(scope.member) > 1 else ""
                            if before not in ("operator", "~"):
                                scope.function = (previous[0], previous[1])
                    scope.parens += 1
                    scope.member.append((token, line))
                elif token == ")":
                    scope.parens -= 1
                    scope.member.append((token, line))
                else:
                    if scope.function and scope.parens == 0:
                        scope.after_parameters.append(token)
                    scope.member.append((token, line))
            i += 1
            continue
        if token == "namespace" or token == "extern":
            j = i + 1
            while j < len(tokens) and tokens[j][0] not in ("{", ";"):
                j += 1
            if j < len(tokens) and tokens[j][0] == "{":
                stack.append(Scope("namespace"))
                i = j + 1
                continue
        if token == "{":
            stack.append(Scope("block"))
        elif token == "}" and len(stack) > 1:
            stack.pop()
        i += 1
    return found


def finish(scope, found):
    if scope.function:
        name, line = scope.function
        words = [t for t, _ in scope.member]
        if "friend" not in words and "using" not in words and "typedef" not in words and name != scope.name:
            overrides = "override" in scope.after_parameters or "final" in scope.after_parameters
            found.append((line, scope.name, name, "hidden" if scope.hidden else scope.access, overrides))
    scope.member = []
    scope.function = None
    scope.after_parameters = []
    scope.parens = 0
    scope.angles = 0


def headers(places):
    for place in places:
        if os.path.isfile(place):
            yield place
            continue
        for folder, dirs, files in os.walk(place):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(HEADER_SUFFIXES):
                    yield os.path.join(folder, name)


def main():
    places = sys.argv[1:]
    if not places:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    every = []
    for path in headers(places):
        every.extend((path,) + d for d in declarations(path))
    if not every:
        print(f"check_engine_method_names: no declarations under {' '.join(places)}", file=sys.stderr)
        return 2
    # A name the headers declare without override is the engine's own; an override of any other
    # name overrides a library's method.
    own = {name for _, _, _, name, _, overrides in every if not overrides}
    offences = []
    for path, line, cls, name, access, overrides in every:
        if access != "public" or not PASCAL.fullmatch(name) or name in HOOKS:
            continue
        if overrides and name not in own:
            continue
        offences.append(f"{path}:{line}: {cls}::{name} is a public method in PascalCase: the engine's methods are "
                        f"camelCase; only the methods the engine calls on components and the listeners' "
                        f"callbacks keep PascalCase (the list in {os.path.basename(__file__)})")
    for offence in offences:
        print(offence, file=sys.stderr)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
