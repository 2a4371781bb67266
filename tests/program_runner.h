// Runs a real program the way a user does and captures everything it does:
// its exit status, standard output, standard error, and (through a scratch
// folder) whatever the synthesizer command received.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProgramResult {
  int status = -1;  // exit status, or -signal when the program was killed
  std::string out;
  std::string err;
};

// A scratch folder, removed with everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes `content` to the named file and returns its path.
  std::string write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

std::string readFile(const std::string& path);

// Runs `binary` with `args`, the given environment changes (a value of
// nullopt removes the variable) and `input` on standard input, from the
// project's source folder.
ProgramResult runProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::map<std::string, std::optional<std::string>>& env,
                         const std::string& input);
