"""Plays a clip's notes through FluidSynth, sets its loudness and encodes it.

One module, because the build's cache knows a result by the source of the module that made it.
"""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy

from pipeline import AssetError

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SAMPLE_RATE = 44100
OGG_QUALITY = 4
SYNTH_SETTINGS = {
    "synth.sample-rate": SAMPLE_RATE,
    "synth.dynamic-sample-loading": 1,
    "synth.lock-memory": 0,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.55,
    "synth.reverb.damp": 0.4,
    "synth.reverb.level": 0.6,
    "audio.file.type": "raw",
    "audio.file.format": "float",
}

RING_SECONDS = 4
FADE_FRACTION = {"dance": 0.03, "effect": 0.5}
SILENCE = 1e-3
EFFECT_WINDOW_SECONDS = 0.1
# Leaves room for the encoder's overshoot.
HIGHEST_PEAK = 0.85
# Below hearing: what the synthesizer leaves there, a standing offset above all, only takes up
# headroom and thumps where a sound starts or stops.
HIGH_PASS_HERTZ = 20

TICKS_PER_SECOND = 2000
TICKS_PER_BEAT = TICKS_PER_SECOND // 2  # A file without a tempo plays two beats a second.
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
END_OF_TRACK = (0xFF, 0x2F, 0)
MIDI_MAX = 127
PAN_CENTRE = 64
REVERB_SEND = 48
DRUM_CHANNEL = 9
MELODIC_CHANNELS = [channel for channel in range(16) if channel != DRUM_CHANNEL]

# The two filters of ITU-R BS.1770's K-weighting, as (numerator, denominator) at 48 kHz.
K_WEIGHTING_RATE = 48000
K_WEIGHTING = (
    ((1.53512486, -2.69169619, 1.19839281), (1, -1.69065929, 0.73248077)),
    ((1, -2, 1), (1, -1.99004745, 0.99007225)),
)
LUFS_OFFSET = -0.691


def render_clip(clip):
    """The clip as an Ogg Vorbis file."""
    played = high_pass(synthesize(clip))
    samples = wrap_tail(played, clip) if clip.kind == "loop" else fade_out(played, clip)
    samples *= 10 ** ((clip.loudness - measure_loudness(samples, clip.kind)) / 20)
    if numpy.abs(samples).max() > HIGHEST_PEAK:
        raise AssetError(f"{clip.address}: clips at {clip.loudness} LUFS; soften its loudest part")
    return encode(samples)


def synthesize(clip):
    """Stereo samples that run on until the last notes have died away."""
    if not SOUND_FONT.exists():
        raise AssetError(f"{SOUND_FONT}: missing; install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        notes = Path(folder, "notes.mid")
        sound = Path(folder, "sound.raw")
        notes.write_bytes(midi_file(clip))
        settings = [f"-o{name}={value}" for name, value in SYNTH_SETTINGS.items()]
        run_tool(["fluidsynth", "-niq", *settings, "-F", sound, SOUND_FONT, notes])
        return numpy.fromfile(sound, numpy.float32).reshape(-1, 2)


def high_pass(samples):
    """A second-order Butterworth high-pass, applied in one go through the spectrum.

    The padding takes what rings on past the end, so that none of it comes round to the start.
    """
    size = 1 << (len(samples) + SAMPLE_RATE).bit_length()
    warped = numpy.tan(numpy.pi * HIGH_PASS_HERTZ / SAMPLE_RATE)
    damping = numpy.sqrt(2) * warped
    squared = warped**2
    numerator = numpy.array([1, -2, 1])
    denominator = numpy.array([1 + damping + squared, 2 * (squared - 1), 1 - damping + squared])
    delay = numpy.exp(-2j * numpy.pi * numpy.fft.rfftfreq(size))
    response = numpy.polyval(numerator[::-1], delay) / numpy.polyval(denominator[::-1], delay)
    spectrum = numpy.fft.rfft(samples, size, axis=0) * response[:, None]
    return numpy.fft.irfft(spectrum, size, axis=0)[: len(samples)].astype(samples.dtype)


def wrap_tail(samples, clip):
    """Lays what rings on past the end over the beginning, so that the loop has no seam."""
    loop, tail = numpy.split(samples, [round(clip.seconds * SAMPLE_RATE)])
    loop[: len(tail)] += tail
    return loop


def fade_out(samples, clip):
    """Starts with the first sound, so that a press is answered at once, and ends in silence."""
    level = numpy.abs(samples).max(axis=1)
    start = numpy.argmax(level > level.max() * SILENCE)
    kept = samples[start : start + round(clip.seconds * SAMPLE_RATE)]
    fade_length = round(len(kept) * FADE_FRACTION[clip.kind])
    kept[-fade_length:] *= numpy.linspace(1, 0, fade_length)[:, None] ** 2
    return kept


def measure_loudness(samples, kind):
    """In LUFS: of the whole of a piece of music, or of an effect's loudest moment."""
    size = 1 << len(samples).bit_length()
    delay = numpy.exp(-2j * numpy.pi * numpy.fft.rfftfreq(size, K_WEIGHTING_RATE / SAMPLE_RATE))
    spectrum = numpy.fft.rfft(samples.T, size)
    for numerator, denominator in K_WEIGHTING:
        spectrum *= numpy.polyval(numerator[::-1], delay) / numpy.polyval(denominator[::-1], delay)
    energy = (numpy.fft.irfft(spectrum) ** 2).sum(axis=0).cumsum()
    window = round(EFFECT_WINDOW_SECONDS * SAMPLE_RATE) if kind == "effect" else len(samples)
    power = (energy[window:] - energy[:-window]).max() / window
    return LUFS_OFFSET + 10 * numpy.log10(power)


def encode(samples):
    pcm = numpy.round(samples * numpy.iinfo(numpy.int16).max).astype("<i2").tobytes()
    # A fixed serial number makes the same score give the same bytes.
    options = ["--quiet", "--raw", f"--raw-rate={SAMPLE_RATE}", f"--quality={OGG_QUALITY}"]
    return run_tool(["oggenc", *options, "--serial=1", "-"], pcm)


def run_tool(command, data=b""):
    try:
        return subprocess.run(command, input=data, capture_output=True, check=True).stdout
    except OSError as error:
        raise AssetError(f"{command[0]}: {error}") from error
    except subprocess.CalledProcessError as error:
        raise AssetError(f"{command[0]}: {error.stderr.decode(errors='replace')}") from error


def midi_file(clip):
    track = bytearray()
    last_tick = 0
    for seconds, message in sorted(midi_events(clip), key=lambda event: event[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track += variable_length(tick - last_tick) + bytes(message)
        last_tick = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def midi_events(clip):
    """(seconds, message) for the whole clip."""
    melodic = dict.fromkeys(note.instrument for note in clip.notes if not note.instrument.drum)
    if len(melodic) > len(MELODIC_CHANNELS):
        raise AssetError(f"{clip.address}: more than {len(MELODIC_CHANNELS)} instruments")
    channels = dict(zip(melodic, MELODIC_CHANNELS))
    for instrument, channel in channels.items():
        yield 0, (PROGRAM | channel, instrument.program)
        yield 0, (CONTROL | channel, VOLUME, instrument.volume)
        yield 0, (CONTROL | channel, PAN, PAN_CENTRE + round(instrument.pan * (PAN_CENTRE - 1)))
        yield 0, (CONTROL | channel, REVERB, REVERB_SEND)
    yield 0, (CONTROL | DRUM_CHANNEL, VOLUME, MIDI_MAX)
    for note in clip.notes:
        channel = channels.get(note.instrument, DRUM_CHANNEL)
        # Drums share one channel, so each one's volume has to go into its strokes.
        full_velocity = note.instrument.volume if note.instrument.drum else MIDI_MAX
        yield note.start, (NOTE_ON | channel, note.pitch, round(note.force * full_velocity))
        yield note.end, (NOTE_OFF | channel, note.pitch, 0)
    yield clip.seconds + RING_SECONDS, END_OF_TRACK


def variable_length(number):
    """Seven bits to a byte, the highest first; all bytes but the last have their top bit set."""
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)
