"""Encodes pictures as an Ogg Theora file, with the libraries that the game decodes it with."""

import ctypes
from ctypes import POINTER, byref, c_int, c_int64, c_long, c_uint32, c_void_p

import numpy

BLOCK = 16  # A frame's sides are multiples of this.
QUALITY = 48  # Of 63.
KEYFRAME_SHIFT = 6
STREAM_SERIAL = 1
OPAQUE_BYTES = 1024  # More than any structure that only the libraries look into.


class Info(ctypes.Structure):
    _fields_ = [
        ("version", ctypes.c_ubyte * 3),
        ("frame_size", c_uint32 * 2),
        ("picture_size", c_uint32 * 2),
        ("picture_offset", c_uint32 * 2),
        ("frame_rate", c_uint32 * 2),
        ("aspect", c_uint32 * 2),
        ("colour_space", c_int),
        ("pixel_format", c_int),
        ("bit_rate", c_int),
        ("quality", c_int),
        ("keyframe_shift", c_int),
    ]


class Plane(ctypes.Structure):
    _fields_ = [("width", c_int), ("height", c_int), ("stride", c_int), ("data", c_void_p)]


class Page(ctypes.Structure):
    _fields_ = [
        ("header", c_void_p),
        ("header_length", c_long),
        ("body", c_void_p),
        ("body_length", c_long),
    ]


def encode(images, frames_per_second):
    """The file's bytes. The images are all of one size, whose sides are multiples of BLOCK."""
    # The encoder's library uses the decoder's, but does not load it.
    common = ctypes.CDLL("libtheoradec.so.1", ctypes.RTLD_GLOBAL)
    codec = ctypes.CDLL("libtheoraenc.so.1")
    codec.th_encode_alloc.restype = POINTER(c_int64)
    info = Info()
    common.th_info_init(byref(info))
    info.frame_size = info.picture_size = images[0].size
    info.frame_rate = (frames_per_second, 1)
    info.aspect = (1, 1)
    info.quality = QUALITY
    info.keyframe_shift = KEYFRAME_SHIFT
    encoder = codec.th_encode_alloc(byref(info))
    if not encoder:
        raise ValueError(f"a video cannot be {images[0].size}: sides are multiples of {BLOCK}")

    stream = _Stream()
    packet = _opaque()
    comment = _opaque()
    while codec.th_encode_flushheader(encoder, comment, packet) > 0:
        stream.add(packet)
    for number, image in enumerate(images, 1):
        pixels = _to_ycbcr(image)
        planes = [Plane(*each.shape[::-1], each.shape[1], each.ctypes.data) for each in pixels]
        codec.th_encode_ycbcr_in(encoder, (Plane * 3)(*planes))
        while codec.th_encode_packetout(encoder, number == len(images), packet) > 0:
            stream.add(packet)
    codec.th_encode_free(encoder)
    return stream.finish()


class _Stream:
    """An Ogg stream in which each packet has pages of its own."""

    def __init__(self):
        self._ogg = ctypes.CDLL("libogg.so.0")
        self._state = _opaque()
        self._bytes = bytearray()
        self._ogg.ogg_stream_init(self._state, STREAM_SERIAL)

    def add(self, packet):
        self._ogg.ogg_stream_packetin(self._state, packet)
        page = Page()
        while self._ogg.ogg_stream_flush(self._state, byref(page)):
            self._bytes += ctypes.string_at(page.header, page.header_length)
            self._bytes += ctypes.string_at(page.body, page.body_length)

    def finish(self):
        self._ogg.ogg_stream_clear(self._state)
        return bytes(self._bytes)


def _opaque():
    return (c_int64 * (OPAQUE_BYTES // 8))()


def _to_ycbcr(image):
    """Three planes in video's narrow range, those of colour at half the size."""
    luma, blue, red = image.convert("RGB").convert("YCbCr").split()
    return [_narrow(luma, 219), _narrow(blue.reduce(2), 224), _narrow(red.reduce(2), 224)]


def _narrow(channel, steps):
    return (numpy.asarray(channel) * (steps / 255) + 16.5).astype(numpy.uint8)
