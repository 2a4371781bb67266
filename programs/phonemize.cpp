// phonemize: each line of text as the words' phones, one output line per
// input line, in phone names or IPA.
//
// Lines are read in batches; with -j N, N threads take the batches in turn,
// and their output is written in input order. On a terminal,
// a progress line on standard error tells how far a long input has come.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "speakfront/voice.h"

namespace {

constexpr int kExitUsage = 1;
// Small enough that threads share a short file evenly (and that the last
// batch keeps one thread waiting for little), large enough that handing a
// batch over is nothing beside its work.
constexpr size_t kBatchBytes = 4 * 1024;
constexpr size_t kBatchLines = 128;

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
  for (const std::string& line : voice.transcribe(lines, format, 1)) {
    out += line;
    out += '\n';
  }
  return out;
}

// N threads transcribe batches in the order they were given; the caller
// writes the finished ones in that order, while at most `window` batches
// wait to be written.
class BatchPool {
 public:
  BatchPool(const speakfront::Voice& voice, const speakfront::Format& format, unsigned threads)
      : voice_(voice), format_(format), window_(4 * threads) {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
  }
  ~BatchPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // Adds a batch, first writing finished ones while the window is full.
  void submit(std::vector<std::string> batch) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (jobs_.size() >= window_) writeFront(lock);
    jobs_.push_back(std::make_unique<Job>());
    jobs_.back()->lines = std::move(batch);
    changed_.notify_all();
  }
  // Writes every batch as it is finished.
  void finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!jobs_.empty()) writeFront(lock);
  }

 private:
  struct Job {
    std::vector<std::string> lines;
    std::string out;
    std::exception_ptr error;
    bool done = false;
  };

  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stop_ || next_ < jobs_.size(); });
      if (stop_) return;
      Job& job = *jobs_[next_++];
      lock.unlock();
      try {
        job.out = transcribeBatch(voice_, job.lines, format_);
      } catch (...) {
        job.error = std::current_exception();
      }
      lock.lock();
      job.done = true;
      changed_.notify_all();
    }
  }
  // Waits for the oldest batch and writes it (or throws its error).
  void writeFront(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return jobs_.front()->done; });
    std::unique_ptr<Job> job = std::move(jobs_.front());
    jobs_.pop_front();
    --next_;  // the oldest was taken
    lock.unlock();
    if (job->error) std::rethrow_exception(job->error);
    std::fwrite(job->out.data(), 1, job->out.size(), stdout);
    lock.lock();
  }

  const speakfront::Voice& voice_;
  const speakfront::Format& format_;
  const size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<Job>> jobs_;  // unwritten batches in input order
  size_t next_ = 0;                         // the first of them no thread has taken
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

int run(const Options& options) {
  speakfront::Voice voice(options.voice.empty() ? speakfront::defaultVoicePath() : options.voice);
  voice.transcribe("", options.format);  // no IPA map: say so before reading
  LineReader reader(options.files);
  Progress progress(totalBytes(options.files));
  std::optional<BatchPool> pool;
  if (options.threads > 1) pool.emplace(voice, options.format, options.threads);
  size_t lines = 0;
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
    if (pool) {
      pool->submit(std::move(batch));
    } else {
      std::string out = transcribeBatch(voice, batch, options.format);
      std::fwrite(out.data(), 1, out.size(), stdout);
    }
    progress.update(lines, reader.bytes());
  }
  if (pool) pool->finish();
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
