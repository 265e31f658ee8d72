"""Review sheet for one strip: the PNG enlarged over a checkerboard, with the
cell grid and every frame number, written as SVG for rsvg-convert.

    python3 contact_sheet.py PICTURE.png CELL_W CELL_H OUT.svg"""

import base64
import struct
import sys


def png_size(data):
    # The IHDR chunk always follows the 8-byte signature.
    width, height = struct.unpack(">II", data[16:24])
    return width, height


def zoom_for(cell_w, width):
    """Small cells are enlarged so that 32 px sprites can be judged."""
    zoom = 4 if cell_w <= 32 else 2 if cell_w <= 64 else 1
    while zoom > 1 and width * zoom > 1600:
        zoom -= 1
    return zoom


def sheet(png_path, cell_w, cell_h):
    data = open(png_path, "rb").read()
    width, height = png_size(data)
    zoom = zoom_for(cell_w, width)
    w, h = width * zoom, height * zoom
    title = png_path.split("/")[-1]
    top = 24
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">' % (w, h + top),
           '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#9a9aa8"/><rect width="8" height="8" fill="#c8c8d2"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#c8c8d2"/></pattern></defs>',
           '<rect width="%d" height="%d" fill="#303040"/>' % (w, top),
           '<text x="6" y="17" font-family="DejaVu Sans" font-size="14" fill="#ffffff">%s  %dx%d  cell %dx%d  zoom %d</text>'
           % (title, width, height, cell_w, cell_h, zoom),
           '<g transform="translate(0,%d)">' % top,
           '<rect width="%d" height="%d" fill="url(#chk)"/>' % (w, h),
           '<image width="%d" height="%d" style="image-rendering:optimizeSpeed" xlink:href="data:image/png;base64,%s"/>'
           % (w, h, base64.b64encode(data).decode("ascii"))]
    cols, rows = width // cell_w, height // cell_h
    for r in range(rows):
        for c in range(cols):
            x, y = c * cell_w * zoom, r * cell_h * zoom
            out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#ff2080" stroke-width="1" opacity="0.6"/>'
                       % (x, y, cell_w * zoom, cell_h * zoom))
            if cols * rows > 1:
                out.append('<rect x="%d" y="%d" width="22" height="13" fill="#000000" opacity="0.6"/>' % (x + 1, y + 1))
                out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="11" fill="#ffff80">%d</text>'
                           % (x + 3, y + 11, r * cols + c))
    out.append("</g></svg>")
    return "\n".join(out)


if __name__ == "__main__":
    png, cw, ch, target = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    with open(target, "w") as f:
        f.write(sheet(png, cw, ch))
