#!/usr/bin/env python3
"""levelc: compiles a readable level source (content/levels/README.md) into
the game's level file maps/N.map, and its solution into a script for the
game's --script option.  It also plays the solution in a small grid model of
the walker rules and refuses a level whose solution does not win there.

    levelc.py SOURCE.level [--maps DIR] [--solutions DIR] [--check] [-v]
    levelc.py --world DIR --levels COUNT

Every error names the source file and line: "file:line: what is wrong".
Python 3 standard library only; the code is the levelc package beside this
file.
"""

import sys

# Python puts this file's folder first on the import path, so the package
# beside it is found (a folder package wins over this same-named module).
from levelc.compiler import main

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
