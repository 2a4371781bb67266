// Running Festival on the utterances, and a sound player on the result.
//
// Festival runs as its own program, in batch mode on a script in a scratch
// folder, and saves one WAV per utterance there. Its standard output goes to
// our standard error, so nothing it prints can mix with a WAV written to
// standard output, and its messages stand before ours when it fails.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fatal.h"
#include "wave/wave.h"

extern char** environ;

namespace {

// Festival's Lisp heap in cells. Its default of ten million takes 320 MB and
// most of its start-up time; a segment needs a few dozen cells.
constexpr const char* kFestivalHeap = "1000000";
constexpr const char* kInstallHint = "apt-get install festival festvox-kallpc16k";

// A scratch folder, removed with everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "phonetic_wave.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      fatal(kExitFailure, "Cannot make a scratch folder: %s\n", std::strerror(errno));
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void writeFile(const std::string& fileName, const std::string& content) {
  std::ofstream out(fileName, std::ios::binary);
  out << content;
  out.close();
  if (!out) fatal(kExitFailure, "Cannot write %s\n", fileName.c_str());
}

// Contents of a file, or nothing with `found` false when it cannot be opened.
std::string readWholeFile(const std::string& fileName, bool& found) {
  std::ifstream in(fileName, std::ios::binary);
  found = static_cast<bool>(in);
  std::ostringstream content;
  if (found) content << in.rdbuf();
  return content.str();
}

// Runs a program found on the path with standard input from /dev/null and
// standard output onto standard error, and waits for it. Returns 0 and its
// wait status in `status`, or the error that kept it from starting.
int runWaiting(const std::vector<std::string>& arguments, int& status) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  std::fflush(stderr);
  pid_t child;
  int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return error;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return 0;
}

std::string describeStatus(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

// Appends `seconds` of `part` (after its leading padding), padding with
// silence where Festival's sound is shorter.
void appendFitted(Sound& out, const Sound& part, double seconds) {
  size_t skip = std::lround(kFestivalPadding * part.rate);
  size_t count = std::lround(seconds * out.rate);
  for (size_t i = 0; i < count; ++i)
    out.samples.push_back(skip + i < part.samples.size() ? part.samples[skip + i] : 0);
}

std::vector<Sound> runFestival(const std::vector<FestivalUtterance>& utterances) {
  ScratchFolder scratch;
  std::vector<std::string> waveFiles;
  for (size_t i = 0; i < utterances.size(); ++i)
    waveFiles.push_back(scratch.file(std::to_string(i + 1) + ".wav"));
  std::string script = scratch.file("utterances.scm");
  writeFile(script, festivalScript(utterances, waveFiles));

  int status;
  if (int error = runWaiting({"festival", "--heap", kFestivalHeap, "-b", script}, status))
    fatal(kExitFailure, "Cannot run festival: %s; install Festival and its American voice (%s)\n",
          std::strerror(error), kInstallHint);
  if (status != 0) fatal(kExitFailure, "Festival failed (%s)\n", describeStatus(status).c_str());

  std::vector<Sound> sounds(utterances.size());
  for (size_t i = 0; i < utterances.size(); ++i) {
    if (utterances[i].silent) continue;
    bool found;
    std::string bytes = readWholeFile(waveFiles[i], found);
    if (!found)
      fatal(kExitFailure, "Festival did not render utterance %zu; its messages are above\n", i + 1);
    sounds[i] = readWav(bytes);
  }
  return sounds;
}

}  // namespace

Sound renderWithFestival(const std::vector<FestivalUtterance>& utterances) {
  bool anyVoiced = false;
  for (const FestivalUtterance& utterance : utterances) anyVoiced = anyVoiced || !utterance.silent;
  std::vector<Sound> parts = anyVoiced ? runFestival(utterances) : std::vector<Sound>(utterances.size());

  Sound out;
  for (size_t i = 0; i < utterances.size(); ++i) {
    if (!utterances[i].silent) out.rate = parts[i].rate;
  }
  for (size_t i = 0; i < utterances.size(); ++i) {
    if (parts[i].rate != out.rate) fatal(kExitFailure, "Festival rendered utterances at different rates\n");
    appendFitted(out, parts[i], utterances[i].seconds);
  }
  return out;
}

std::string phoneticTextToWav(std::istream& in, const FestivalMap& map, std::string_view mapName) {
  std::vector<PlotUtterance> read = readPhoneticUtterances(in);
  if (read.empty()) fatal(kExitFailure, "No utterance to speak: the text holds no segment\n");
  std::vector<FestivalUtterance> utterances;
  for (size_t i = 0; i < read.size(); ++i)
    utterances.push_back(utteranceToFestival(read[i], i + 1, map, mapName));
  return wavBytes(renderWithFestival(utterances));
}

void playWavFile(const std::string& fileName) {
  // Sound servers first, then the bare sound card, then sox.
  const std::vector<std::vector<std::string>> kPlayers = {
      {"pw-play", fileName}, {"paplay", fileName}, {"aplay", "-q", fileName}, {"play", "-q", fileName}};
  for (const std::vector<std::string>& player : kPlayers) {
    int status;
    if (runWaiting(player, status) != 0) continue;
    if (status != 0)
      fatal(kExitFailure, "%s could not play the sound (%s)\n", player[0].c_str(), describeStatus(status).c_str());
    return;
  }
  fatal(kExitFailure, "No sound player found (pw-play, paplay, aplay or play); write a file with -o\n");
}
