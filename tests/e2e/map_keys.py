#!/usr/bin/env python3
"""Gives each character of argv[1] a key of its own on the X display.

xdotool types a character that the keyboard map lacks by lending it a spare
key for a moment; the program may read that key only after the loan has moved
on to the next character, and the character is lost. Keys mapped for good
before the program starts are read like any other key.

The map lives only as long as the server keeps its state: an X server that
resets when its last client leaves (Xvfb without -noreset) goes back to its
default map the moment this script disconnects, and every character is lent
a key again. So the caller starts the server with -noreset, and
"map_keys.py --check TEXT" run just before the program fails unless every
character still has its own key.
"""
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

check = sys.argv[1:2] == ["--check"]
text = sys.argv[2] if check else sys.argv[1]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
chars = sorted(set(text))
if check:
    missing = [ch for ch in chars if not x.XKeysymToKeycode(display, 0x01000000 + ord(ch))]
    x.XCloseDisplay(display)
    sys.exit("no key of its own for: " + "".join(missing) if missing else 0)
lo, hi = ctypes.c_int(), ctypes.c_int()
x.XDisplayKeycodes(display, ctypes.byref(lo), ctypes.byref(hi))
per = ctypes.c_int()
free = []
for code in range(lo.value, hi.value + 1):
    syms = x.XGetKeyboardMapping(display, code, 1, ctypes.byref(per))
    if all(syms[i] == 0 for i in range(per.value)):
        free.append(code)
# Keycode 8 stays free: it is the first one xdotool lends. Leave one more
# free key for its own loans.
free = [code for code in free if code != 8]
if len(chars) > len(free) - 1:
    sys.exit("not enough free keys")
for code, ch in zip(free, chars):
    keysym = 0x01000000 + ord(ch)
    pair = (ctypes.c_ulong * 2)(keysym, keysym)
    x.XChangeKeyboardMapping(display, code, 2, pair, 1)
x.XSync(display, 0)
x.XCloseDisplay(display)
