"""Turns the scores of assets/scores/ into Ogg clips."""
