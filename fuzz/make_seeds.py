#!/usr/bin/env python3
"""Writes the seed corpora of the pack, DIB, RIFF, tune, settings, script, replay, answers
and command-line fuzz targets (fuzz/corpus/...).

The seeds are small, valid examples of each layout the readers know, built here
independently of the game's writer: every DIB header, bit depth and compression, wave
chunk orders, and a pack touching every value tag. Run it again after changing it and
commit the seeds.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def save(kind, name, data):
    d = os.path.join(HERE, "corpus", kind)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def info_header(w, h, bits, comp, size_image, clr_used=0):
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, comp, size_image, 0, 0, clr_used, 0)


def rows(w, h, bits, pix):
    """pix(x, y) -> value for bottom-up rows padded to 4 bytes."""
    out = b""
    stride = ((w * bits + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            v = pix(x, y)
            if bits == 1:
                row[x >> 3] |= (v & 1) << (7 - (x & 7))
            elif bits == 4:
                row[x >> 1] |= (v & 15) << (0 if x & 1 else 4)
            elif bits == 8:
                row[x] = v
            elif bits == 16:
                row[2 * x:2 * x + 2] = struct.pack("<H", v)
            elif bits == 24:
                row[3 * x:3 * x + 3] = struct.pack("<I", v)[:3]
            elif bits == 32:
                row[4 * x:4 * x + 4] = struct.pack("<I", v)
        out += bytes(row)
    return out


def palette(n):
    return b"".join(struct.pack("<BBBB", (i * 37) & 255, (i * 91) & 255, (i * 53) & 255, 0) for i in range(n))


def dibs():
    w, h = 5, 3
    d = {}
    for bits in (1, 4, 8):
        px = rows(w, h, bits, lambda x, y: (x + y) % (1 << bits))
        d["rgb%d" % bits] = info_header(w, h, bits, 0, len(px)) + palette(1 << bits) + px
    px = rows(w, h, 16, lambda x, y: (x * 0x0842 + y * 0x1000) & 0x7FFF)
    d["rgb16"] = info_header(w, h, 16, 0, 0) + px
    d["bitfields16_565"] = info_header(w, h, 16, 3, len(px)) + struct.pack("<III", 0xF800, 0x07E0, 0x1F) + px
    px = rows(w, h, 24, lambda x, y: x * 0x332211 + y * 0x10)
    d["rgb24"] = info_header(w, h, 24, 0, len(px)) + px
    d["rgb24_topdown"] = info_header(w, -h, 24, 0, len(px)) + px
    px = rows(w, h, 32, lambda x, y: x * 0x00332211 + y)
    d["rgb32"] = info_header(w, h, 32, 0, len(px)) + px
    d["bitfields32"] = info_header(w, h, 32, 3, len(px)) + struct.pack("<III", 0xFF0000, 0xFF00, 0xFF) + px
    rle8 = bytes([3, 1, 0, 2, 2, 1, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 2, 7, 0, 1])
    d["rle8"] = info_header(w, h, 8, 1, len(rle8), 8) + palette(8) + rle8
    rle4 = bytes([5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 2, 0x99, 0, 1])
    d["rle4"] = info_header(w, h, 4, 2, len(rle4)) + palette(16) + rle4
    px = rows(w, h, 8, lambda x, y: (x * 3 + y) % 4)
    d["core8"] = struct.pack("<IHHHH", 12, w, h, 1, 8) + b"".join(bytes([(i * 60) & 255, (255 - i * 60) & 255, (i * 20) & 255]) for i in range(256)) + px
    d["clrused4"] = info_header(w, h, 8, 0, len(px), 4) + palette(4) + px
    return d


def riff(chunks):
    body = b"WAVE" + b"".join(cid + struct.pack("<I", len(c)) + c for cid, c in chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


FMT = struct.pack("<HHIIHH", 1, 1, 11025, 11025, 1, 8)


def waves():
    samples = bytes((128 + (i * 7) % 60) for i in range(40))
    return {
        "plain": riff([(b"fmt ", FMT), (b"data", samples)]),
        "list_chunk_first": riff([(b"LIST", b"INFOabc"), (b"fmt ", FMT), (b"data", samples)]),
        "data_before_fmt": riff([(b"data", samples[:9]), (b"fmt ", FMT + b"\0\0")]),
        "stereo16": riff([(b"fmt ", struct.pack("<HHIIHH", 1, 2, 22050, 88200, 4, 16)), (b"data", samples)]),
    }


def short(s):
    return bytes([len(s)]) + s


def integer(v):
    if -128 <= v <= 127:
        return b"\x02" + struct.pack("<b", v)
    if -32768 <= v <= 32767:
        return b"\x03" + struct.pack("<h", v)
    return b"\x04" + struct.pack("<i", v)


def binary(b):
    return b"\x0a" + struct.pack("<I", len(b)) + b


def image_item(name_value, pw, ph, picture, extra=b"", color=None):
    out = b"\x01"
    if name_value is not None:
        out += short(b"Name") + name_value
    out += short(b"PatternHeight") + integer(ph) + short(b"PatternWidth") + integer(pw)
    if picture is not None:
        out += short(b"Picture.Data") + binary(picture)
    out += extra
    out += short(b"SystemMemory") + b"\x08" + short(b"Transparent") + b"\x09"
    out += short(b"TransparentColor") + (color if color is not None else b"\x07" + short(b"clFuchsia"))
    return out + b"\x00"


def image_list(items, table=True):
    out = b"TPF0" + short(b"TDXImageListEX") + b"\x00"
    out += short(b"DXDraw") + b"\x07" + short(b"MainForm.DXDraw")
    if table:
        out += short(b"Items.ColorTable") + binary(palette(256))
    out += short(b"Items") + b"\x0e" + b"".join(items) + b"\x00"
    return out + b"\x00\x00"


def wave_list(items):
    out = b"TPF0" + short(b"TDXWaveList") + b"\x00" + short(b"DXSound") + b"\x07" + short(b"MainForm.DXSound1")
    out += short(b"Items") + b"\x0e"
    for name, wav in items:
        out += b"\x01" + short(b"Name") + b"\x06" + short(name) + short(b"Looped") + b"\x08"
        out += short(b"MaxPlayingCount") + integer(2) + short(b"Wave.WAVE") + binary(wav) + b"\x00"
    return out + b"\x00\x00\x00"


def packs():
    d = dibs()
    coin = image_item(b"\x06" + short(b"Coin"), 16, 16, short(b"TDIB") + info_header(32, 16, 4, 0, 256) + palette(16) + bytes(256))
    lists = [
        image_list([
            image_item(b"\x06" + short(b"Logo"), 0, 0, short(b"TDIB") + d["rgb8"]),
            image_item(b"\x0c" + struct.pack("<I", 4) + b"long", 2, 2, short(b"TDIB") + d["rle8"],
                       short(b"SkipHeight") + integer(1) + short(b"SkipWidth") + integer(-200), integer(0x12345678)),
            image_item(b"\x14" + struct.pack("<I", 6) + "雪花".encode("utf-8"), 0, 0, short(b"TDIB") + d["bitfields16_565"]),
            image_item(b"\x12" + struct.pack("<I", 2) + "星".encode("utf-16-le") + b"!\x00", 0, 0, short(b"TDIB")),
            image_item(None, 0, 0, None),
        ]),
        image_list([coin, integer(5) + image_item(b"\x06" + short(b"coin2"), 0, 0, short(b"TDIB") + d["rle4"])]),
        image_list([image_item(b"\x06" + short(b"core"), 0, 0, short(b"TDIB") + d["core8"])], table=False),
        image_list([image_item(b"\x06" + short(b"bmp"), 0, 0,
                               short(b"TBitmap") + struct.pack("<I", 14 + len(d["rgb24"])) + b"BM" +
                               struct.pack("<IHHI", 14 + len(d["rgb24"]), 0, 0, 54) + d["rgb24"])]),
        image_list([]),
        image_list([]),
    ]
    wl = wave_list([(b"coin", waves()["plain"]), (b"coin from brick", waves()["list_chunk_first"])])
    body = b"".join(lists) + wl
    return {
        "small": b"VO Dodazi 1999  " + body + b"in its integrity",
        "altered_trailer": b"anything at all!" + body + b"in its\0ntegrity",
    }


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def midi(fmt, division, tracks, extra=b""):
    out = b"MThd" + struct.pack(">IHHH", 6, fmt, len(tracks), division) + extra
    for t in tracks:
        out += b"MTrk" + struct.pack(">I", len(t)) + t
    return out


def unknown_chunk_first(smf):
    """The file with a chunk of an unknown kind between the header and the first track."""
    return smf[:14] + b"XTRA" + struct.pack(">I", 3) + b"abc" + smf[14:]


def tunes():
    eot = b"\x00\xff\x2f\x00"
    tempo = b"\x00\xff\x51\x03\x07\xa1\x20"
    notes = b"\x00\xc0\x05" + b"\x00\x90\x3c\x64" + varlen(240) + b"\x40\x64" + varlen(240) + b"\x3c\x00\x00\x40\x00"
    return {
        "format0": midi(0, 96, [tempo + notes + eot]),
        "format1_tempo_change": midi(1, 480, [tempo + varlen(960) + b"\xff\x51\x03\x03\xd0\x90" + eot,
                                              b"\x00\xff\x03\x04lead" + notes + varlen(2000) + b"\xff\x2f\x00"]),
        "smpte": midi(0, 0xE728, [notes + eot]),
        "sysex_and_unknown_chunk": unknown_chunk_first(midi(1, 96, [b"\x00\xf0\x03\x7e\x7f\xf7" + b"\x00\xb0\x07\x50" + eot])),
        "long_header": midi(2, 192, [notes + eot], extra=b"\x00\x00"),
    }


def settings():
    table = "".join("[hero%d]\r\nname=%s\r\nscore=%d\r\n" % (n, name, score)
                    for n, (name, score) in enumerate([("Ann", 30000), ("---", 20000), ("张三", 10000),
                                                       ("---", 5000), ("b o b", 2000)]))
    return {
        "shipped": b"[ini]\nenable=1\nplugin=0\n[hero0]\nname=---\nscore=30000\n",
        "crlf_table": ("[ini]\r\nenable=1\r\nplugin=1\r\n" + table).encode("utf-8"),
        "quoted_unsorted": b"; kept\n[INI]\nEnable = 1\n[hero3]\nname = \"x y\"\nscore=-7\n[hero1]\nscore=99999999999\n",
        "disabled": b"[ini]\nenable=0\n",
    }


def scripts():
    return {
        "states": b"# held states\n0 none\n10 Right Up\n12 Button1 Button32\n20 none\n",
        "keys_text": b"\xef\xbb\xbf5 key:Alt+Shift+F4 key:Keypad + key:Left Shift\n6 text:h\xc3\xa9 # not a comment\n",
        "menu_answer_tick": b"0 tick:100\n3 menu:SceneJumpGameOver answer:<cancel>\n4 answer:yes\r\n",
    }


def replays():
    return {
        "header_hashes": (b"zog-replay 1 seed=7 level=3 scene=4\n0 Right\n"
                          b"0 hash:0123456789abcdef player=01234567 game=89abcdef\n1 hash:fedcba9876543210 game=00000000\n"
                          b"2 hash:end\n2  # last frame\n"),
        "recorded_input": (b"zog-replay 1 seed=1\n0 tick:0\n4 key:Ctrl+A\n4 text:\xe4\xb8\xad\n5 menu:MenuAbout\n"
                           b"5 answer:ok\n9 Left\n9 hash:0000000000000000 pixels=deadbeef\n9  # last frame\n"),
    }


def answers():
    return {
        "lines": b"yes\nno\n12\nok\n<cancel>\n  level.pak  \n",
        "crlf_no_last_break": b"3\r\nyes\r\n\r\nname",
    }


def command_lines():
    return {
        "headless_run": b"\0".join([b"--headless", b"--frames", b"100", b"--seed", b"5", b"--level", b"2", b"--scene", b"4",
                                    b"--input", b"run.txt", b"--state", b"s.json", b"--trace", b"t.jsonl",
                                    b"--trace-sprites", b"--answers", b"a.txt", b"--shots-every", b"10", b"shots"]),
        "verify": b"--replay\0r.replay\0--verify",
        "window": b"--scale\x003\0--fullscreen\0--record\0out.replay",
        "help": b"--help",
    }


if __name__ == "__main__":
    for kind, seeds in [("tune", tunes()), ("settings", settings()), ("script", scripts()), ("replay", replays()),
                        ("answers", answers()), ("cmdline", command_lines())]:
        for k, v in seeds.items():
            save(kind, k, v)
    for k, v in dibs().items():
        save("dib", k, v)
    for k, v in waves().items():
        save("riff", k, v)
    for k, v in packs().items():
        save("pack", k, v)
