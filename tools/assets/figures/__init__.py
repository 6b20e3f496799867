"""Composes the game's characters from the layers and tables in assets/characters/."""
