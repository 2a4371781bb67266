"""Tests of the Python module speakfront, run by CTest from the source tree
(PYTHONPATH names the built module) and by the install test (the installed
module and voices)."""
import os
import threading

import pytest
import speakfront

VOICES = os.environ.get("SPEAKFRONT_VOICES", "voices")
AMERICAN = os.path.join(VOICES, "american", "voice")


@pytest.fixture(scope="module")
def american():
    return speakfront.Voice(AMERICAN)


def test_a_line_and_a_list(american):
    assert american.phonemize("Hello world.") == "həˈloʊ ˈwɝld"
    assert american.phonemize(["Hello", "", "world"]) == ["həˈloʊ", "", "ˈwɝld"]
    assert american.phonemize("Hello world", ipa=False) == "h @ l @U1 | w r=1 l d"


@pytest.mark.parametrize("options, expected", [
    (dict(stress=False), "həloʊ wɝld"),
    (dict(phone_separator=" ", word_separator=" / "), "h ə ˈl oʊ / ˈw ɝ l d"),
    (dict(keep_punctuation=True), "həˈloʊ, ˈwɝld!"),
    (dict(ipa=False, stress=False, word_separator="+"), "h @ l @U+w r= l d"),
])
def test_formats(american, options, expected):
    assert american.phonemize("Hello, world!", **options) == expected


def test_words_are_read_as_said(american):
    words = american.words("Dr. Smith paid $5.")
    assert [word for word, _ in words] == ["doctor", "smith", "paid", "five", "dollars"]
    assert ("f", False) in words[3][1] and ("AI", True) in words[3][1]
    assert american.words("Yes?", keep_punctuation=True)[-1] == ("?", [])


def test_utterance_has_durations_and_pitch(american):
    segments = american.utterance("Hello.")
    names = [name for name, _, _ in segments]
    assert names[:4] == ["h", "@", "l", "@U"]
    assert all(duration > 0 for _, duration, _ in segments)
    assert any(pitch for _, _, pitch in segments)


def test_every_voice_from_python():
    for name in sorted(os.listdir(VOICES)):
        path = os.path.join(VOICES, name, "voice")
        if os.path.exists(path):
            assert speakfront.Voice(path).phonemize("a") is not None


def test_errors_carry_the_message():
    with pytest.raises(speakfront.Error, match="Speak initialization fails: no/such/voice"):
        speakfront.Voice("no/such/voice")
    with pytest.raises(TypeError):
        speakfront.Voice(AMERICAN).phonemize(3)


def test_threads_agree_with_one(american):
    lines = ["The %d quick brown foxes jumped over %d lazy dogs." % (i, i * 7) for i in range(200)]
    expected = american.phonemize(lines)
    assert american.phonemize(lines, jobs=3) == expected
    results = [None] * 4

    def work(k):
        results[k] = american.phonemize(lines)

    threads = [threading.Thread(target=work, args=(k,)) for k in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert results == [expected] * 4
