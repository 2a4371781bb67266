// arabic_lexicon: writes the Arabic voice's lexicon.
//
//   arabic_lexicon RULES TABLE
//
// TABLE holds rows "unvowelled<TAB>vowelled" in UTF-8; RULES is the voice's
// rewrite model, which reads the vowelled spellings. The entries go to
// standard output (see tools/arabic/lexicon.h), the counts to standard error.
#include <fstream>
#include <iostream>

#include "base/fatal.h"
#include "letter2phone/letter2phone.h"
#include "tools/arabic/lexicon.h"

namespace {

int run(int argc, char** argv) {
  if (argc != 3) fatal(kExitUsage, "Usage: arabic_lexicon RULES TABLE\n");
  std::ifstream rulesFile(argv[1]);
  if (!rulesFile) fatal(kExitFailure, "arabic_lexicon: cannot read %s\n", argv[1]);
  std::unique_ptr<Letter2Phone> rules = readLetter2Phone(rulesFile);
  std::ifstream table(argv[2]);
  if (!table) fatal(kExitFailure, "arabic_lexicon: cannot read %s\n", argv[2]);
  ArabicLexiconCounts counts = writeArabicLexicon(table, *rules, std::cout);
  std::cerr << "arabic_lexicon: " << counts.written << " entries written, " << counts.skipped
            << " rows skipped, " << counts.repeated << " words repeated\n";
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
