// What a script's English texts stand for while the game speaks another language, so that one script plays in all.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// A text that a shown one must hold: its pieces, in this order, with anything or nothing between them.
using Pieces = std::vector<std::string>;

bool Holds(std::string_view shown, const Pieces& pieces);

/// Finds the English text that a script's text stands for, by the texts' keys, and gives that text in the other
/// language. It is the same text; or an English text with placeholders ({0}, {1:F0}), whose other parts are the
/// same, and whose placeholders take the rest, which fills the translation; or, for a visible text, an English
/// one that holds it. The first of these that any English text gives wins, and each key of such a text gives one
/// alternative. Failing those, numbers before or after a text ("20 MAGIC BALL") stay, and the text is translated.
/// A text that needs no letter of English (a number, a name) stands for itself.
class Translation {
public:
    using Texts = std::map<std::string, std::string, std::less<>>; ///< by key; a text "@KEY" is that key's
    /// Keys that `translated` lacks keep their English text. `locale` writes capitals.
    Translation(const Texts& english, const Texts& translated, std::string locale);
    ~Translation();

    /// What a visible text must hold in place of `part`: any of these. A part in capitals gives capitals.
    std::vector<Pieces> Text(std::string_view part) const;
    /// The whole labels that a target's text stands for, in any case.
    std::vector<std::string> Label(std::string_view label) const;

private:
    struct Template;
    struct Entry;
    std::vector<Pieces> Find(std::string_view part, bool inAnyCase, bool withinOthers, int depth) const;
    /// Numbers or a rank beside a text, as the code writes "20 MAGIC BALL", "HP 26 / 51" and "Long Reach III".
    std::vector<Pieces> Composed(std::string_view part, bool inAnyCase) const;

    std::vector<Entry> _entries; // one for each English text, with all that it is in the other language
    std::string _locale;
};

/// What a shown text must hold, any of these, in place of a script's text: its translation in force, or itself.
std::vector<Pieces> WantedText(const std::string& part);

/// The translation in force, or null while the game speaks English.
const Translation* TranslationInForce();
/// The subject tells which translation is in force; nothing at first.
void SetTranslationSource(std::function<const Translation*()> source);

} // namespace drive
