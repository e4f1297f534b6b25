#!/usr/bin/env python3
"""Checks that the code the README and docs/ name in backticks exists.

A repository path (its first part one of the repository's folders) must exist,
and so must a source file named alone (`Levels.h`); `NN` in a path stands for
two digits. A C++ name (with `::` or `()`, a template such as `Level<14>`, a
CamelCase word such as `PoolCapacity` or `Image4`), a lower-case name with an
underscore (a target or test of the build) and a test name (`Suite.Test`) must
occur as words in the sources. Commands, keys, variables, Qt's own names and the
player's file names are left out. The README's layout table names every folder
of the program (`hall/rules/`), the tests' inner folders aside. Each miss is
printed as FILE:LINE and the test fails.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
# Every folder of the repository but its hidden ones and the build trees.
SOURCE_FOLDERS = sorted(path.name for path in ROOT.iterdir()
                        if path.is_dir() and not path.name.startswith((".", "build")))
SOURCE_SUFFIXES = {".cpp", ".h", ".in", ".txt", ".cmake", ".sh", ".py", ""}
NAMED_ALONE = (".cpp", ".h", ".in", ".md", ".sh", ".py")

BACKTICKED = re.compile(r"`([^`\n]+)`")
CPP_NAME = re.compile(r"^~?[A-Za-z_]\w*(::~?[A-Za-z_]\w*)*(\(\)|<\w+>)?$")
TEST_NAME = re.compile(r"^([A-Z]\w*)\.([A-Z]\w*)$")
CAMEL_CASE = re.compile(r"^[A-Za-z]\w*$")


def source_words():
    words = set()
    checker = pathlib.Path(__file__).resolve()
    for folder in SOURCE_FOLDERS:
        for path in (ROOT / folder).rglob("*"):
            if path.is_file() and path.suffix in SOURCE_SUFFIXES and path != checker:
                words.update(re.findall(r"\w+", path.read_text(errors="replace")))
    for path in ROOT.glob("CMakeLists.txt"):
        words.update(re.findall(r"\w+", path.read_text()))
    return words


def is_path(text):
    return "/" in text and " " not in text and text.split("/")[0] in SOURCE_FOLDERS


def is_source_file_name(text):
    return "/" not in text and " " not in text and text.endswith(NAMED_ALONE)


def source_file_exists(text):
    return (ROOT / text).exists() or any(
        any((ROOT / folder).rglob(text)) for folder in SOURCE_FOLDERS)


def path_exists(text):
    pattern = text.rstrip("/").replace("NN", "[0-9][0-9]")
    return any(ROOT.glob(pattern))


def is_cpp_name(text):
    qt_own = text.startswith("Qt::") or (text.startswith("Q") and text[1:2].isupper())
    if not CPP_NAME.match(text) or qt_own or text.isupper():
        return False
    if "::" in text or text.endswith(("()", ">")):
        return True
    if "_" in text and text.islower():
        return True
    # A word with a capital or a digit after its first letter: PoolCapacity, Image4, TForm1.
    return bool(CAMEL_CASE.match(text)) and any(c.isupper() or c.isdigit() for c in text[1:])


def misses(doc, words):
    for number, line in enumerate(doc.read_text().splitlines(), 1):
        for text in BACKTICKED.findall(line):
            where = f"{doc.relative_to(ROOT)}:{number}"
            if is_path(text):
                if not path_exists(text):
                    yield f"{where}: `{text}`: no such file or folder"
            elif is_source_file_name(text):
                if not source_file_exists(text):
                    yield f"{where}: `{text}`: no such file in the repository"
            elif TEST_NAME.match(text):
                missing = [w for w in TEST_NAME.match(text).groups() if w not in words]
                if missing:
                    yield f"{where}: `{text}`: no test named {', '.join(missing)}"
            elif is_cpp_name(text):
                name = re.sub(r"<\w+>$", "", text)
                missing = [w for w in re.findall(r"\w+", name) if w not in words]
                if missing:
                    yield f"{where}: `{text}`: {', '.join(missing)} is in no source"


def program_folders():
    for top in SOURCE_FOLDERS:
        yield top
        if top != "tests":
            for path in sorted((ROOT / top).rglob("*")):
                if path.is_dir():
                    yield path.relative_to(ROOT).as_posix()


def unnamed_folders(readme):
    text = readme.read_text()
    layout = text[text.index("## Layout"):]
    layout = layout[:layout.find("\n## ", 1)]
    named = set(BACKTICKED.findall(layout))
    for folder in program_folders():
        if folder + "/" not in named:
            yield f"{readme.relative_to(ROOT)}: the layout names no `{folder}/`"


def main():
    words = source_words()
    docs = [ROOT / "README.md"] + sorted((ROOT / "docs").glob("*.md"))
    found = [miss for doc in docs for miss in misses(doc, words)]
    found += list(unnamed_folders(ROOT / "README.md"))
    print("\n".join(found) if found else f"every name in {len(docs)} documents exists")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
