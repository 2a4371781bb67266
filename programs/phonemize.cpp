// phonemize: each line of text as the words' phones, one output line per
// input line, in phone names or IPA.
//
// Lines are read in batches; with -j N, up to N batches are in work at once,
// each on a thread of its own, and their output is written in input order. On a terminal,
// a progress line on standard error tells how far a long input has come.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "speakfront/voice.h"

namespace {

constexpr int kExitUsage = 1;
// Small enough that threads share a short file evenly, large enough that a
// thread's start is nothing beside its batch.
constexpr size_t kBatchBytes = 16 * 1024;
constexpr size_t kBatchLines = 500;

const char kUsage[] =
    "Usage: phonemize [-v VOICE] [--ipa] [--no-stress] [--word-sep S] [--phone-sep S]\n"
    "                 [--keep-punctuation] [-j N] [FILE...]\n";

struct Options {
  std::string voice;
  speakfront::Format format;
  std::string phoneSeparator, wordSeparator;
  bool phoneSeparatorSet = false, wordSeparatorSet = false;
  unsigned threads = 1;
  std::vector<std::string> files;
};

[[noreturn]] void usage(const char* problem) {
  if (problem) std::fprintf(stderr, "phonemize: %s\n", problem);
  std::fputs(kUsage, stderr);
  std::exit(kExitUsage);
}

Options parseArguments(int argc, char** argv) {
  Options options;
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) usage((std::string(argv[i]) + " needs a value").c_str());
    return argv[++i];
  };
  bool onlyFiles = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
      options.files.push_back(argument);
    } else if (argument == "--") {
      onlyFiles = true;
    } else if (argument == "-v" || argument == "--voice") {
      options.voice = value(i);
    } else if (argument == "--ipa") {
      options.format.ipa = true;
    } else if (argument == "--no-stress") {
      options.format.stress = false;
    } else if (argument == "--keep-punctuation") {
      options.format.keepPunctuation = true;
    } else if (argument == "--phone-sep") {
      options.phoneSeparator = value(i);
      options.phoneSeparatorSet = true;
    } else if (argument == "--word-sep") {
      options.wordSeparator = value(i);
      options.wordSeparatorSet = true;
    } else if (argument == "-j" || argument == "--jobs") {
      std::string count = value(i);
      char* end = nullptr;
      long n = std::strtol(count.c_str(), &end, 10);
      if (count.empty() || *end != '\0' || n < 1 || n > 256) usage("-j needs a number from 1 to 256");
      options.threads = static_cast<unsigned>(n);
    } else if (argument == "-h" || argument == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (argument == "--version") {
      std::printf("phonemize %s\n", speakfront::version());
      std::exit(0);
    } else {
      usage(("unknown option " + argument).c_str());
    }
  }
  if (options.phoneSeparatorSet) options.format.phoneSeparator = options.phoneSeparator.c_str();
  if (options.wordSeparatorSet) options.format.wordSeparator = options.wordSeparator.c_str();
  if (options.files.empty()) options.files.push_back("-");
  return options;
}

// The bytes of the regular files among `files`, or 0 when one is not.
size_t totalBytes(const std::vector<std::string>& files) {
  size_t total = 0;
  for (const std::string& file : files) {
    struct stat info;
    if (file == "-" || stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    total += static_cast<size_t>(info.st_size);
  }
  return total;
}

// The progress line: shown on a terminal once the input has taken a second.
class Progress {
 public:
  explicit Progress(size_t totalBytes)
      : shown_(isatty(STDERR_FILENO)), total_(totalBytes), start_(Clock::now()), last_(start_) {}
  void update(size_t lines, size_t bytes) {
    if (!shown_) return;
    auto now = Clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    drawn_ = true;
    if (total_ > 0) {
      std::fprintf(stderr, "\rphonemize: %zu lines, %3.0f %%", lines, 100.0 * bytes / total_);
    } else {
      std::fprintf(stderr, "\rphonemize: %zu lines", lines);
    }
  }
  ~Progress() {
    if (drawn_) std::fputs("\r\033[K", stderr);
  }

 private:
  using Clock = std::chrono::steady_clock;
  bool shown_;
  bool drawn_ = false;
  size_t total_;
  Clock::time_point start_, last_;
};

// Reads the next line of the files in turn into `line`, without its line
// end; false after the last.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& files) : files_(files) {}
  bool next(std::string& line) {
    while (true) {
      if (!in_) {
        if (next_ == files_.size()) return false;
        open(files_[next_++]);
      }
      if (std::getline(*in_, line)) {
        bytes_ += line.size() + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      in_ = nullptr;
    }
  }
  size_t bytes() const { return bytes_; }

 private:
  void open(const std::string& file) {
    if (file == "-") {
      in_ = &std::cin;
      return;
    }
    file_ = std::ifstream(file, std::ios::binary);
    if (!file_) throw speakfront::Error(kExitUsage, "Cannot open " + file + ": " + std::strerror(errno));
    in_ = &file_;
  }

  const std::vector<std::string>& files_;
  size_t next_ = 0;
  std::ifstream file_;
  std::istream* in_ = nullptr;
  size_t bytes_ = 0;
};

std::string transcribeBatch(const speakfront::Voice& voice, const std::vector<std::string>& lines,
                            const speakfront::Format& format) {
  std::string out;
  for (const std::string& line : lines) {
    out += voice.transcribe(line, format);
    out += '\n';
  }
  return out;
}

int run(const Options& options) {
  speakfront::Voice voice(options.voice.empty() ? speakfront::defaultVoicePath() : options.voice);
  voice.transcribe("", options.format);  // no IPA map: say so before reading
  LineReader reader(options.files);
  Progress progress(totalBytes(options.files));
  std::deque<std::future<std::string>> work;  // batches in input order
  size_t lines = 0;
  auto writeFront = [&] {
    std::string out = work.front().get();
    work.pop_front();
    std::fwrite(out.data(), 1, out.size(), stdout);
  };
  bool more = true;
  while (more) {
    std::vector<std::string> batch;
    size_t bytes = 0;
    std::string line;
    while (bytes < kBatchBytes && batch.size() < kBatchLines && (more = reader.next(line))) {
      bytes += line.size();
      batch.push_back(std::move(line));
    }
    if (batch.empty()) break;
    lines += batch.size();
    if (options.threads == 1) {
      std::string out = transcribeBatch(voice, batch, options.format);
      std::fwrite(out.data(), 1, out.size(), stdout);
    } else {
      if (work.size() >= options.threads) writeFront();
      work.push_back(std::async(std::launch::async, [&voice, &options, batch = std::move(batch)] {
        return transcribeBatch(voice, batch, options.format);
      }));
    }
    progress.update(lines, reader.bytes());
  }
  while (!work.empty()) writeFront();
  return std::fflush(stdout) == 0 ? 0 : 255;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Options options = parseArguments(argc, argv);
  try {
    return run(options);
  } catch (const speakfront::Error& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", error.what());
    return error.code();
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fputs("Out of memory\n", stderr);
    return 255;
  }
}
