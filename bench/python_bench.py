"""The Python module against the road Python phonemizers take to eSpeak NG:
a loop over espeak_TextToPhonemes through ctypes, one call per clause, on
the same sentences (one a line). Prints medians of repeated runs.

    PYTHONPATH=BUILD/python/module python3 bench/python_bench.py SENTENCES VOICE
"""
import ctypes
import statistics
import sys
import time

import speakfront

ESPEAK_CHARS_UTF8 = 1
ESPEAK_IPA = 0x02  # phoneme mode: IPA as UTF-8


def espeak_library():
    espeak = ctypes.cdll.LoadLibrary("libespeak-ng.so.1")
    espeak.espeak_Initialize.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    espeak.espeak_TextToPhonemes.restype = ctypes.c_char_p
    espeak.espeak_TextToPhonemes.argtypes = [ctypes.POINTER(ctypes.c_char_p), ctypes.c_int, ctypes.c_int]
    if espeak.espeak_Initialize(0x02, 0, None, 0) < 0:  # AUDIO_OUTPUT_SYNCHRONOUS
        sys.exit("eSpeak NG does not start")
    espeak.espeak_SetVoiceByName(b"en-us")
    return espeak


def espeak_loop(espeak, lines):
    out = []
    for line in lines:
        text = ctypes.c_char_p(line.encode("utf-8"))
        pointer = ctypes.pointer(text)
        parts = []
        while pointer.contents.value:
            parts.append(espeak.espeak_TextToPhonemes(pointer, ESPEAK_CHARS_UTF8, ESPEAK_IPA))
        out.append(b" ".join(parts).decode("utf-8"))
    return out


def median_time(body, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        body()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
    voice = speakfront.Voice(sys.argv[2])
    espeak = espeak_library()
    voice.phonemize(lines[:100])
    ours = median_time(lambda: voice.phonemize(lines), 5)
    ours_two = median_time(lambda: voice.phonemize(lines, jobs=2), 5)
    theirs = median_time(lambda: espeak_loop(espeak, lines), 3)
    print(f"speakfront Voice.phonemize(list)          {ours:8.3f} s   {theirs / ours:.1f}x the ctypes loop")
    print(f"speakfront Voice.phonemize(list, jobs=2)  {ours_two:8.3f} s   {theirs / ours_two:.1f}x the ctypes loop")
    print(f"ctypes loop over espeak_TextToPhonemes    {theirs:8.3f} s")


if __name__ == "__main__":
    main()
