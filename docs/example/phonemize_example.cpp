// An example of the speakfront library: prints each word of a line with
// its phones and the line in IPA, with the installed American voice or the
// voice given as the first argument.
//
//   find_package(speakfront REQUIRED)
//   target_link_libraries(phonemize_example PRIVATE speakfront::speakfront)
#include <iostream>
#include <speakfront/voice.h>

int main(int argc, char** argv) {
  try {
    speakfront::Voice voice(argc > 1 ? argv[1] : speakfront::defaultVoicePath());
    const char* text = "Dr. Smith paid $5.";
    for (const speakfront::Word& word : voice.phonemize(text)) {
      std::cout << word.text << ':';
      for (const speakfront::WordPhone& phone : word.phones) {
        std::cout << ' ' << phone.name << (phone.stressed ? "1" : "");
      }
      std::cout << '\n';
    }
    speakfront::Format ipa;
    ipa.ipa = true;
    std::cout << voice.transcribe(text, ipa) << '\n';
  } catch (const speakfront::Error& error) {
    std::cerr << error.what() << '\n';
    return error.code();
  }
}
