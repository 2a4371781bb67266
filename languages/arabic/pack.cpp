#include "languages/arabic/pack.h"

#include "languages/arabic/script.h"

namespace {

class ArabicInput : public InputDecoder {
 public:
  std::string decode(std::string_view line) const override { return arabic::utf8ToArabicBytes(line); }
};

}  // namespace

const InputDecoder& arabicInput() {
  static const ArabicInput input;
  return input;
}
