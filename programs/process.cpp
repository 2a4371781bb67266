/*
 * Starts a shell command through popen, feeds it text and mirrors that text on standard error. A
 * program looks the command up once, then makes one CommandRun per utterance, calls send for each
 * piece and finish at the end. The pipe pointer carries the state: it is null before the first
 * send and again after finish, so the destructor closes only a run that was left open.
 */
#include "programs/process.h"

#include <signal.h>

#include <cstdlib>
#include <istream>

#include "base/fatal.h"

namespace {

// A handler that does nothing turns SIGPIPE into a failed write (EPIPE) that
// is ignored. Unlike SIG_IGN it is reset by exec, so the user's command still
// gets the default disposition.
void ignoreSignal(int) {}

void catchBrokenPipes() {
  static bool installed = false;
  // The handler is installed once per process, however many runs follow; send calls this before
  // popen, so even the first write is covered.
  if (installed) return;
  struct sigaction action = {};
  action.sa_handler = ignoreSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
  installed = true;
}

}  // namespace

CommandRun::~CommandRun() {
  if (pipe_ != nullptr) pclose(pipe_);
}

void CommandRun::send(std::string_view text) {
  if (pipe_ == nullptr) {
    catchBrokenPipes();
    pipe_ = popen(command_.c_str(), "w");
    if (pipe_ == nullptr) fatal(kExitFailure, "Command failed: %s", command_.c_str());
  }
  std::fwrite(text.data(), 1, text.size(), pipe_);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void CommandRun::finish() {
  std::fflush(stderr);
  if (pipe_ != nullptr) pclose(pipe_);
  // Keeps the destructor from closing the same stream twice.
  pipe_ = nullptr;
}

void printHelp(std::FILE* out, const std::string& variable) {
  const char* v = variable.c_str();
  std::fprintf(out, "You must define an environment variable %s like:\n", v);
  std::fprintf(out, " setenv %s \"kalvor -f 1.1 ~/KALVOR/ZORVEK/%s/%s - -.au | audioplay \" \n", v, v, v);
  std::fprintf(out, " export %s=\"kalvor -f 1.1 ~/KALVOR/ZORVEK/%s/%s - - | rawplay \" \n", v, v, v);
  std::fprintf(out, "\n");
  std::fprintf(out, " If you don't have kalvor yet, you can display the phonetic output with:\n");
  std::fprintf(out, "setenv %s \"cat > /dev/null\"\n", v);
  std::fprintf(out, "\n");
  std::fprintf(out, "If you want to download KALVOR and a voice database:\n");
  std::fprintf(out, "   %s\n", kSynthesizerLocation);
  std::fflush(out);
}

const char* findCommand(const std::string& variable) {
  const char* command = std::getenv(variable.c_str());
  if (command == nullptr) printHelp(stderr, variable);
  return command;
}

bool readText(std::istream& in, std::string& text) {
  // An empty line gives true with an empty text, and a last line without a line end is still
  // returned.
  if (!std::getline(in, text)) return false;
  if (size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  return true;
}
