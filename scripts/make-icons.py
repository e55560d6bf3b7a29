#!/usr/bin/env python3
"""Makes the command images of data/res from the Tango icon theme (public domain).

Needs the Debian packages tango-icon-theme and librsvg2-bin, only when the images are made
again; the program reads the finished files. Every file is written at its own size and at
twice that size ("name@2x.ext"); a 32-pixel single image also gets a 16-pixel companion
("name_16.ext", with its "@2x"). Run from the project root: scripts/make-icons.py
"""
import os
import struct
import subprocess
import sys
import zlib

TANGO = '/usr/share/icons/Tango'
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'res')

# ---- images: (width, height, bytearray RGBA) ------------------------------------------------


def blank(w, h):
    return (w, h, bytearray(w * h * 4))


def decode_png(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour != 6 or interlace:
                raise ValueError('only 8-bit RGBA, not interlaced')
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    out = bytearray(w * h * 4)
    stride = w * 4
    prev = bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return (w, h, out)


def encode_png(img):
    w, h, px = img
    raw = b''.join(b'\x00' + bytes(px[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def encode_bmp(img):
    """A 32-bit BMP with an alpha channel (BITMAPV4HEADER with bit fields), bottom-up."""
    w, h, px = img
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b, a = px[(y * w + x) * 4:(y * w + x) * 4 + 4]
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    pixels = b''.join(rows)
    header = struct.pack('<IiiHHIIiiII', 108, w, h, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    header += struct.pack('<IIII', 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header += b'BGRs' + bytes(36) + struct.pack('<III', 0, 0, 0)
    offset = 14 + len(header)
    return b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset) + header + pixels


def over(dst, src, ox, oy):
    dw, dh, d = dst
    sw, sh, s = src
    for y in range(sh):
        for x in range(sw):
            tx, ty = ox + x, oy + y
            if not (0 <= tx < dw and 0 <= ty < dh):
                continue
            si, di = (y * sw + x) * 4, (ty * dw + tx) * 4
            sa = s[si + 3] / 255.0
            if sa == 0:
                continue
            da = d[di + 3] / 255.0
            oa = sa + da * (1 - sa)
            for k in range(3):
                d[di + k] = round((s[si + k] * sa + d[di + k] * da * (1 - sa)) / oa)
            d[di + 3] = round(oa * 255)


# ---- sources ---------------------------------------------------------------------------------


def tango_file(name, size):
    for cat in sorted(os.listdir(os.path.join(TANGO, 'scalable'))):
        if size:
            p = os.path.join(TANGO, f'{size}x{size}', cat, name + '.png')
        else:
            p = os.path.join(TANGO, 'scalable', cat, name + '.svg')
        if os.path.exists(p):
            return p
    return None


def render_svg(svg, size):
    out = subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size)], input=svg, capture_output=True, check=True)
    return decode_png(out.stdout)


def tango(name, size):
    """The theme's own drawing at that size, or its scalable drawing rendered at it."""
    p = tango_file(name, size) if size in (16, 22, 24, 32) else None
    if p:
        return decode_png(open(p, 'rb').read())
    p = tango_file(name, None)
    if not p:
        raise SystemExit(f'no Tango icon {name}')
    return render_svg(open(p, 'rb').read(), size)


def own(svg_body, size, view=32):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{view}" height="{view}" viewBox="0 0 {view} {view}">'
           f'{svg_body}</svg>')
    return render_svg(svg.encode(), size)


# ---- kinds of picture ------------------------------------------------------------------------


class T:
    """An icon of the theme."""

    def __init__(self, name):
        self.name = name

    def render(self, size):
        return tango(self.name, size)

    def source(self):
        return self.name


class Emblem:
    """An icon of the theme with a smaller one in its lower right corner."""

    def __init__(self, base, emblem):
        self.base, self.emblem = base, emblem

    def render(self, size):
        img = tango(self.base, size)
        e = max(9, round(size * 0.56))
        over(img, tango(self.emblem, e), size - e, size - e)
        return img

    def source(self):
        return f'{self.base} with {self.emblem}'


class Badge:
    """An icon of the theme with a coloured label of one or two letters in its lower right corner."""

    def __init__(self, base, text, colour):
        self.base, self.text, self.colour = base, text, colour

    def render(self, size):
        img = tango(self.base, size)
        b = 18 if size >= 32 else 10
        scale = size / 32 if size > 32 else 1
        bw = round((b + (6 if len(self.text) > 1 else 0)) * scale)
        bh = round(b * scale)
        font = round((13 if size >= 32 else 9) * scale * (0.8 if len(self.text) > 1 else 1))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{bw}" height="{bh}">'
               f'<rect x="0.5" y="0.5" width="{bw - 1}" height="{bh - 1}" rx="{bh / 5}" fill="{self.colour}" '
               f'stroke="#ffffff" stroke-width="1"/>'
               f'<text x="{bw / 2}" y="{bh / 2}" dy="0.36em" text-anchor="middle" font-family="DejaVu Sans" '
               f'font-weight="bold" font-size="{font}" fill="#ffffff">{self.text}</text></svg>')
        out = subprocess.run(['rsvg-convert'], input=svg.encode(), capture_output=True, check=True)
        over(img, decode_png(out.stdout), size - bw, size - bh)
        return img

    def source(self):
        return f'{self.base} with the label "{self.text}"'


class Own:
    """The project's own drawing, in the theme's colours, on a 32 by 32 grid."""

    def __init__(self, what, body):
        self.what, self.body = what, body

    def render(self, size):
        body = self.body(size) if callable(self.body) else self.body
        return own(body, size)

    def source(self):
        return f'own drawing ({self.what})'


# Tango's palette
BLUE, DARK_BLUE, SKY = '#3465a4', '#204a87', '#729fcf'
INK, GREY, LIGHT = '#2e3436', '#555753', '#eeeeec'


def glyph(text, colour=BLUE, x=16, y=25, size=24, weight='bold', extra=''):
    return (f'<text x="{x}" y="{y}" text-anchor="middle" font-family="DejaVu Sans" font-weight="{weight}" '
            f'font-size="{size}" fill="{colour}" stroke="{DARK_BLUE if colour == BLUE else "none"}" '
            f'stroke-width="0.8">{text}</text>{extra}')


def window(x, y, w, h, pixel):
    """A window frame with a title bar; pixel is one device pixel in grid units."""
    half = pixel / 2
    bar = 5
    return (f'<rect x="{x + half}" y="{y + half}" width="{w - pixel}" height="{h - pixel}" fill="#ffffff" '
            f'stroke="{GREY}" stroke-width="{pixel}"/>'
            f'<rect x="{x + pixel}" y="{y + pixel}" width="{w - 2 * pixel}" height="{bar}" fill="{SKY}"/>')


def tile_horizontally(size):
    p = 32 / size
    return window(3, 2, 26, 14, p) + window(3, 17, 26, 14, p)


def tile_vertically(size):
    p = 32 / size
    return window(1, 3, 15, 26, p) + window(16, 3, 15, 26, p)


def cascade(size):
    p = 32 / size
    return window(1, 1, 20, 16, p) + window(6, 8, 20, 16, p) + window(11, 15, 20, 16, p)


def lines(x0, x1, ys, colour=GREY, width=2):
    return ''.join(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{width}" fill="{colour}"/>' for y in ys)


def text_lines(mode):
    """Lines of text aligned left, centred, right or justified; on a 2-unit grid, so crisp at 16 and 32."""
    out = ''
    for i, y in enumerate((4, 10, 16, 22, 28)):
        w = 28 if i % 2 == 0 or mode == 'justify' else 16
        x = {'left': 2, 'center': (32 - w) // 2, 'right': 30 - w, 'justify': 2}[mode]
        out += f'<rect x="{x}" y="{y}" width="{w}" height="2" fill="{INK}"/>'
    return out


def indent(more):
    arrow = 'M2 10 L10 16 L2 22 Z' if more else 'M10 10 L2 16 L10 22 Z'
    return (lines(2, 30, (4, 28), INK) + lines(14, 30, (10, 16, 22), INK)
            + f'<path d="{arrow}" fill="{BLUE}" stroke="{DARK_BLUE}" stroke-width="1"/>')


BOLD = glyph('B', colour=INK, y=27, size=28)
ITALIC = ('<text x="16" y="27" text-anchor="middle" font-family="DejaVu Serif" font-style="italic" '
          f'font-weight="bold" font-size="30" fill="{INK}" stroke="{INK}" stroke-width="1.2">I</text>')
UNDERLINE = glyph('U', colour=INK, y=24, size=24) + f'<rect x="6" y="28" width="20" height="2" fill="{BLUE}"/>'
STRIKE = glyph('ab', colour=INK, y=24, size=20) + f'<rect x="2" y="16" width="28" height="2" fill="#cc0000"/>'

CAR = ('<g transform="translate(-1.6,-5) scale(1.1)">'
       f'<path d="M3 20 L6 13 Q7 11 9 11 L23 11 Q25 11 26 13 L29 20 L29 25 L3 25 Z" fill="{BLUE}" '
       f'stroke="{DARK_BLUE}" stroke-width="1"/>'
       f'<path d="M8 19 L10 14 L22 14 L24 19 Z" fill="{SKY}" stroke="{DARK_BLUE}" stroke-width="0.8"/>'
       f'<circle cx="9" cy="25" r="3.5" fill="{INK}"/><circle cx="23" cy="25" r="3.5" fill="{INK}"/>'
       f'<circle cx="9" cy="25" r="1.4" fill="{LIGHT}"/><circle cx="23" cy="25" r="1.4" fill="{LIGHT}"/>'
       f'<rect x="4" y="20" width="3" height="2" fill="#fce94f"/><rect x="25" y="20" width="3" height="2" fill="#fce94f"/></g>')

# ---- what each file holds ------------------------------------------------------------------

DOC = 'x-office-document'
MOTOR = [('S', '#3465a4'), ('F', '#4e9a06'), ('R', '#75507b'), ('T', '#a40000'), ('I', '#ce5c00'), ('V', '#8f5902')]


def survey(letter, colour):
    return Badge(DOC, letter, colour)


FILES = {
    # file: (pixel size of one image, [pictures in strip order])
    'shiny-gear.png': (32, [T('applications-system')]),
    'GroupClipboard.bmp': (16, [T('edit-paste'), T('edit-cut'), T('edit-copy')]),
    'group.PNG': (16, [T('document-new'), T('document-open'), T('document-save'), T('edit-cut'), T('edit-copy'),
                       T('edit-paste'), T('edit-redo'), T('edit-undo'), T('document-print'),
                       T('dialog-information')]),
    'close1.png': (32, [Emblem(DOC, 'process-stop')]),
    'spell.png': (32, [Badge('text-x-generic', '\u2713', '#4e9a06')]),
    'GroupFind.bmp': (16, [T('edit-find'), T('edit-find-replace'), T('go-jump'), T('edit-select-all')]),
    'GroupFont.bmp': (16, [
        Own('larger font', glyph('A', x=12, size=24) + glyph('+', colour=INK, x=26, y=14, size=16)),
        Own('smaller font', glyph('A', x=12, size=20) + glyph('\u2212', colour=INK, x=26, y=14, size=16)),
        T('edit-clear'), Own('bold', BOLD), Own('italic', ITALIC), Own('underline', UNDERLINE),
        Own('struck through', STRIKE),
        Own('subscript', glyph('x', colour=INK, x=12, y=22, size=22) + glyph('2', x=25, y=30, size=14)),
        Own('superscript', glyph('x', colour=INK, x=12, y=28, size=22) + glyph('2', x=25, y=14, size=14)),
        Own('change case', glyph('A', x=10, size=22) + glyph('a', colour=INK, x=24, size=18)),
        Own('highlight', '<rect x="1" y="18" width="30" height="12" fill="#fce94f" stroke="#c4a000"/>'
            + glyph('ab', colour=INK, y=24, size=18)),
        Own('font colour', glyph('A', colour=INK, size=28, y=28)),
    ]),
    'insurance companymaster.png': (32, [T('x-office-address-book')]),
    'PLACEOFSURVEY.png': (32, [T('go-home')]),
    'POLICYHEADING.png': (32, [T('application-certificate')]),
    'SPOTDAMAGE.png': (32, [Emblem('text-x-generic', 'dialog-warning')]),
    'MACLEL.png': (32, [Emblem(DOC, 'applications-system')]),
    'fontoption.png': (32, [T('preferences-desktop-font')]),
    'setting.png': (32, [T('preferences-system')]),
    'dataconversion.png': (32, [T('view-refresh')]),
    'REMARK.png': (32, [T('accessories-text-editor')]),
    'assessment.png': (32, [T('x-office-spreadsheet')]),
    'assessmentremar.png': (32, [T('internet-group-chat')]),
    'makemodel.png': (32, [Own('car', CAR)]),
    'About.png': (32, [T('dialog-information')]),
    'helpcontents.png': (32, [T('help-browser')]),
    'onlinehelp.png': (32, [T('internet-web-browser')]),
    'importestimate.png': (32, [Emblem(DOC, 'go-down')]),
    'exportreport.png': (32, [Emblem(DOC, 'go-up')]),
    'allign1.png': (16, [Own('left', text_lines('left')), Own('centred', text_lines('center')),
                          Own('right', text_lines('right'))]),
    'undo1.png': (32, [T('edit-undo')]),
    'redu.png': (32, [T('edit-redo')]),
    'motorsurveywithlens.png': (32, [Emblem(DOC, 'system-search')]),
    'indent.png': (16, [Own('indent', indent(True)), Own('outdent', indent(False))]),
    'cargo.png': (32, [survey('C', '#06989a')]),
    'MarineHull.png': (32, [survey('H', '#204a87')]),
    'letterpad.png': (32, [T('mail-message-new')]),
    'spot.png': (32, [survey(*MOTOR[0])]),
    'final.png': (32, [survey(*MOTOR[1])]),
    'reinspection.png': (32, [survey(*MOTOR[2])]),
    'theftopinion.png': (32, [survey(*MOTOR[3])]),
    'investigation.png': (32, [survey(*MOTOR[4])]),
    'valuation motor.png': (32, [survey(*MOTOR[5])]),
    'engineering.png': (32, [survey('E', '#555753')]),
    'miscellaneous.png': (32, [survey('M', '#204a87')]),
    'fire.png': (32, [survey('F', '#cc0000')]),
    'Machivalu.png': (32, [survey('MV', '#8f5902')]),
    'report header.png': (32, [T('x-office-document-template')]),
    'reportsubmission.png': (32, [T('mail-forward')]),
    'reminder.png': (32, [T('appointment-new')]),
    'datesetting1.png': (32, [T('x-office-calendar')]),
    'receiptform.png': (32, [Badge('text-x-generic', '\u20b9', '#4e9a06')]),
    'databasebackup.png': (32, [Emblem('drive-harddisk', 'go-down')]),
    'outstandingbill.png': (32, [Badge('x-office-spreadsheet', '\u20b9', '#a40000')]),
    'survey register.png': (32, [T('system-file-manager')]),
    'saveas.png': (16, [T('document-save-as')]),
    'printpreview.png': (16, [T('document-print-preview')]),
    'printsetup.png': (16, [T('printer')]),
    'exit.png': (16, [T('system-log-out')]),
    'tilehorizontally.png': (32, [Own('windows one above the other', tile_horizontally)]),
    'tilevertically.png': (32, [Own('windows side by side', tile_vertically)]),
    'cascade.png': (32, [Own('overlapping windows', cascade)]),
    'recentreports.png': (32, [Emblem(DOC, 'appointment')]),
    'contexthelp.png': (32, [Emblem('help-browser', 'system-search')]),
    # the letterhead editor
    'repo9.png': (32, [T('document-save')]),
    'GroupIcons.bmp': (16, [T('edit-paste'), T('preferences-desktop-font'), Own('justified', text_lines('justify')),
                            T('document-properties')]),
    'GroupParagraph.bmp': (16, [
        Own('bullets', ''.join(f'<circle cx="5" cy="{y + 1}" r="3" fill="{BLUE}"/>' for y in (6, 15, 24))
            + lines(11, 30, (6, 15, 24))),
        Own('numbering', glyph('1', x=5, y=12, size=11) + glyph('2', x=5, y=21, size=11)
            + glyph('3', x=5, y=30, size=11) + lines(12, 30, (7, 16, 25))),
        Own('levels', lines(2, 30, (5,), BLUE) + lines(9, 30, (13, 21)) + lines(2, 30, (29,), BLUE)),
        Own('outdent', indent(False)), Own('indent', indent(True)),
        Own('sort', glyph('A', x=10, y=14, size=13) + glyph('Z', x=10, y=30, size=13)
            + f'<path d="M22 3 V27 M17 22 L22 29 L27 22" stroke="{INK}" stroke-width="2.5" fill="none"/>'),
        Own('paragraph mark', glyph('\u00b6', colour=INK, size=28, y=28)),
        Own('left', text_lines('left')), Own('centred', text_lines('center')), Own('right', text_lines('right')),
        Own('justified', text_lines('justify')),
        Own('line spacing', lines(13, 30, (5, 12, 19, 26))
            + f'<path d="M6 3 V29 M2 7 L6 2 L10 7 M2 25 L6 30 L10 25" stroke="{BLUE}" stroke-width="2" fill="none"/>'),
        Own('shading', f'<path d="M4 26 L16 4 L28 26 Z" fill="{SKY}" stroke="{DARK_BLUE}"/>'
            + '<rect x="2" y="27" width="28" height="4" fill="#fce94f"/>'),
        Own('borders', f'<rect x="3.5" y="3.5" width="25" height="25" fill="none" stroke="{INK}" stroke-width="2"/>'
            + f'<path d="M16 6 V26 M6 16 H26" stroke="{GREY}" stroke-dasharray="2 2"/>'),
    ]),
}


def strip(pictures, size):
    img = blank(size * len(pictures), size)
    for i, p in enumerate(pictures):
        over(img, p.render(size), i * size, 0)
    return img


def write(name, img):
    data = encode_bmp(img) if name.lower().endswith('.bmp') else encode_png(img)
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(data)


def variant(name, suffix):
    base, ext = os.path.splitext(name)
    return base + suffix + ext


def main():
    only = set(sys.argv[1:])
    for name, (size, pictures) in FILES.items():
        if only and name not in only:
            continue
        write(name, strip(pictures, size))
        write(variant(name, '@2x'), strip(pictures, size * 2))
        if size == 32 and len(pictures) == 1:
            write(variant(name, '_16'), strip(pictures, 16))
            write(variant(name, '_16@2x'), strip(pictures, 32))
    with open(os.path.join(OUT, 'SOURCES.md'), 'w') as f:
        f.write(SOURCES_HEAD)
        for name, (size, pictures) in FILES.items():
            f.write(f'| {name} | {size} | ' + '; '.join(p.source() for p in pictures) + ' |\n')


SOURCES_HEAD = """# Command images

Every image here comes from the Tango icon theme (Debian package `tango-icon-theme`, version
0.8.90; its authors released the artwork into the public domain), or is the project's own
drawing in Tango's colours (also public domain). `scripts/make-icons.py` makes them: the theme's
own 16, 22, 24 and 32 pixel drawings where they exist, its scalable drawings rendered with
`rsvg-convert` for the other sizes. The survey kinds are Tango's document with a coloured label;
a picture "with" another has the second, smaller, in its lower right corner.

Each file has its image size below and a twice-as-large copy `name@2x.ext` for screens of
double density; a 32-pixel single image also has a 16-pixel companion `name_16.ext` (with its
`@2x`). Strips hold their images side by side in the order of the ids they are registered
for. The `.bmp` strips are 32-bit with an alpha channel. `Letter.ico` and `Warning.ico` are
kept as they were.

The print-preview images `pri.png`, `pri1.png`, `pri3.png`, `first.png`, `prev.png`, `next.png`,
`last.png` and `Copy (2) of Symbol-Refresh_32x32-32.gif` (PNG data under the name the preview
registers) are copied from the Adwaita icon theme of Debian's `adwaita-icon-theme` (its symbolic
document-print, printer, x-office-document, go-first, go-previous, go-next, go-last and
view-refresh at 16, 32 and 64 pixels; licensed CC BY-SA 3.0 or LGPL 3 by the GNOME Project);
the script does not make them.

| file | pixels | picture (Tango names, in strip order) |
|---|---|---|
"""

if __name__ == '__main__':
    main()
