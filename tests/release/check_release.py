#!/usr/bin/env python3
"""Installs the product into a scratch folder and checks what would ship.

usage: check_release.py <cmake> <objdump> <build folder>
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PROGRAM = "Vorda/Revuvazu/Bin/Sorvance.exe"
HELPER = "Common Files/Vorda/WirelessCommon/RaDezUra.dll"
CRYPTO = "Common Files/Vorda/WirelessCommon/Libeay32.dll"
LICENCES = {
    "Vorda/Revuvazu/Licenses/OpenSSL.txt": "Apache License",
    "Vorda/Revuvazu/Licenses/libpng.txt": "PNG Reference Library License",
    "Vorda/Revuvazu/Licenses/zlib.txt": "Mark Adler",
}
ASLR_AND_DEP = 0x140


def read_xp_imports():
    text = re.sub(r"#.*", "", Path(__file__).with_name("xp_imports.txt").read_text())
    return {(library, name) for library, names in re.findall(r"\[(.+)\]([^[]*)", text) for name in names.split()}


def imports_of(headers):
    tables = re.findall(r"DLL Name: (\S+)\n.*\n((?:\t.+\n)+)", headers)
    return {(library.lower(), row.split()[-1]) for library, rows in tables for row in rows.splitlines()}


def problems(release, objdump):
    files = {str(path.relative_to(release)) for path in release.rglob("*") if path.is_file()}
    if unexpected := files ^ {PROGRAM, HELPER, CRYPTO, *LICENCES}:
        yield f"missing from the release, or not to be shipped: {sorted(unexpected)}"
        return
    for name, words in LICENCES.items():
        if words not in (release / name).read_text():
            yield f"{name} is not the licence"

    headers = {name: subprocess.check_output([objdump, "-p", release / name], text=True) for name in (PROGRAM, HELPER, CRYPTO)}
    imports = {name: imports_of(text) for name, text in headers.items()}
    for name, text in headers.items():
        if not imports[name]:
            yield f"the imports of {name} could not be read"
        for library, function in sorted(imports[name] - read_xp_imports()):
            yield f"{name} imports {function} from {library}; if Windows XP has it, add it to xp_imports.txt"
        if int(re.search(r"DllCharacteristics\s+(\w+)", text)[1], 16) & ASLR_AND_DEP != ASLR_AND_DEP:
            yield f"{name} lacks ASLR or DEP"
        if "pei-i386" not in text or "PE File Base Relocations" not in text:
            yield f"{name} is not a relocatable 32-bit image"

    if extra := {library for library, _ in imports[HELPER]} - {library for library, _ in imports[PROGRAM]}:
        yield f"the registry helper makes every command load {sorted(extra)}"
    program = (release / PROGRAM).read_bytes()
    if len(program) >= 1_000_000:
        yield f"the program has grown to {len(program)} bytes"
    if "(Windows GUI)" not in headers[PROGRAM]:
        yield "the program is not a GUI program"
    if b'level="asInvoker"' not in program or b"supportedOS" in program:
        yield "the manifest must run the program as its invoker and list no supported systems"
    if "VS_VERSION_INFO".encode("utf-16-le") not in program:
        yield "the program has no version resource"


def main(cmake, objdump, build):
    with tempfile.TemporaryDirectory() as release:
        subprocess.run([cmake, "--install", build, "--prefix", release], check=True)
        found = list(problems(Path(release), objdump))
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main(*sys.argv[1:])
