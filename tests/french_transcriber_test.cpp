// The French transcriber that writes the French voice's lexicon, on words
// whose readings were written by hand: each letter rule, the silent ends,
// verb forms in -ent, the e muet, the tables and the elided forms. Words
// are written here in UTF-8 and handed over in Latin-1, as the voice's
// "input utf-8" makes them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "languages/latin1_input.h"
#include "tools/french/transcriber.h"

namespace {

// Expected readings are compared as whole strings, so the spacing, the stress digit and the order
// of the phones all count.
struct Case {
  // The œ has no place in Latin-1, so the table spells it oe, as in coeur. That is also the form
  // the French text reader is expected to give for cœur.
  const char* word;  // UTF-8
  // Phones are separated by spaces, and a closing 1 marks the stressed vowel. The digits 2 and 9
  // are vowels themselves, so "21" in peu is the vowel 2 with stress, and "9~1" in brun is the
  // nasal 9~ with stress. Unstressed function words carry no 1, as in "l e" for les.
  const char* phones;
};

// Words of the list the verb and noun tests look at.
const std::set<std::string> kKnownWords = {
    "parler", "chanter", "finissez", "prenez", "manger", "acheter", "aimer",
    utf8ToLatin1Letters("présider"), "couver", "parer", "venir", "tenir", "nation",
    "maintenir", "quitter",
};

// The word list helps to tell a verb form in -ent from a noun. For parlent it holds parler, and
// for finissent the form finissez. It also holds présider, couver and parer, although président,
// couvent and parent must keep their nasal ending, so finding an infinitive must not be enough to
// silence -ent. Removing those entries would make these three cases too easy.
FrenchTranscriber transcriber() {
  // The set has the default comparator, which takes a std::string and not a string_view, hence the
  // conversion. Lookups compare Latin-1 bytes, which is why présider is converted when the set is
  // built; its UTF-8 spelling would never match.
  return FrenchTranscriber([](std::string_view w) { return kKnownWords.count(std::string(w)) > 0; });
}

// Readings as a French speaker says the word alone; the e muet follows the
// rule in transcriber.h (samedi "s a m d i1", petit "p @ t i1").
const Case kWords[] = {
    // Nasal vowels, and their undoing before a vowel or a second n or m.
    {"bon", "b o~1"}, {"bonne", "b O1 n"}, {"vin", "v e~1"}, {"vinaigre", "v i n E1 g R"},
    {"an", "a~1"}, {"année", "a n e1"}, {"plein", "p l e~1"}, {"pleine", "p l E1 n"},
    {"brun", "b R 9~1"}, {"brune", "b R y1 n"}, {"faim", "f e~1"}, {"main", "m e~1"},
    {"train", "t R e~1"}, {"chien", "S j e~1"}, {"bien", "b j e~1"},
    {"ancienne", "a~ s j E1 n"}, {"moyen", "m w a j e~1"}, {"européen", "2 R O p e e~1"},
    {"lundi", "l 9~ d i1"}, {"nom", "n o~1"}, {"nombre", "n o~1 b R"}, {"lampe", "l a~1 p"},
    {"simple", "s e~1 p l"}, {"immense", "i m a~1 s"}, {"inutile", "i n y t i1 l"},
    {"ennui", "a~ n H i1"}, {"enfant", "a~ f a~1"}, {"jardin", "Z a R d e~1"},
    {"gens", "Z a~1"}, {"champ", "S a~1"}, {"juin", "Z H e~1"}, {"besoin", "b @ z w e~1"},
    // Final consonants: silent, and c f l r sounded.
    {"sac", "s a1 k"}, {"chef", "S E1 f"}, {"sel", "s E1 l"}, {"finir", "f i n i1 R"},
    {"parler", "p a R l e1"}, {"mer", "m E1 R"}, {"fer", "f E1 R"}, {"hiver", "i v E1 R"},
    {"cher", "S E1 R"}, {"fier", "f j E1 R"}, {"hier", "j E1 R"}, {"neuf", "n 91 f"},
    {"bol", "b O1 l"}, {"grand", "g R a~1"}, {"petit", "p @ t i1"}, {"trop", "t R o1"},
    {"dos", "d o1"}, {"nez", "n e1"}, {"assez", "a s e1"}, {"pied", "p j e1"},
    {"gros", "g R o1"}, {"chat", "S a1"}, {"mot", "m o1"}, {"nuit", "n H i1"},
    {"lit", "l i1"}, {"doigt", "d w a1"}, {"vingt", "v e~1"}, {"corps", "k O1 R"},
    {"temps", "t a~1"}, {"respect", "R E s p E1"}, {"direct", "d i R E1 k t"},
    {"exact", "E g z a1 k t"}, {"ouest", "w E1 s t"}, {"sud", "s y1 d"}, {"but", "b y1 t"},
    {"tabac", "t a b a1"}, {"blanc", "b l a~1"}, {"porc", "p O1 R"}, {"clef", "k l e1"},
    {"nerf", "n E1 R"}, {"outil", "u t i1"}, {"gentil", "Z a~ t i1"}, {"fusil", "f y z i1"},
    {"bus", "b y1 s"}, {"cactus", "k a k t y1 s"}, {"ours", "u1 R s"}, {"index", "e~ d E1 k s"},
    {"prix", "p R i1"}, {"choix", "S w a1"}, {"heureux", "2 R 21"},
    {"premier", "p R @ m j e1"}, {"dernier", "d E R n j e1"}, {"boucher", "b u S e1"},
    {"léger", "l e Z e1"}, {"aller", "a l e1"}, {"parlez", "p a R l e1"},
    {"jouet", "Z w E1"}, {"billet", "b i j E1"}, {"parlait", "p a R l E1"}, {"lait", "l E1"},
    {"parlai", "p a R l e1"}, {"vrai", "v R E1"},
    // -ent: silent in verb forms, a~ in nouns and adverbs.
    {"parlent", "p a1 R l"}, {"chantent", "S a~1 t"}, {"finissent", "f i n i1 s"},
    {"prennent", "p R E1 n"}, {"mangent", "m a~1 Z"}, {"étaient", "e t E1"},
    {"aiment", "E1 m"}, {"achètent", "a S E1 t"}, {"moment", "m O m a~1"},
    {"souvent", "s u v a~1"}, {"lentement", "l a~ t m a~1"}, {"rapidement", "R a p i d m a~1"},
    {"président", "p R e z i d a~1"}, {"couvent", "k u v a~1"}, {"parent", "p a R a~1"},
    {"vient", "v j e~1"}, {"client", "k l i j a~1"}, {"agent", "a Z a~1"}, {"dent", "d a~1"},
    {"vent", "v a~1"}, {"argent", "a R Z a~1"},
    // ill, gn, ch.
    {"fille", "f i1 j"}, {"famille", "f a m i1 j"}, {"travail", "t R a v a1 j"},
    {"paille", "p a1 j"}, {"soleil", "s O l E1 j"}, {"abeille", "a b E1 j"},
    {"feuille", "f 91 j"}, {"fauteuil", "f o t 91 j"}, {"grenouille", "g R @ n u1 j"},
    {"accueil", "a k 91 j"}, {"orgueil", "O R g 91 j"}, {"oeil", "91 j"},
    {"cueillir", "k 9 j i1 R"}, {"ville", "v i1 l"}, {"mille", "m i1 l"},
    {"tranquille", "t R a~ k i1 l"}, {"village", "v i l a1 Z"}, {"million", "m i l j o~1"},
    {"juillet", "Z H i j E1"}, {"gagner", "g a J e1"}, {"montagne", "m o~ t a1 J"},
    {"agneau", "a J o1"}, {"chercher", "S E R S e1"}, {"choeur", "k 91 R"},
    {"orchestre", "O R k E1 s t R"}, {"technique", "t E k n i1 k"},
    {"chrétien", "k R e t j e~1"}, {"chorale", "k O R a1 l"}, {"écho", "e k o1"},
    {"psychologie", "p s i k O l O Z i1"}, {"archéologie", "a R k e O l O Z i1"},
    // qu, gu.
    {"quatre", "k a1 t R"}, {"question", "k E s t j o~1"}, {"musique", "m y z i1 k"},
    {"guerre", "g E1 R"}, {"guide", "g i1 d"}, {"langue", "l a~1 g"},
    {"figure", "f i g y1 R"}, {"guitare", "g i t a1 R"},
    // x.
    {"six", "s i1 s"}, {"dix", "d i1 s"}, {"exemple", "E g z a~1 p l"},
    {"taxi", "t a k s i1"}, {"examen", "E g z a m e~1"}, {"excellent", "E k s E l a~1"},
    {"texte", "t E1 k s t"}, {"deuxième", "d 2 z j E1 m"}, {"soixante", "s w a s a~1 t"},
    {"luxe", "l y1 k s"},
    // h.
    {"homme", "O1 m"}, {"heure", "91 R"}, {"hôtel", "o t E1 l"}, {"habiter", "a b i t e1"},
    {"héros", "e R o1"}, {"haricot", "a R i k o1"}, {"hasard", "a z a1 R"}, {"haut", "o1"},
    {"hibou", "i b u1"},
    // Vowel letters together.
    {"eau", "o1"}, {"beau", "b o1"}, {"chapeau", "S a p o1"}, {"autre", "o1 t R"},
    {"jaune", "Z o1 n"}, {"chaud", "S o1"}, {"gauche", "g o1 S"}, {"faire", "f E1 R"},
    {"maison", "m E z o~1"}, {"neige", "n E1 Z"}, {"reine", "R E1 n"}, {"moi", "m w a1"},
    {"loin", "l w e~1"}, {"point", "p w e~1"}, {"noir", "n w a1 R"},
    {"oiseau", "w a z o1"}, {"poisson", "p w a s o~1"}, {"poison", "p w a z o~1"},
    {"rouge", "R u1 Z"}, {"jouer", "Z w e1"}, {"oui", "w i1"}, {"goût", "g u1"},
    {"peu", "p 21"}, {"peur", "p 91 R"}, {"jeune", "Z 91 n"}, {"bleu", "b l 21"},
    {"deux", "d 21"}, {"coeur", "k 91 R"}, {"soeur", "s 91 R"}, {"oeuvre", "91 v R"},
    {"voeu", "v 21"}, {"boeuf", "b 91 f"}, {"oeufs", "21"}, {"ciel", "s j E1 l"},
    {"nuage", "n H a1 Z"}, {"huile", "H i1 l"}, {"cuisine", "k H i z i1 n"},
    {"cruel", "k R y E1 l"}, {"crier", "k R i j e1"}, {"oublier", "u b l i j e1"},
    // Accented letters.
    {"été", "e t e1"}, {"père", "p E1 R"}, {"fête", "f E1 t"}, {"forêt", "f O R E1"},
    {"déjà", "d e Z a1"}, {"âge", "a1 Z"}, {"île", "i1 l"}, {"hôpital", "o p i t a1 l"},
    {"sûr", "s y1 R"}, {"noël", "n O E1 l"}, {"naïf", "n a i1 f"}, {"maïs", "m a i1 s"},
    {"ça", "s a1"}, {"garçon", "g a R s o~1"}, {"français", "f R a~ s E1"},
    {"égoïste", "e g O i1 s t"}, {"aïeul", "a j 91 l"},
    // y.
    {"payer", "p E j e1"}, {"crayon", "k R E j o~1"}, {"voyage", "v w a j a1 Z"},
    {"essuyer", "e s H i j e1"}, {"yeux", "j 21"}, {"cycle", "s i1 k l"},
    {"style", "s t i1 l"}, {"pays", "p e i1"},
    // Double consonants.
    {"terre", "t E1 R"}, {"belle", "b E1 l"}, {"pomme", "p O1 m"}, {"donner", "d O n e1"},
    {"addition", "a d i s j o~1"}, {"effet", "e f E1"},
    // -tion, -tie and their t.
    {"nation", "n a s j o~1"}, {"démocratie", "d e m O k R a s i1"}, {"partie", "p a R t i1"},
    {"sortie", "s O R t i1"}, {"patience", "p a s j a~1 s"},
    {"essentiel", "e s a~ s j E1 l"}, {"initial", "i n i s j a1 l"},
    {"digestion", "d i Z E s t j o~1"}, {"amitié", "a m i t j e1"},
    {"maintien", "m e~ t j e~1"}, {"égyptien", "e Z i p s j e~1"},
    // The e muet.
    {"samedi", "s a m d i1"}, {"maintenant", "m e~ t n a~1"}, {"vendredi", "v a~ d R @ d i1"},
    {"appartement", "a p a R t @ m a~1"}, {"boulangerie", "b u l a~ Z R i1"},
    {"médecin", "m e d s e~1"}, {"acheter", "a S t e1"}, {"appeler", "a p l e1"},
    {"cheval", "S @ v a1 l"}, {"demain", "d @ m e~1"}, {"semaine", "s @ m E1 n"},
    {"fenêtre", "f @ n E1 t R"}, {"mercredi", "m E R k R @ d i1"},
    {"seulement", "s 9 l m a~1"}, {"tellement", "t E l m a~1"}, {"souvenir", "s u v n i1 R"},
    {"pelouse", "p @ l u1 z"}, {"genou", "Z @ n u1"}, {"cheveu", "S @ v 21"},
    {"secret", "s @ k R E1"}, {"chemise", "S @ m i1 z"},
    // Irregular words.
    {"femme", "f a1 m"}, {"monsieur", "m @ s j 21"}, {"oignon", "O J o~1"},
    {"second", "s @ g o~1"}, {"fils", "f i1 s"}, {"août", "u1 t"}, {"sept", "s E1 t"},
    {"huit", "H i1 t"}, {"automne", "o t O1 n"}, {"baptême", "b a t E1 m"},
    {"ennemi", "E n m i1"}, {"solennel", "s O l a n E1 l"}, {"évidemment", "e v i d a m a~1"},
    {"prudemment", "p R y d a m a~1"}, {"compter", "k o~ t e1"}, {"poêle", "p w a1 l"},
    {"moelle", "m w a1 l"}, {"wagon", "v a g o~1"}, {"album", "a l b O1 m"},
    {"maximum", "m a k s i m O1 m"}, {"parfum", "p a R f 9~1"}, {"parking", "p a R k i1 N"},
    {"camping", "k a~ p i1 N"},
    // Function words, unstressed.
    {"est", "E"}, {"et", "e"}, {"les", "l e"}, {"des", "d e"}, {"le", "l @"}, {"la", "l a"},
    {"un", "9~"}, {"une", "y n"}, {"du", "d y"}, {"au", "o"}, {"je", "Z @"}, {"nous", "n u"},
    {"dans", "d a~"}, {"pour", "p u R"}, {"avec", "a v E k"}, {"sans", "s a~"},
    {"chez", "S e"}, {"où", "u"}, {"ou", "u"},
    // Elided forms, and words that keep their apostrophe.
    {"l'", "l"}, {"d'", "d"}, {"j'", "Z"}, {"qu'", "k"}, {"n'", "n"}, {"s'", "s"},
    {"c'", "s"}, {"m'", "m"}, {"t'", "t"}, {"jusqu'", "Z y s k"}, {"lorsqu'", "l O R s k"},
    {"puisqu'", "p H i s k"}, {"aujourd'hui", "o Z u R d H i1"},
    {"presqu'île", "p R E s k i1 l"}, {"prud'homme", "p R y d O1 m"},
    // Hyphenated words: one stress, on the last part.
    {"peut-être", "p 2 t E1 t R"}, {"arc-en-ciel", "a R k a~ s j E1 l"},
    {"grand-mère", "g R a~ m E1 R"},
    // Common words.
    {"bonjour", "b o~ Z u1 R"}, {"merci", "m E R s i1"}, {"beaucoup", "b o k u1"},
    {"toujours", "t u Z u1 R"}, {"voiture", "v w a t y1 R"}, {"travailler", "t R a v a j e1"},
    {"manger", "m a~ Z e1"}, {"boire", "b w a1 R"}, {"dormir", "d O R m i1 R"},
    {"écrire", "e k R i1 R"}, {"vouloir", "v u l w a1 R"}, {"venir", "v @ n i1 R"},
    {"prendre", "p R a~1 d R"}, {"comprendre", "k o~ p R a~1 d R"},
    {"attendre", "a t a~1 d R"}, {"répondre", "R e p o~1 d R"}, {"livre", "l i1 v R"},
    {"table", "t a1 b l"}, {"chaise", "S E1 z"}, {"porte", "p O1 R t"},
    {"ordinateur", "O R d i n a t 91 R"}, {"téléphone", "t e l e f O1 n"},
    {"histoire", "i s t w a1 R"}, {"philosophie", "f i l O z O f i1"}, {"rose", "R o1 z"},
    {"chose", "S o1 z"}, {"école", "e k O1 l"}, {"fromage", "f R O m a1 Z"},
    {"chocolat", "S O k O l a1"}, {"parisien", "p a R i z j e~1"}, {"onze", "o~1 z"},
    {"douze", "d u1 z"}, {"treize", "t R E1 z"}, {"quinze", "k e~1 z"}, {"seize", "s E1 z"},
    {"trente", "t R a~1 t"}, {"quarante", "k a R a~1 t"}, {"cinquante", "s e~ k a~1 t"},
    {"cent", "s a~1"}, {"cuillère", "k H i j E1 R"}, {"lui", "l H i1"},
};

// The table is checked as a whole against a share of right answers, not word by word, so a few
// misses do not fail the test. A change to one letter rule can thus break some words unnoticed by
// the result alone; compare the printed list before and after such a change.
TEST(FrenchTranscriber, HandWrittenReadings) {
  // One transcriber serves the whole table, so anything it carried over from one word to the next
  // could show up as a miss.
  FrenchTranscriber t = transcriber();
  // Misses are gathered here and not reported one at a time, because a single miss is allowed.
  std::string failures;
  size_t right = 0;
  for (const Case& c : kWords) {
    // The transcriber takes Latin-1, so é must arrive as one byte. Apostrophes and hyphens are
    // ASCII and have to survive the conversion, since entries such as aujourd'hui and peut-être
    // depend on them.
    std::optional<std::string> phones = t.transcribe(utf8ToLatin1Letters(c.word));
    // An empty optional equals no string, so a word without a transcription counts as a miss and
    // needs no separate test. The literal is made a std::string so that the text is compared.
    if (phones == std::string(c.phones)) {
      ++right;
    } else {
      failures += std::string("  ") + c.word + ": \"" + phones.value_or("(none)") +
                  "\", written \"" + c.phones + "\"\n";
    }
  }
  size_t total = std::size(kWords);
  // This floor stops the percentage below from being met by a table that has shrunk to a few easy
  // words. It is an ASSERT, so the share is not judged at all when the table is too small.
  ASSERT_GE(total, 200u);
  // Printed on success as well, since otherwise the tolerated misses would go unseen.
  std::cout << right << " of " << total << " right\n" << failures;
  // Multiplying both sides keeps the comparison in whole numbers, with no rounding from a
  // division. With 200 words, 194 right give 19400 against 19400 and pass, while 193 fail.
  EXPECT_GE(right * 100, total * 97) << failures;
}

// A refusal must be an empty optional. An empty string of phones would count as a transcription
// and fail here.
TEST(FrenchTranscriber, WordsWithOtherBytesHaveNoTranscription) {
  FrenchTranscriber t = transcriber();
  // These go in unconverted, as they are already Latin-1 or plain ASCII. The literal with \xF1 is
  // split in two because a hex escape takes in every hex digit after it, and the following a is
  // one. Apostrophes and hyphens are accepted within words elsewhere in this test, so "'" and "--"
  // check that such marks without a letter are refused.
  for (const char* word : {"", "etc.", "ma\xF1" "ana", "--", "'", "x1"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(t.transcribe(word).has_value());
  }
}

// Elided forms and irregular words are looked for in the same list. The accented entry is tested
// in both encodings, because a list left in UTF-8 would still pass for plain ASCII entries such as
// "l'".
TEST(FrenchTranscriber, TableWordsAreListedInLatin1) {
  std::vector<std::string> words = frenchTableWords();
  // The lambda refers to words and does not copy it, so it must not be used after the vector is
  // gone. The search is linear, which is enough for a handful of lookups.
  auto has = [&](const std::string& w) { return std::find(words.begin(), words.end(), w) != words.end(); };
  EXPECT_TRUE(has("l'"));
  EXPECT_TRUE(has("puisqu'"));
  // No split is needed in this literal: t is not a hex digit, so the escape ends after FB.
  EXPECT_TRUE(has("ao\xFBt"));  // août
  // In UTF-8 the û takes two bytes, so this literal has five bytes against four in the line above.
  // The check catches a list that holds both spellings, which the line above would let through.
  EXPECT_FALSE(has("août"));
}

}  // namespace
