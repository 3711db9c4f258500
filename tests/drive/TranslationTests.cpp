#include "tools/drive/core/Translation.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <algorithm>

namespace drive {
namespace {

const Translation::Texts english = {
    {"buy", "Buy"},
    {"buy.again", "Buy"},
    {"done", "Done!"},
    {"send", "Send {0} creatures to the professor?"},
    {"walked", "{0:F2} km walked together"},
    {"caught", "Caught: {0}"},
    {"quest", "You finished the quest {0}."},
    {"quest.first", "First steps with {0}"},
    {"water", "Water"},
    {"cost", "This costs {0} coins, and you have {1}. Earn more coins in the daily bonuses?"},
    {"pair", "{0} / {1}"},
    {"alias", "@buy"},
    {"ball", "Magic ball"},
    {"reach", "Long Reach"},
    {"stop", "Spin a stop"},
    {"minutes", "{0}m"},
    {"timer", "{0}m {1}s"},
    {"hp", "HP"},
    {"thimble", "Thimble"},
    {"untranslated", "Wanderer{0}"},
    {"brace", "Use {{braces}} for {0}"},
};

const Translation::Texts german = {
    {"buy", "Kaufen"},
    {"buy.again", "Nochmals kaufen"},
    {"done", "Fertig!"},
    {"send", "{0} Kreaturen an den Professor senden?"},
    {"walked", "{0:F2} km zusammen gelaufen"},
    {"caught", "Gefangen: {0}"},
    {"quest", "Du hast das Abenteuer {0} beendet."},
    {"quest.first", "Erste Schritte mit {0}"},
    {"water", "Wasser"},
    {"cost", "Das kostet {0} Münzen, und du hast {1}. Mehr Münzen in den täglichen Boni verdienen?"},
    {"pair", "{0} von {1}"},
    {"brace", "Nimm {{Klammern}} für {0}"},
    {"ball", "Zauberball"},
    {"reach", "Weiter Arm"},
    {"stop", "Drehe einen Halt"},
    {"minutes", "{0} Min."},
    {"timer", "{0} Min. {1} s"},
    {"hp", "LP"},
    {"thimble", "Fingerhut"},
};

TEST(Translation, AnExpectedTextStandsForItsTranslations) {
    const Translation translation(english, german, "de_DE");
    const struct {
        const char* expected;
        std::vector<Pieces> wanted;
    } cases[] = {
        {"Done!", {{"Fertig!"}}},
        {"Buy", {{"Kaufen"}, {"Nochmals kaufen"}}}, // two keys share the English text
        {"Send 2 creatures to the professor?", {{"2 Kreaturen an den Professor senden?"}}},
        {"1.14 km walked together", {{"1.14 km zusammen gelaufen"}}},
        {"30m", {{"30 Min."}}},
        {"CAUGHT: 1", {{"GEFANGEN: 1"}}},
        {"YOU FINISHED THE QUEST FIRST STEPS WITH WATER.",
         {{"DU HAST DAS ABENTEUER FIRST STEPS WITH WATER BEENDET."},
          {"DU HAST DAS ABENTEUER ERSTE SCHRITTE MIT WATER BEENDET."},
          {"DU HAST DAS ABENTEUER ERSTE SCHRITTE MIT WASSER BEENDET."}}}, // capitals, from the English in any case
        {"Earn more coins in the daily bonuses?",                         // within a longer text
         {{"Das kostet ", " Münzen, und du hast ", ". Mehr Münzen in den täglichen Boni verdienen?"}}},
        // What a placeholder takes is translated; the text may end within a value, or begin within one.
        {"You finished the quest First steps with Water",
         {{"Du hast das Abenteuer First steps with Water", " beendet."},
          {"Du hast das Abenteuer Erste Schritte mit Water", " beendet."},
          {"Du hast das Abenteuer Erste Schritte mit Wasser", " beendet."}}},
        {"Send Fawnip", {{"Fawnip", " Kreaturen an den Professor senden?"}}},
        {"29m 5", {{"29 Min. 5", " s"}}},
        {"Use {braces} for x", {{"Nimm {Klammern} für x"}}},
        {"   Spin a stop", {{"   Drehe einen Halt"}}}, // the blanks around it stay
        {"20 MAGIC BALL", {{"20 ZAUBERBALL"}}},        // numbers beside a text
        {"HP 26 / 51", {{"LP 26 / 51"}}},
        {"HP  26", {{"LP  26"}}},
        {"Wanderer1", {{"Wanderer1"}}},       // a key that has no translation
        {"Pipwick", {{"Pipwick"}}},           // a name stays
        {"Thimble Keep", {{"Thimble Keep"}}}, // though it holds a text
        {"Sam", {{"Sam"}}},                   // and does not end as "{0}m" does
        {"0 / 3", {{"0 / 3"}}},               // no letter of English: it stays
        {"km", {{"km"}}},                     // too little of a text to be found within one
    };
    for (const auto& [expected, wanted] : cases)
        EXPECT_EQ(translation.Text(expected), wanted) << expected;
}

TEST(Translation, ATargetStandsForWholeLabelsInAnyCase) {
    const Translation translation(english, german, "de_DE");
    const struct {
        const char* label;
        std::vector<std::string> labels;
    } cases[] = {
        {"buy", {"Kaufen", "Nochmals kaufen"}},
        {"DONE!", {"Fertig!"}},
        {"Caught: 3", {"Gefangen: 3"}},
        {"20 magic ball", {"20 Zauberball"}},
        {"Long Reach III", {"Weiter Arm III"}},
        {"Earn more coins", {"Earn more coins"}}, // a label is never part of a longer text
        {"Ok", {"Ok"}},
    };
    for (const auto& [label, labels] : cases)
        EXPECT_EQ(translation.Label(label), labels) << label;
}

TEST(Translation, ANameOfWordsIsFoundThoughTheGameTrimsTheBlankThatItsEmptyLastWordLeaves) {
    // The game trims a composed name: "{0} {1} Arena {2}" with no third word shows no blank at its end, in either
    // language, so a text that ends before that blank wants none in the translation either.
    const Translation translation({{"arena", "{0} {1} Arena {2}"}, {"first", "Mossy"}, {"second", "Hearth"}},
                                  {{"arena", "Arena {0} {1} {2}"}, {"first", "Moosiger"}, {"second", "Herd"}}, "de_DE");
    const std::vector<Pieces> wanted = translation.Text("Mossy Hearth Arena");
    EXPECT_TRUE(std::ranges::any_of(wanted, [](const Pieces& pieces) { return Holds("Arena Moosiger Herd", pieces); }))
        << fmt::format("{}", wanted);
    EXPECT_FALSE(std::ranges::any_of(wanted, [](const Pieces& pieces) { return Holds("Arena Moosiger", pieces); }));
}

TEST(Translation, ShownTextsHoldThePiecesInOrder) {
    EXPECT_TRUE(Holds("Das kostet 5 Münzen, und du hast 3.", {"kostet ", " Münzen", "hast "}));
    EXPECT_FALSE(Holds("Das kostet 5 Münzen, und du hast 3.", {"hast ", "kostet "}));
    EXPECT_TRUE(Holds("anything", {}));
    EXPECT_FALSE(Holds("Münzen", {"Münzen", "Münzen"}));
}

} // namespace
} // namespace drive
