// Placeholder until the tree reader lands.
#include "tree/decision.h"
#include "letter2phone/letter2phone.h"
#include "speak/fatal.h"
std::unique_ptr<Letter2Phone> readLetter2Phone(std::istream&) { return nullptr; }
