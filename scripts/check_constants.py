#!/usr/bin/env python3
"""Checks that every constant of a namespace or a class is named kName: a k, then CamelCase. Constants inside a
function are free. clang-tidy's readability-identifier-naming (.clang-tidy) says the same with the compiler's eyes, but
takes minutes over the tree; this reads the sources as text and takes seconds.

usage: check_constants.py [ROOT]
"""
import pathlib
import re
import sys

FOLDERS = ["shared", "gameplay", "engine", "app", "server", "tools", "tests", "benchmarks"]
SUFFIXES = {".h", ".cpp"}
NAME = re.compile(r"k[A-Z0-9][A-Za-z0-9]*$")
# Comments, then strings and characters (raw strings first), which may hold braces and semicolons.
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRINGS = re.compile(r'R"(?P<tag>[^(\s]*)\(.*?\)(?P=tag)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
PREPROCESSOR = re.compile(r"^\s*#(?:[^\n]*\\\n)*[^\n]*", re.M)
TOKEN = re.compile(r"[{};]")
# What opens a scope whose declarations are a namespace's or a class's, not a function's.
NAMESPACE = re.compile(r"\bnamespace\b[\w\s:]*$|\bextern\s*$")
CLASS = re.compile(r"^(?:template\s*<.*>\s*)?(?:class|struct|union)\b[^()=]*$")
ENUM = re.compile(r"\benum\b")
# A declaration that names a constant: `constexpr`, or `const` before its name; `static` sets a class's apart from its
# members, which keep the member style.
SPECIFIERS = re.compile(r"\b(?:static|inline|extern|constexpr|constinit|const|template\s*<[^>]*>)\b")
DECLARATION = re.compile(r"^(?P<head>[\w\s:<>,*&\[\]]*?)\b(?P<name>[A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=.*)?$", re.S)
NOT_DECLARATIONS = re.compile(r"\b(?:using|typedef|friend|return|operator|static_assert|case|goto|throw|delete)\b")


def plain(text):
    """The source without comments, strings and preprocessor lines, with its lines where they were."""
    keep_lines = lambda match: "\n" * match.group(0).count("\n") + " "
    text = STRINGS.sub(keep_lines, text)
    text = COMMENTS.sub(keep_lines, text)
    return PREPROCESSOR.sub(keep_lines, text)


def constant_name(statement, in_class):
    """The name that the statement declares as a constant, or None."""
    text = " ".join(statement.split())
    if not text or NOT_DECLARATIONS.search(text):
        return None
    before_value = text.split("=", 1)[0]
    if "(" in before_value or ")" in before_value:
        return None
    match = DECLARATION.match(before_value.strip())
    if match is None:
        return None
    head = match.group("head")
    words = set(re.findall(r"\w+", head))
    if "constexpr" not in words and "const" not in words:
        return None
    if in_class and "static" not in words and "constexpr" not in words:
        return None
    # `const char* name` points to constant letters but may point elsewhere: only a constant pointer is a constant.
    if "constexpr" not in words and "*" in head and not re.search(r"\*\s*const\b", head):
        return None
    if not SPECIFIERS.sub("", head).strip(" :&*"):
        return None
    return match.group("name")


def misnamed(path):
    """Each namespace- or class-scope constant of one file not named kName, as (line, name)."""
    text = plain(path.read_text(errors="replace"))
    scopes = []  # "namespace", "class", or "other" (a function, an initializer, an enum)
    start = 0
    for token in TOKEN.finditer(text):
        statement = text[start:token.start()]
        line = text.count("\n", 0, start + len(statement) - len(statement.lstrip())) + 1
        start = token.end()
        at_declarations = all(scope != "other" for scope in scopes)
        if token.group() == "}":
            if scopes:
                scopes.pop()
            continue
        if at_declarations:
            name = constant_name(statement, bool(scopes) and scopes[-1] == "class")
            if name is not None and not NAME.match(name):
                yield line, name
        if token.group() == "{":
            statement = " ".join(statement.split())
            if not at_declarations or ENUM.search(statement):
                scopes.append("other")
            elif NAMESPACE.search(statement):
                scopes.append("namespace")
            elif CLASS.search(statement):
                scopes.append("class")
            else:
                scopes.append("other")


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                yield path


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1])
    found = [f"{path.relative_to(root)}:{line}: {name}" for path in sources(root) for line, name in misnamed(path)]
    for entry in found:
        print(entry)
    if found:
        print(f"{len(found)} constants not named kName (a k, then CamelCase).", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
