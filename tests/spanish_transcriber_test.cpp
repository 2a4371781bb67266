// The Spanish transcriber that writes the Spanish voice's lexicon: each
// letter rule, syllables (diphthongs, triphthongs, hiatus), stress and the
// exception tables, on hand-written transcriptions. Words are written here
// in UTF-8 and handed over in Latin-1, as the voice's "input utf-8" makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "languages/latin1_input.h"
#include "tools/spanish/transcriber.h"

namespace {

struct Case {
  const char* word;  // UTF-8
  const char* phones;
};

// Words the -mente rule may take for adjectives.
const std::set<std::string> kKnownWords = {utf8ToLatin1Letters("rápida"), "lenta", "feliz",
                                           utf8ToLatin1Letters("común"), "simple"};

SpanishTranscriber transcriber(SpanishVariety variety) {
  return SpanishTranscriber(variety, [](std::string_view w) {
    return kKnownWords.count(std::string(w)) > 0;
  });
}

void expectAll(const SpanishTranscriber& t, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::optional<std::string> phones = t.transcribe(utf8ToLatin1Letters(c.word));
    ASSERT_TRUE(phones.has_value()) << c.word;
    EXPECT_EQ(*phones, c.phones) << c.word;
  }
}

TEST(SpanishTranscriber, LetterRules) {
  expectAll(transcriber(SpanishVariety::castilian), {
      // c and z: T before e and i, k elsewhere; ch; cc
      {"cena", "T e1 n a"}, {"cielo", "T j e1 l o"}, {"cine", "T i1 n e"},
      {"casa", "k a1 s a"}, {"cosa", "k o1 s a"}, {"cuna", "k u1 n a"},
      {"clase", "k l a1 s e"}, {"zapato", "T a p a1 t o"}, {"zorro", "T o1 rr o"},
      {"azul", "a T u1 l"}, {"cáliz", "k a1 l i T"}, {"cecina", "T e T i1 n a"},
      {"chico", "tS i1 k o"}, {"noche", "n o1 tS e"}, {"acción", "a k T j o1 n"},
      {"lección", "l e k T j o1 n"}, {"acceso", "a k T e1 s o"},
      // qu
      {"queso", "k e1 s o"}, {"quiso", "k i1 s o"}, {"aquí", "a k i1"},
      {"quórum", "k w o1 r u m"},
      // g: x before e and i; gu, gü
      {"gato", "g a1 t o"}, {"gente", "x e1 n t e"}, {"gira", "x i1 r a"},
      {"guerra", "g e1 rr a"}, {"guiso", "g i1 s o"}, {"guante", "g w a1 n t e"},
      {"agua", "a1 g w a"}, {"pingüino", "p i N g w i1 n o"},
      {"vergüenza", "b e r g w e1 n T a"}, {"argüir", "a r g w i1 r"},
      {"gloria", "g l o1 r j a"},
      // j
      {"jamón", "x a m o1 n"}, {"reloj", "rr e l o1 x"}, {"ajo", "a1 x o"},
      // h: silent; hie- is ye- at a syllable start, hu- before a vowel is w
      {"hola", "o1 l a"}, {"ahora", "a o1 r a"}, {"hombre", "o1 m b r e"},
      {"hielo", "jj e1 l o"}, {"hierba", "jj e1 r b a"}, {"deshielo", "d e s jj e1 l o"},
      {"hueso", "w e1 s o"}, {"deshacer", "d e s a T e1 r"}, {"búho", "b u1 o"},
      // ll and ñ
      {"llave", "L a1 b e"}, {"calle", "k a1 L e"}, {"pollo", "p o1 L o"},
      {"niño", "n i1 J o"}, {"año", "a1 J o"}, {"ñandú", "J a n d u1"},
      // r: trill at the start, after l, n and s, and written rr; a tap elsewhere
      {"rosa", "rr o1 s a"}, {"perro", "p e1 rr o"}, {"pero", "p e r o"},
      {"caro", "k a1 r o"}, {"honra", "o1 n rr a"}, {"alrededor", "a l rr e d e d o1 r"},
      {"israelí", "i s rr a e l i1"}, {"enredo", "e n rr e1 d o"},
      {"brazo", "b r a1 T o"}, {"amor", "a m o1 r"}, {"tierra", "t j e1 rr a"},
      // x: s at the start, k s elsewhere
      {"xilófono", "s i l o1 f o n o"}, {"taxi", "t a1 k s i"},
      {"examen", "e k s a1 m e n"}, {"texto", "t e1 k s t o"}, {"tórax", "t o1 r a k s"},
      // y: a consonant before a vowel, a glide at the end after a vowel, else i
      {"yo", "jj o1"}, {"ayer", "a jj e1 r"}, {"playa", "p l a1 jj a"},
      {"rey", "rr e1 j"}, {"hoy", "o1 j"}, {"muy", "m w i1"}, {"buey", "b w e1 j"},
      {"virrey", "b i rr e1 j"},
      // b and v are one sound; w and k of loan words
      {"vaca", "b a1 k a"}, {"beber", "b e b e1 r"}, {"vivir", "b i b i1 r"},
      {"kilo", "k i1 l o"}, {"folklore", "f o l k l o1 r e"},
      // the other letters
      {"dedo", "d e1 d o"}, {"falda", "f a1 l d a"}, {"mapa", "m a1 p a"},
      {"sal", "s a1 l"}, {"tomate", "t o m a1 t e"}, {"madrid", "m a d r i1 d"},
      // n: m before p and b, N before k, g and x
      {"enviar", "e m b j a1 r"}, {"un", "u1 n"}, {"cinco", "T i1 N k o"},
      {"tengo", "t e1 N g o"}, {"ángel", "a1 N x e l"}, {"campo", "k a1 m p o"},
      {"inmenso", "i n m e1 n s o"},
      // doubled letters: cc and nn are two sounds, other doubles one
      {"innato", "i n n a1 t o"}, {"súmmum", "s u1 m u m"}, {"pássim", "p a1 s i m"},
      {"kappa", "k a1 p a"},
      // initial clusters that lose their first consonant
      {"psicología", "s i k o l o x i1 a"}, {"pterodáctilo", "t e r o d a1 k t i l o"},
      {"gnomo", "n o1 m o"}, {"mnemotecnia", "n e m o t e1 k n j a"},
  });
}

TEST(SpanishTranscriber, DiphthongsTriphthongsAndHiatus) {
  expectAll(transcriber(SpanishVariety::castilian), {
      // an unaccented i or u beside a, e or o is a glide
      {"aire", "a1 j r e"}, {"peine", "p e1 j n e"}, {"boina", "b o1 j n a"},
      {"causa", "k a1 w s a"}, {"deuda", "d e1 w d a"}, {"bou", "b o1 w"},
      {"piano", "p j a1 n o"}, {"tiene", "t j e1 n e"}, {"radio", "rr a1 d j o"},
      {"cuatro", "k w a1 t r o"}, {"fuego", "f w e1 g o"}, {"cuota", "k w o1 t a"},
      // i and u together: the second is the nucleus
      {"ciudad", "T j u d a1 d"}, {"cuidado", "k w i d a1 d o"}, {"ruido", "rr w i1 d o"},
      // but a repeated vowel is two syllables
      {"chiita", "tS i i1 t a"}, {"duunviro", "d u u m b i1 r o"},
      // triphthongs
      {"averiguáis", "a b e r i g w a1 j s"}, {"miau", "m j a1 w"},
      {"uruguay", "u r u g w a1 j"},
      // a silent h does not separate a diphthong
      {"prohibir", "p r o j b i1 r"}, {"ahumar", "a w m a1 r"},
      {"cacahuete", "k a k a w e1 t e"},
      // two of a, e, o are in hiatus; so is an accented i or u
      {"poeta", "p o e1 t a"}, {"caer", "k a e1 r"}, {"leer", "l e e1 r"},
      {"teatro", "t e a1 t r o"}, {"país", "p a i1 s"}, {"día", "d i1 a"},
      {"baúl", "b a u1 l"}, {"oír", "o i1 r"}, {"reúne", "rr e u1 n e"},
      {"ahí", "a i1"}, {"frío", "f r i1 o"}, {"continúa", "k o n t i n u1 a"},
      {"aarónica", "a a r o1 n i k a"},
  });
}

TEST(SpanishTranscriber, Stress) {
  expectAll(transcriber(SpanishVariety::castilian), {
      // a written accent wins
      {"café", "k a f e1"}, {"canción", "k a n T j o1 n"}, {"árbol", "a1 r b o l"},
      {"lápiz", "l a1 p i T"}, {"médico", "m e1 d i k o"}, {"música", "m u1 s i k a"},
      {"murciélago", "m u r T j e1 l a g o"}, {"hindú", "i n d u1"},
      {"bíceps", "b i1 T e p s"}, {"más", "m a1 s"}, {"él", "e1 l"},
      {"qué", "k e1"}, {"sí", "s i1"}, {"tú", "t u1"},
      // ending in a vowel, n or s: the next to last syllable
      {"mesa", "m e1 s a"}, {"cardillo", "k a r d i1 L o"}, {"joven", "x o1 b e n"},
      {"lunes", "l u1 n e s"}, {"crisis", "k r i1 s i s"}, {"examen", "e k s a1 m e n"},
      {"cantaban", "k a n t a1 b a n"}, {"agua", "a1 g w a"},
      // ending in another consonant or y: the last syllable
      {"veloz", "b e l o1 T"}, {"feliz", "f e l i1 T"}, {"papel", "p a p e1 l"},
      {"comer", "k o m e1 r"}, {"verdad", "b e r d a1 d"}, {"estoy", "e s t o1 j"},
      {"carey", "k a r e1 j"},
      // monosyllables are stressed unless they are function words
      {"sol", "s o1 l"}, {"pan", "p a1 n"}, {"gris", "g r i1 s"}, {"fue", "f w e1"},
      // adverbs in -mente keep the adjective's stress and add their own
      {"rápidamente", "rr a1 p i d a m e1 n t e"}, {"lentamente", "l e1 n t a m e1 n t e"},
      {"felizmente", "f e l i1 T m e1 n t e"}, {"comúnmente", "k o m u1 n m e1 n t e"},
      {"simplemente", "s i1 m p l e m e1 n t e"},
      // not adverbs: no adjective of the word list before -mente
      {"demente", "d e m e1 n t e"}, {"clemente", "k l e m e1 n t e"},
      {"mente", "m e1 n t e"},
  });
}

TEST(SpanishTranscriber, ExceptionTables) {
  expectAll(transcriber(SpanishVariety::castilian), {
      // function words have no stress
      {"el", "e l"}, {"la", "l a"}, {"los", "l o s"}, {"de", "d e"}, {"en", "e n"},
      {"con", "k o n"}, {"por", "p o r"}, {"para", "p a r a"}, {"y", "i"}, {"o", "o"},
      {"que", "k e"}, {"me", "m e"}, {"su", "s u"}, {"nos", "n o s"},
      {"cuando", "k w a n d o"}, {"aunque", "a w N k e"},
      // loan words
      {"kiwi", "k i1 w i"}, {"whisky", "g w i1 s k i"}, {"sándwich", "s a1 n g w i tS"},
      {"jazz", "jj a1 s"}, {"show", "tS o1 w"}, {"wat", "b a1 t"},
      {"pizza", "p i1 t s a"},
      // x as j in Mexican names
      {"méxico", "m e1 x i k o"}, {"mexicano", "m e x i k a1 n o"},
      {"texas", "t e1 x a s"},
      // common words the word list lacks, read by the rules
      {"hindú", "i n d u1"}, {"internet", "i n t e r n e1 t"}, {"autobús", "a w t o b u1 s"},
      {"béisbol", "b e1 j s b o l"},
      // r after sub- is a trill
      {"subrayar", "s u b rr a jj a1 r"}, {"subrogar", "s u b rr o g a1 r"},
  });
}

// Latin American Spanish (the generator's --latin-american): s for c before
// e and i and for z (seseo), jj for ll (yeismo), in rules and tables alike.
TEST(SpanishTranscriber, LatinAmericanHasSeseoAndYeismo) {
  expectAll(transcriber(SpanishVariety::latinAmerican), {
      {"cena", "s e1 n a"}, {"zapato", "s a p a1 t o"}, {"acción", "a k s j o1 n"},
      {"feliz", "f e l i1 s"}, {"calle", "k a1 jj e"}, {"cardillo", "k a r d i1 jj o"},
      {"casa", "k a1 s a"}, {"chico", "tS i1 k o"}, {"felizmente", "f e l i1 s m e1 n t e"},
      {"subrogación", "s u b rr o g a s j o1 n"},
  });
}

TEST(SpanishTranscriber, WordsWithOtherLettersHaveNoTranscription) {
  SpanishTranscriber t = transcriber(SpanishVariety::castilian);
  for (const char* word : {"garçon", "crème", "naïve", "mañana!", "dos palabras", "r2d2", ""}) {
    EXPECT_FALSE(t.transcribe(utf8ToLatin1Letters(word)).has_value()) << word;
  }
}

TEST(SpanishTranscriber, TableWordsAreListedInLatin1) {
  std::vector<std::string> words = spanishTableWords();
  auto has = [&](const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
  };
  EXPECT_TRUE(has("kiwi"));
  EXPECT_TRUE(has("s\xE1ndwich"));
  EXPECT_TRUE(has("el"));
  EXPECT_TRUE(has("hind\xFA"));
}

TEST(SpanishTranscriber, RegularFormsForTraining) {
  auto forms = [](const char* word) {
    std::string all;
    for (const std::string& form : spanishRegularForms(utf8ToLatin1Letters(word)))
      all += (all.empty() ? "" : " ") + form;
    return all;
  };
  EXPECT_EQ(forms("casa"), "casas");
  EXPECT_EQ(forms("caf\xC3\xA9"), "caf\xE9s");
  EXPECT_EQ(forms("reloj"), "");
  EXPECT_EQ(forms("mar"), "");  // too short for a stem
  std::string hablar = forms("hablar");
  for (const char* form : {"hablo", "hablamos", "hablaba", "habl\xE1" "bamos", "hablando",
                           "hablado", "hablar\xE1n", "hablar\xED" "a"})
    EXPECT_NE((" " + hablar + " ").find(std::string(" ") + form + " "), std::string::npos) << form;
  std::string comer = forms("comer");
  for (const char* form : {"comemos", "com\xED" "a", "comido", "comiendo", "comer\xE1"})
    EXPECT_NE((" " + comer + " ").find(std::string(" ") + form + " "), std::string::npos) << form;
  // No ending in i after a vowel: leido and leiendo are not how leer spells them.
  std::string leer = forms("leer");
  EXPECT_EQ(leer.find("leid"), std::string::npos);
  EXPECT_NE(leer.find("le\xED" "a"), std::string::npos);
}

}  // namespace
