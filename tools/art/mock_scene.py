"""A made-up play screen (640 x 480) assembled from the rendered strips at the
offsets the game uses, to judge the pictures together at real size.

    python3 mock_scene.py GFX_DIR OUT.svg"""

import base64
import os
import sys

from svgkit import WALKER_COLOURS

# A small level: tile frame per cell (0 = hole).
MAP = [
    [14, 10, 10, 10, 15, 0, 14, 10, 15, 0],
    [13, 1, 3, 2, 11, 0, 13, 4, 11, 0],
    [13, 2, 1, 1, 1, 9, 1, 5, 11, 0],
    [13, 33, 1, 6, 11, 0, 13, 1, 11, 0],
    [17, 12, 12, 12, 16, 0, 17, 12, 16, 0],
]


class Scene:
    def __init__(self, gfx):
        self.gfx = gfx
        self.images = {}
        self.out = []

    def href(self, name):
        if name not in self.images:
            with open(os.path.join(self.gfx, name + ".png"), "rb") as f:
                data = f.read()
            width, height = int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
            self.images[name] = ("data:image/png;base64," + base64.b64encode(data).decode("ascii"), width, height)
        return self.images[name]

    def frame(self, name, cell_w, cell_h, index, x, y, tint=None, scale=1):
        """Draw one frame of a strip with its top-left corner at (x, y),
        multiplied by tint (r, g, b) as the game's colour setting does, and
        scaled from that corner."""
        uri, width, height = self.href(name)
        cols = width // cell_w
        sx, sy = (index % cols) * cell_w, (index // cols) * cell_h
        look = ""
        if tint:
            fid = "tint%d" % len(self.out)
            r, g, b = (c / 255.0 for c in tint)
            self.out.append('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                            'values="%.3f 0 0 0 0 0 %.3f 0 0 0 0 0 %.3f 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
            look = ' filter="url(#%s)"' % fid
        self.out.append('<svg x="%d" y="%d" width="%g" height="%g" viewBox="%d %d %d %d" overflow="hidden">'
                        '<image width="%d" height="%d" xlink:href="%s"%s/></svg>'
                        % (x, y, cell_w * scale, cell_h * scale, sx, sy, cell_w, cell_h, width, height, uri, look))

    def whole(self, name, x, y):
        uri, width, height = self.href(name)
        self.out.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="%s"/>' % (x, y, width, height, uri))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="640" height="480">%s</svg>'
                % "".join(self.out))


def cell(cx, cy):
    return 16 + cx * 64, 64 + cy * 64


def build(gfx):
    s = Scene(gfx)
    s.whole("world_0", -80, -60)
    for cy, row in enumerate(MAP):
        for cx, tile in enumerate(row):
            s.frame("back_1", 64, 64, tile, *cell(cx, cy))
    x, y = cell(1, 1)
    # a red spawner and a red base: rim and roof tinted, the colour's shape on top
    s.frame("commands", 64, 64, 5, x, y)
    s.frame("commands", 64, 64, 6, x, y, tint=WALKER_COLOURS[2])
    s.frame("enemy_all", 64, 64, 42, x, y)
    s.frame("generic", 32, 32, 6, x + 20, y + 20, scale=0.75)
    x, y = cell(7, 3)
    s.frame("commands", 64, 64, 12, x, y)
    s.frame("commands", 64, 64, 9, x, y, tint=WALKER_COLOURS[2])
    s.frame("generic", 32, 32, 6, x + 16, y + 10)
    s.frame("commands", 64, 64, 1, *cell(1, 2))
    x, y = cell(3, 3)
    s.frame("enemy_all", 64, 64, 31, x, y)
    x, y = cell(7, 1)
    s.frame("teleporter", 64, 64, 4, x, y)
    x, y = cell(3, 1)
    s.frame("commands", 64, 64, 10, x, y)
    s.frame("player_2", 32, 32, 40, x + 18, y + 10)
    x, y = cell(4, 2)
    s.frame("accelerator", 64, 64, 3, x, y)
    x, y = cell(6, 2)
    s.frame("bonus", 32, 32, 9, x + 16, y + 16)
    s.frame("bonus", 32, 32, 25, x + 16, y + 16)
    # walkers, each over its shadow, at cell + (14, 7)
    for (cx, cy, frame, sheet) in ((2, 2, 37, "player_1"), (3, 2, 21, "player_1"), (1, 3, 8, "player_1"), (5, 2, 4, "player_2"), (7, 2, 57, "player_1")):
        x, y = cell(cx, cy)
        s.frame("generic", 32, 32, 0, x + 14, y + 19)
        s.frame(sheet, 32, 32, frame, x + 14, y + 7)
    x, y = cell(2, 4)
    s.frame("enemy_all", 64, 64, 6, x, y - 64 + 64)
    for k in range(3):
        s.frame("other", 128, 64, 1 if k == 0 else 0, 640 - 128 * (k + 1), 0)
        s.frame("generic", 32, 32, 5 + k, 640 - 128 * (k + 1), 29)
    for j in range(3):
        s.frame("generic", 32, 32, 3, 20 * j, 0)
    s.whole("command_bar", 0, 400)
    for i, code in enumerate((1, 2, 3, 4, 5, 2, 1, 3)):
        s.out.append('<g transform="translate(%d,420) scale(0.5)">' % (10 + 48 * i))
        s.frame("comandi", 64, 64, code, 0, 0)
        if i == 2:
            s.frame("comandi", 64, 64, 6, 12, 0)
        s.out.append("</g>")
    for i in range(1, 3):
        s.frame("generic", 32, 32, 2, 510 + 18 * i, 417)
    s.frame("hand", 64, 64, 0, 420, 300)
    return s.text()


if __name__ == "__main__":
    with open(sys.argv[2], "w") as out:
        out.write(build(sys.argv[1]))
