"""The six houses and the other backdrops, drawn with the pen in sketch.py."""
