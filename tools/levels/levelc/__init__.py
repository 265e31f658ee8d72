"""levelc: compiles readable level sources into the game's level files and
solution scripts.  The command line is tools/levels/levelc.py."""
