// The Python module speakfront: the library's Voice through pybind11.
//
// Every call releases the interpreter lock while the voice works, so Python
// threads phonemize in parallel; a list of lines can also be spread over
// threads inside one call (`jobs`). Library errors become RuntimeError with
// the programs' message.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

#include "speakfront/voice.h"

namespace py = pybind11;

namespace {

// The result borrows the separators' characters: its pointers lead into the caller's strings, so
// both optionals must outlive every use of the returned format. None becomes a null pointer while
// an empty string becomes a pointer to an empty text, so the two stay distinct.
speakfront::Format formatOf(bool ipa, bool stress, bool keepPunctuation,
                            const std::optional<std::string>& phoneSeparator,
                            const std::optional<std::string>& wordSeparator) {
  speakfront::Format format;
  format.ipa = ipa;
  format.stress = stress;
  format.keepPunctuation = keepPunctuation;
  format.phoneSeparator = phoneSeparator ? phoneSeparator->c_str() : nullptr;
  format.wordSeparator = wordSeparator ? wordSeparator->c_str() : nullptr;
  return format;
}

// A str for one line, a list of str for a list of lines.
py::object phonemize(const speakfront::Voice& voice, const py::object& text, bool ipa, bool stress,
                     bool keepPunctuation, std::optional<std::string> phoneSeparator,
                     std::optional<std::string> wordSeparator, unsigned jobs) {
  // The separators were taken by value, so they live in this frame until the call returns, also
  // while other Python threads run.
  speakfront::Format format = formatOf(ipa, stress, keepPunctuation, phoneSeparator, wordSeparator);
  if (py::isinstance<py::str>(text)) {
    std::string line = text.cast<std::string>();
    std::string out;
    {
      // The line was copied into a C++ string above because Python objects must not be touched
      // without the lock. The inner block ends before the result is turned into a str, and if
      // transcribe throws, unwinding takes the lock back before pybind11 translates the error.
      py::gil_scoped_release release;
      out = voice.transcribe(line, format);
    }
    return py::str(out);
  }
  std::vector<std::string> lines;
  try {
    // The cast fails for a value that is no sequence and for a list with an unsuitable element,
    // such as [1]; both reach Python as a TypeError. The whole list is converted before any line
    // is transcribed.
    lines = text.cast<std::vector<std::string>>();
  } catch (const py::cast_error&) {
    throw py::type_error("phonemize takes a str or a list of str");
  }
  std::vector<std::string> out;
  {
    py::gil_scoped_release release;
    // Only this branch uses jobs; for a single str the argument has no effect.
    out = voice.transcribe(lines, format, jobs);
  }
  return py::cast(out);
}

}  // namespace

PYBIND11_MODULE(speakfront, m) {
  m.doc() = "Text to phones with speakfront voices";
  // Makes speakfront.Error a subclass of RuntimeError, so Python code can catch either one.
  py::register_exception<speakfront::Error>(m, "Error", PyExc_RuntimeError);

  py::class_<speakfront::Voice>(m, "Voice")
      .def(py::init([](std::optional<std::string> path) {
             // The path is already a C++ value here, so loading needs no Python object and other
             // threads can run meanwhile.
             py::gil_scoped_release release;
             return speakfront::Voice(path ? *path : speakfront::defaultVoicePath());
           }),
           py::arg("path") = py::none(),
           "Loads the voice described at path (default: the installed American voice).")
      .def("phonemize", &phonemize, py::arg("text"), py::arg("ipa") = true,
           py::arg("stress") = true, py::arg("keep_punctuation") = false,
           py::arg("phone_separator") = py::none(), py::arg("word_separator") = py::none(),
           py::arg("jobs") = 1,
           "The phones of a line (str) or of each line of a list, in IPA or the voice's phone "
           "names; jobs > 1 spreads a list over threads (0: one per processor).")
      .def(
          "words",
          [](const speakfront::Voice& voice, const std::string& text, bool keepPunctuation) {
            // Declared outside the inner block so that the words outlive it: they are filled
            // without the lock, and the Python lists are built from them once it is held again.
            std::vector<speakfront::Word> words;
            {
              py::gil_scoped_release release;
              words = voice.phonemize(text, keepPunctuation);
            }
            py::list out;
            for (const speakfront::Word& word : words) {
              py::list phones;
              for (const speakfront::WordPhone& phone : word.phones) {
                phones.append(py::make_tuple(phone.name, phone.stressed));
              }
              out.append(py::make_tuple(word.text, phones));
            }
            return out;
          },
          py::arg("text"), py::arg("keep_punctuation") = false,
          "Each word as read: (word, [(phone, stressed), ...]); boundary tokens have no phones.")
      .def(
          "utterance",
          [](const speakfront::Voice& voice, const std::string& text) {
            std::vector<speakfront::Segment> segments;
            {
              py::gil_scoped_release release;
              segments = voice.utterance(text);
            }
            // Runs with the lock held again, as building lists and tuples requires. A segment
            // without pitch targets gets an empty list, not None; a target at position 50 with
            // frequency 120 becomes the pair (50, 120).
            py::list out;
            for (const speakfront::Segment& segment : segments) {
              py::list pitch;
              for (const speakfront::PitchTarget& target : segment.pitch) {
                pitch.append(py::make_tuple(target.position, target.frequency));
              }
              out.append(py::make_tuple(segment.name, segment.duration, pitch));
            }
            return out;
          },
          py::arg("text"), "The segments: (phone, duration ms, [(percent, Hz), ...]).")
      .def_property_readonly("path", &speakfront::Voice::path);

  // Bound as a function, so the path is worked out at each call, whereas the version below is read
  // once, at import.
  m.def("default_voice_path", &speakfront::defaultVoicePath);
  m.attr("__version__") = speakfront::version();
}
