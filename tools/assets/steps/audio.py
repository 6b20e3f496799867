"""Makes the music and the sound effects from assets/scores/."""

from pipeline.sources import files_under
from sound.render import render_clip
from sound.score import Band


def run(build):
    folder = build.sources / "scores"
    band = Band(folder)
    clips = [clip for path in files_under(folder, "song*.ini") for clip in band.read_song(path)]
    clips += band.read_effects(folder / "effects.ini")
    for clip, ogg in zip(clips, build.cached(render_clip, clips)):
        build.write(f"{clip.address}.ogg", ogg)
