// The Arabic pack: what an Arabic voice's option lines can turn on
// ("input utf-8", "text arabic").
#pragma once

#include "speak/pack.h"

// Arabic script in UTF-8 to the voice's bytes (languages/arabic/script.h).
const InputDecoder& arabicInput();
