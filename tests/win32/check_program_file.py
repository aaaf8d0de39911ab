#!/usr/bin/env python3
"""The shipped planet-exercise.exe as a file, read back with binutils' tools:
    check_program_file.py EXE BINUTILS-PREFIX VERSION ARCHITECTURE COPYRIGHT-FILE
- stripped: no DWARF section and no symbol, its symbols and debugging data in
  EXE.debug beside it, which its .gnu_debuglink names;
- the version resource, as Explorer's Details tab shows it: the Russian texts,
  the makers and years of debian/copyright, the licence, the project's version,
  the Russian translation block;
- the manifest: no elevation, Common Controls 6, the density awareness, the
  Windows versions 7 to 11, the program's processor.
Prints the fields it read; fails with the first one that is wrong."""
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

exe, binutils, version, architecture, copyright_file = sys.argv[1:6]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def tool(name, *arguments):
    return subprocess.run([binutils + name, *arguments], check=True, capture_output=True,
                          text=True, errors="replace").stdout


def section_names(path):
    # objdump -h: "  Idx Name Size VMA LMA File off Algn" lines.
    return [line.split()[1] for line in tool("objdump", "-h", path).splitlines()
            if re.match(r"^\s*\d+\s", line)]


# Stripped, with the symbols beside it.
sections = section_names(exe)
dwarf = [name for name in sections if name.startswith(".debug_")]
check(not dwarf, f"the program carries DWARF sections: {dwarf}")
symbols = tool("objdump", "-t", exe)
check(not re.search(r"^\[\s*\d+\]", symbols, re.M), "the program carries a symbol table")
check(".gnu_debuglink" in sections, "the program names no file of its symbols (.gnu_debuglink)")
if ".gnu_debuglink" in sections:
    link = tool("objdump", "-s", "-j", ".gnu_debuglink", exe)
    # The section's bytes from its hex dump: an address, then up to four words.
    data = bytes.fromhex("".join("".join(m.group(1).split()) for m in
                                 re.finditer(r"^ [0-9a-f]+ ((?:[0-9a-f]{2,8} ){1,4})", link, re.M)))
    debug_name = exe.rsplit("/", 1)[-1] + ".debug"
    named = data.split(b"\0", 1)[0].decode("utf-8", "replace")
    check(named == debug_name, f"the .gnu_debuglink names {named!r}, not {debug_name}")
debug_sections = section_names(exe + ".debug")
check(".debug_info" in debug_sections, "the symbols' file holds no .debug_info")
debug_symbols = len(re.findall(r"^\[\s*\d+\]", tool("objdump", "-t", exe + ".debug"), re.M))
check(debug_symbols > 1000, f"the symbols' file holds {debug_symbols} symbols")
print(f"stripped: sections {' '.join(sections)}; {debug_symbols} symbols in the .debug file")

# The resources as windres writes them back as a script.
script = tool("windres", "-J", "coff", "-i", exe, "-O", "rc")


def rc_string(literal):
    """The text of a windres string literal: "..." or L"..." with C escapes."""
    body = literal[2:-1] if literal.startswith("L") else literal[1:-1]
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == '"' and body[i + 1:i + 2] == '"':
            out.append('"'); i += 2
        elif c == "\\":
            m = re.match(r"x([0-9a-fA-F]{1,4})|([0-7]{1,3})|(.)", body[i + 1:])
            if m.group(1):
                out.append(chr(int(m.group(1), 16)))
            elif m.group(2):
                out.append(chr(int(m.group(2), 8)))
            else:
                out.append({"n": "\n", "r": "\r", "t": "\t"}.get(m.group(3), m.group(3)))
            i += 1 + len(m.group(0))
        else:
            out.append(c); i += 1
    return "".join(out)


strings = {name: rc_string(value) for name, value in
           re.findall(r'^\s*VALUE "(\w+)", (L?"(?:[^"]|"")*")\s*$', script, re.M)}
blocks = re.findall(r'^\s*BLOCK "([0-9A-Fa-f]{8})"', script, re.M)
translation = re.search(r'^\s*VALUE "Translation", (0x[0-9a-f]+), (\d+)', script, re.M)
file_version = re.search(r"^\s*FILEVERSION (.*)$", script, re.M)
product_version = re.search(r"^\s*PRODUCTVERSION (.*)$", script, re.M)

# The makers and years as debian/copyright states them for the whole program.
with open(copyright_file, encoding="utf-8") as f:
    years, makers = re.search(r"^Files: \*\nCopyright: ([0-9, -]+) (.+)$", f.read(), re.M).groups()
quad = ", ".join(version.split(".") + ["0"])
expected = {
    "FileDescription": "Определение характеристик планеты по движению спутника",
    "ProductName": "Определение характеристик планеты",
    "CompanyName": makers,
    "OriginalFilename": "planet-exercise.exe",
    "InternalName": "planet-exercise",
    "FileVersion": version,
    "ProductVersion": version,
}
for name, value in expected.items():
    check(strings.get(name) == value, f"{name} is {strings.get(name)!r}, not {value!r}")
legal = strings.get("LegalCopyright", "")
check(legal.startswith(f"© {years} {makers}."), f"LegalCopyright {legal!r} names not © {years} {makers}")
check("GPL-3.0-or-later" in legal, f"LegalCopyright {legal!r} names no GPL-3.0-or-later")
check(blocks == ["041904B0"], f"the string blocks are {blocks}, not the Russian Unicode one 041904B0")
check(translation and (int(translation.group(1), 16), int(translation.group(2))) == (0x0419, 1200),
      f"the translation is {translation and translation.groups()}, not 0x0419 1200")
check(file_version and file_version.group(1) == quad, f"FILEVERSION is {file_version and file_version.group(1)}")
check(product_version and product_version.group(1) == quad,
      f"PRODUCTVERSION is {product_version and product_version.group(1)}")
for name in sorted(strings):
    print(f"version: {name} = {strings[name]}")
print(f"version: FILEVERSION {quad}; block {' '.join(blocks)}; translation {translation and translation.groups()}")

# The manifest: resource type 24, its lines as string literals.
manifest_block = re.search(r"^1 24 /\* RT_MANIFEST \*/\nBEGIN\n(.*?)^END", script, re.M | re.S)
check(manifest_block, "the program has no manifest")
if manifest_block:
    text = "".join(rc_string(lit) for lit in re.findall(r'L?"(?:[^"]|"")*"', manifest_block.group(1)))
    ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
          "compat": "urn:schemas-microsoft-com:compatibility.v1",
          "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
          "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
    root = ElementTree.fromstring(text.encode("utf-8"))
    identity = root.find("v1:assemblyIdentity", ns)
    check(identity is not None and identity.get("processorArchitecture") == architecture,
          f"the manifest's processor is not {architecture}")
    check(identity is not None and identity.get("version") == version + ".0",
          f"the manifest's version is not {version}.0")
    level = root.find("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel", ns)
    check(level is not None and level.get("level") == "asInvoker" and level.get("uiAccess") == "false",
          "the manifest does not ask to run as the invoker")
    controls = [a.attrib for a in root.findall("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", ns)]
    check({"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
           "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"} in controls,
          f"the manifest does not ask for Common Controls 6: {controls}")
    windows = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "7", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "8",
               "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "8.1", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "10/11"}
    supported = [e.get("Id") for e in root.findall("compat:compatibility/compat:application/compat:supportedOS", ns)]
    check(sorted(supported) == sorted(windows), f"the manifest's supportedOS are {supported}")
    settings = "v3:application/v3:windowsSettings/"
    aware = root.find(settings + "ws2005:dpiAware", ns)
    awareness = root.find(settings + "ws2016:dpiAwareness", ns)
    check(aware is not None and aware.text == "true", "the manifest is not aware of the density (dpiAware)")
    check(awareness is not None and awareness.text == "system", "the manifest's dpiAwareness is not system")
    print(f"manifest: {architecture} {identity is not None and identity.get('version')}, "
          f"{level is not None and level.get('level')}, Common Controls 6, "
          f"dpiAware {aware is not None and aware.text} / dpiAwareness {awareness is not None and awareness.text}, "
          f"Windows {' '.join(windows.get(s, s) for s in supported)}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
