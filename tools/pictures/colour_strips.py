#!/usr/bin/env python3
"""Writes the colour-code pictures into resources/pictures/: the band strips PIC17 to PIC30 (21 x 182)
and the three body pieces (left end, the gap after the first band, right end).

Every piece paints the body slice in rows 52 to 118 with the same vertical shading, so the pieces join
without a seam. Run from the repository root: python3 tools/pictures/colour_strips.py
"""

import pathlib

OUT = pathlib.Path("resources/pictures")
TOP, BOTTOM = 52, 119  # the body slice covers rows 52 to 118

# The tan body, darker under the top edge and lighter toward the bottom edge.
BODY_STOPS = [(0.0, "#7d5436"), (0.12, "#a3724f"), (0.5, "#a87755"), (0.82, "#c29872"), (0.94, "#d0aa86"),
              (1.0, "#b2896a")]

# Band colours: plain ones are shaded from their base colour; gold and silver get their own streaks.
BANDS = {
    "PIC17": ("black", (13, 13, 13)),
    "PIC18": ("brown", (104, 57, 23)),
    "PIC19": ("red", (215, 36, 36)),
    "PIC20": ("orange", (254, 136, 10)),
    "PIC21": ("yellow", (222, 216, 56)),
    "PIC22": ("green", (24, 159, 49)),
    "PIC23": ("blue", (36, 73, 118)),
    "PIC24": ("violet", (163, 65, 191)),
    "PIC25": ("grey", (126, 117, 104)),
    "PIC26": ("white", (252, 238, 227)),
    "PIC27": ("gold", None),
    "PIC28": ("silver", None),
    "PIC30": ("light blue", (140, 174, 220)),
}
GOLD_STOPS = [(0.0, "#6f5f2c"), (0.1, "#9c8a48"), (0.22, "#c9b46e"), (0.32, "#b39f58"), (0.45, "#8f7c3e"),
              (0.55, "#b39f58"), (0.68, "#d8c886"), (0.8, "#a8944f"), (0.92, "#c2ad68"), (1.0, "#76652f")]
SILVER_STOPS = [(0.0, "#3f3832"), (0.12, "#584e45"), (0.24, "#a9a39c"), (0.34, "#6e655c"), (0.46, "#584e45"),
                (0.58, "#cfcac4"), (0.7, "#8a8279"), (0.82, "#584e45"), (0.92, "#b3ada6"), (1.0, "#453d36")]

# The band curves across the body like an arc: columns 7 to 16 at the edges, 1 to 11 at mid-height.
BAND_PATH = "M7,52 L17,52 Q5,85.5 17,119 L7,119 Q-5,85.5 7,52 Z"


def hex_of(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def scaled(rgb, factor):
    return tuple(c * factor for c in rgb)


def lighter(rgb, amount):
    return tuple(c + (255 - c) * amount for c in rgb)


def shaded_stops(rgb):
    return [(0.0, hex_of(scaled(rgb, 0.55))), (0.14, hex_of(scaled(rgb, 0.85))), (0.45, hex_of(rgb)),
            (0.78, hex_of(lighter(rgb, 0.18))), (0.93, hex_of(lighter(rgb, 0.08))), (1.0, hex_of(scaled(rgb, 0.7)))]


def gradient(name, stops, y1=TOP, y2=BOTTOM):
    rows = "\n".join(f'      <stop offset="{o:g}" stop-color="{c}"/>' for o, c in stops)
    return (f'    <linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" x2="0" y2="{y2}">\n'
            f"{rows}\n    </linearGradient>")


def svg(width, title, defs, body, background=True):
    white = f'  <rect x="0" y="0" width="{width}" height="182" fill="#ffffff"/>\n' if background else ""
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{width}" height="182" '
            f'viewBox="0 0 {width} 182">\n'
            f"  <title>{title}</title>\n"
            f"  <defs>\n{defs}\n  </defs>\n"
            f"{white}{body}</svg>\n")


def body_slice(width):
    return f'  <rect x="0" y="{TOP}" width="{width}" height="{BOTTOM - TOP}" fill="url(#body)"/>\n'


def strip(name, colour, rgb):
    stops = GOLD_STOPS if colour == "gold" else SILVER_STOPS if colour == "silver" else shaded_stops(rgb)
    defs = gradient("body", BODY_STOPS) + "\n" + gradient("band", stops)
    band = (f'  <path d="{BAND_PATH}" fill="url(#band)"/>\n'
            f'  <path d="{BAND_PATH}" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="0.6"/>\n')
    return svg(21, f"Band strip: {colour}", defs, body_slice(21) + band)


def left_end():
    """The left lead rising from the bottom-left corner into the bulbous end cap; the cap's neck meets
    the body slice at the right edge."""
    defs = "\n".join([
        gradient("body", BODY_STOPS),
        '    <linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="58" y1="0" x2="104" y2="0">\n'
        '      <stop offset="0" stop-color="#000000" stop-opacity="0.32"/>\n'
        '      <stop offset="1" stop-color="#000000" stop-opacity="0"/>\n'
        "    </linearGradient>",
        '    <radialGradient id="shine" gradientUnits="userSpaceOnUse" cx="86" cy="70" r="30">\n'
        '      <stop offset="0" stop-color="#ffffff" stop-opacity="0.38"/>\n'
        '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n'
        "    </radialGradient>",
    ])
    cap = "M127,52 C117,52 112,40 96,40 C72,40 58,58 58,85.5 C58,113 72,131 96,131 C112,131 117,119 127,119 Z"
    lead = "M7,182 L7,99 Q7,85.5 21,85.5 L70,85.5"
    body = (f'  <path d="{lead}" fill="none" stroke="#7c8a9c" stroke-width="6" stroke-linejoin="round"/>\n'
            f'  <path d="{lead}" fill="none" stroke="#b9c6d6" stroke-width="3.2" stroke-linejoin="round"/>\n'
            f'  <path d="{lead}" fill="none" stroke="#e4ebf3" stroke-width="1" stroke-linejoin="round" '
            f'transform="translate(-0.8,-0.8)"/>\n'
            f'  <path d="{cap}" fill="url(#body)"/>\n'
            f'  <path d="{cap}" fill="url(#rim)"/>\n'
            f'  <path d="{cap}" fill="url(#shine)"/>\n')
    return defs, body


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (colour, rgb) in BANDS.items():
        (OUT / f"{name}.svg").write_text(strip(name, colour, rgb))
    (OUT / "PIC29.svg").write_text(svg(21, "Band strip: no band (plain body)", gradient("body", BODY_STOPS),
                                       body_slice(21)))
    # The gap lies over the first two columns of the second strip, where that strip's band reaches at
    # mid-height: it leaves them clear, so the band keeps its curve.
    (OUT / "body_gap.svg").write_text(svg(17, "Plain body between the first and second band",
                                          gradient("body", BODY_STOPS), body_slice(15), background=False))
    defs, body = left_end()
    (OUT / "body_left.svg").write_text(svg(127, "Left end: lead and end cap", defs, body))
    mirrored = f'  <g transform="translate(127,0) scale(-1,1)">\n{body}  </g>\n'
    (OUT / "body_right.svg").write_text(svg(127, "Right end: end cap and lead, mirrored", defs, mirrored))


if __name__ == "__main__":
    main()
