#!/usr/bin/env python3
"""Prints where one colour runs down one pixel column of an X window.

Usage: colour_runs.py WINDOW X RRGGBB

WINDOW is a window id as xdotool gives it, X a column of the window's own
area, RRGGBB the colour. Each run of that colour, from the top of the window
down, is printed as "first last" (rows of the window, counted from 0).

The program's windows place their controls in twips below a menu bar whose
height follows the font; a control of a known colour found on the screen
tells where it really is, whatever the menu bar takes.
"""
import ctypes
import sys


class XWindowAttributes(ctypes.Structure):
    # Only the first fields are read; the rest of the structure is room.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_char * 256)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


ZPixmap = 2
AllPlanes = 0xFFFFFFFF

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
x.XGetImage.restype = ctypes.POINTER(XImage)
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

if len(sys.argv) != 4:
    sys.exit(__doc__)
window, column, colour = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3], 16)
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
attrs = XWindowAttributes()
if not x.XGetWindowAttributes(display, window, ctypes.byref(attrs)) or not 0 <= column < attrs.width:
    sys.exit("no such window or column")
image = x.XGetImage(display, window, column, 0, 1, attrs.height, AllPlanes, ZPixmap)
if not image:
    sys.exit("the window could not be read")
img = image.contents
if img.bits_per_pixel != 32 or img.depth < 24:
    sys.exit("only a 24-bit display is read")
start = None
for y in range(img.height):
    offset = y * img.bytes_per_line
    b = img.data[offset:offset + 4]
    pixel = (b[2] << 16 | b[1] << 8 | b[0]) if img.byte_order == 0 else (b[1] << 16 | b[2] << 8 | b[3])
    if pixel == colour and start is None:
        start = y
    elif pixel != colour and start is not None:
        print(start, y - 1)
        start = None
if start is not None:
    print(start, img.height - 1)
x.XCloseDisplay(display)
