#!/usr/bin/env python3
"""Checks the translators' files against the code and against their own English texts.

Usage: check-translations.py [--lupdate PATH] [--sources DIR] FILE.ts...

With --sources, the code's texts are read again (lupdate, into a copy): a text of the code that
a file lacks, or a text of a file the code no longer has, is a fault. Every file is then read
for unfinished or empty translations, for arguments (%1..%9) lost or added, for line breaks
lost or added, and for the menu accelerator ("&") of a text that has one.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ARGUMENT = re.compile(r"%([1-9])")


def accelerators(text):
    # "&&" is an ampersand in the text, not a marker.
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_messages(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation_element = message.find("translation")
            where = f"{path.name}: {name}: {source!r}"
            if translation_element is None:
                faults.append(f"{where}: no translation")
                continue
            kind = translation_element.get("type")
            if kind in ("vanished", "obsolete"):
                faults.append(f"{where}: the code no longer has this text")
                continue
            translation = translation_element.text or ""
            if kind == "unfinished" or not translation:
                faults.append(f"{where}: unfinished")
                continue
            if sorted(set(ARGUMENT.findall(source))) != sorted(set(ARGUMENT.findall(translation))):
                faults.append(f"{where}: arguments differ in {translation!r}")
            for brk in ("\n", "\r"):
                if source.count(brk) != translation.count(brk):
                    faults.append(f"{where}: line breaks differ in {translation!r}")
                    break
            if accelerators(source) != accelerators(translation):
                faults.append(f"{where}: accelerators differ in {translation!r}")
    return faults


def check_against_code(files, lupdate, sources):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in files:
            copy = pathlib.Path(folder) / path.name
            shutil.copy(path, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                        "-tr-function-alias", "translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP",
                        str(sources), "-ts", *map(str, copies)], check=True)
        for original, copy in zip(files, copies):
            before = ElementTree.parse(original).getroot()
            after = ElementTree.parse(copy).getroot()

            def texts(root):
                return {(c.findtext("name"), m.findtext("source"))
                        for c in root.iter("context") for m in c.iter("message")
                        if (m.find("translation") is None
                            or m.find("translation").get("type") not in ("vanished", "obsolete"))}
            missing = texts(after) - texts(before)
            gone = texts(before) - texts(after)
            faults += [f"{original.name}: {c}: {s!r}: the file lacks this text" for c, s in
                       sorted(missing)]
            faults += [f"{original.name}: {c}: {s!r}: the code no longer has this text" for c, s in
                       sorted(gone)]
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--sources")
    parser.add_argument("files", nargs="+", type=pathlib.Path)
    arguments = parser.parse_args()
    faults = []
    if arguments.sources:
        faults += check_against_code(arguments.files, arguments.lupdate, arguments.sources)
    for path in arguments.files:
        faults += check_messages(path)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(arguments.files)} files complete")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
