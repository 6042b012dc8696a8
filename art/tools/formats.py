"""Writers of Windows' bitmap, icon and palette files."""

import struct

from palette import BLACK, WHITE


def _bottom_up(rows):
    return b"".join(row + bytes(-len(row) % 4) for row in reversed(rows))


def _rows(pixels, width):
    return [pixels[start:start + width] for start in range(0, len(pixels), width)]


def _colour_bits(image, palette, outside):
    return _bottom_up(_rows(palette.indices(image, outside), image.width))


def _mask_bits(image):
    """One bit a pixel: 0 on the shape, 1 outside it."""
    def pack(row):
        bits = "".join("0" if covered else "1" for covered in row) + "1" * (-len(row) % 8)
        return int(bits, 2).to_bytes(len(bits) // 8, "big")
    return _bottom_up([pack(row) for row in _rows(image.covered, image.width)])


def _header(width, height, depth, colours, bits):
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, len(bits), 0, 0, len(colours), 0)
    return info + b"".join(bytes((blue, green, red, 0)) for red, green, blue in colours)


def _bitmap_file(image, depth, colours, bits):
    header = _header(image.width, image.height, depth, colours, bits)
    offset = 14 + len(header)
    return struct.pack("<2sIII", b"BM", offset + len(bits), 0, offset) + header + bits


def bitmap(image, palette):
    """An 8-bit BMP, white outside the image's shape."""
    return _bitmap_file(image, 8, palette.entries, _colour_bits(image, palette, WHITE))


def mask(image):
    """A 1-bit BMP, black on the image's shape."""
    return _bitmap_file(image, 1, [BLACK, WHITE], _mask_bits(image))


def icon(images, palette):
    directory, bodies = struct.pack("<HHH", 0, 1, len(images)), b""
    for image in images:
        bits = _colour_bits(image, palette, BLACK) + _mask_bits(image)
        body = _header(image.width, 2 * image.height, 8, palette.entries, bits) + bits
        offset = 6 + 16 * len(images) + len(bodies)
        directory += struct.pack("<BBBBHHII", image.width, image.height, 0, 0, 1, 8, len(body), offset)
        bodies += body
    return directory + bodies


def riff_palette(palette):
    data = struct.pack("<HH", 0x0300, len(palette.entries))
    data += b"".join(bytes((*colour, 0)) for colour in palette.entries)
    return struct.pack("<4sI4s4sI", b"RIFF", 12 + len(data), b"PAL ", b"data", len(data)) + data
