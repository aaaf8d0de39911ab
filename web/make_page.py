#!/usr/bin/python3
"""Makes the one self-contained page of the exercise.

make_page.py --template page.html --style page.css --module planet_page.js
             --font regular=FILE --font bold=FILE --font italic=FILE
             --font-copyright FILE --out planet-exercise.html

The module is the page's C++ compiled by emscripten, with the wasm and the page's
own script inside it. Each font face is cut to the characters the window and its
error box write and the digits and signs a student types, renamed (the fonts'
licence reserves their name for the unmodified fonts) with their copyright and
licence notices kept, and put into the style sheet as WOFF2. The page's Content
Security Policy allows its own inline script and style (by their hashes), the
wasm, and the fonts inside it; nothing else, no request at all.
"""
import argparse
import base64
import hashlib
import io
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Planet Sans"
STYLES = {"regular": ("Regular", "normal", "normal"),
          "bold": ("Bold", "bold", "normal"),
          "italic": ("Italic", "normal", "italic")}

# What the window can write: Basic Latin and Latin-1's signs, the Cyrillic
# letters, the typographic dashes, quotation marks and ellipsis, the numero sign,
# the radical of the formula's name, the replacement character, and the marks
# that isolate a quoted text (format characters without ink).
CHARACTERS = [(0x20, 0x7E), (0xA0, 0xBF), (0xD7, 0xD7), (0x401, 0x45F), (0x2010, 0x2027), (0x2030, 0x203A),
              (0x2116, 0x2116), (0x221A, 0x221A), (0xFFFD, 0xFFFD), (0x200E, 0x200F), (0x2066, 0x2069)]


def cut_font(path, style):
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.hinting = False
    options.notdef_outline = True
    options.layout_features = ["kern", "liga", "ccmp", "locl", "mark", "mkmk"]
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for first, last in CHARACTERS for c in range(first, last + 1)])
    subsetter.subset(font)
    # The line is the ascent and the descent, as the desktop's text cell: no gap
    # above or below.
    font["hhea"].lineGap = 0
    font["OS/2"].sTypoLineGap = 0
    # Another name for the cut faces; the copyright, trademark and licence
    # records stay as they are.
    face, _, _ = STYLES[style]
    names = {1: FAMILY, 2: face, 3: f"{FAMILY} {face}; cut for planet-exercise", 4: f"{FAMILY} {face}",
             6: f"{FAMILY.replace(' ', '')}-{face}", 16: FAMILY, 17: face}
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def font_faces(fonts):
    rules = []
    for style, path in fonts:
        _, weight, slant = STYLES[style]
        data = base64.b64encode(cut_font(path, style)).decode("ascii")
        rules.append(f'@font-face{{font-family:"{FAMILY}";font-weight:{weight};font-style:{slant};'
                     f'font-display:block;src:url(data:font/woff2;base64,{data}) format("woff2")}}')
    return "".join(rules)


def notices(copyright_path):
    """The fonts' copyright and licence, from Debian's copyright file of the fonts."""
    text = open(copyright_path, encoding="utf-8").read()
    text = text.replace("--", "- -")
    return ("<!--\nThe exercise: free software under the GNU General Public License, version 3 or later.\n\n"
            f"The faces of {FAMILY} in this page are Liberation Sans (Regular, Bold, Italic), cut to the\n"
            "characters the page writes and renamed, under the SIL Open Font License 1.1:\n\n"
            f"{text}\n-->")


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--font", action="append", required=True, help="STYLE=FILE")
    parser.add_argument("--font-copyright", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    fonts = [tuple(f.split("=", 1)) for f in args.font]
    style = font_faces(fonts) + open(args.style, encoding="utf-8").read()
    script = open(args.module, encoding="utf-8").read()
    if re.search(r"</script|<!--", script, re.IGNORECASE) or "</style" in style.lower():
        sys.exit("make_page.py: the script or the style would end its element early")
    csp = "; ".join([
        "default-src 'none'",
        f"script-src {csp_hash(script)} 'wasm-unsafe-eval'",
        f"style-src {csp_hash(style)}",
        "font-src data:",
        "img-src data:",
        "connect-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = open(args.template, encoding="utf-8").read()
    for key, value in (("@CSP@", csp), ("@NOTICES@", notices(args.font_copyright)), ("@STYLE@", style),
                       ("@SCRIPT@", script)):
        page = page.replace(key, value, 1)
    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)


if __name__ == "__main__":
    main()
