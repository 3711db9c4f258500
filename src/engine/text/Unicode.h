// Characters and line breaks of UTF-8 text. Offsets are in bytes; a byte that is not UTF-8 counts as U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t code);

/// Where each character starts, and then the text's size. A letter with its accents is one character.
std::vector<size_t> CharacterBounds(std::string_view text);
/// Where a line may start, in ascending order from 0 to the text's size.
std::vector<size_t> LineBreakChances(std::string_view text);
/// The same between the phrases of Japanese, so that "1つに" and "受け継ぎます" stay whole.
std::vector<size_t> PhraseBreakChances(std::string_view text);

bool IsControl(char32_t code);
/// Joiners, variation selectors and the like, which need no glyph.
bool IsInvisible(char32_t code);
/// White space at which a line may break.
bool IsBlank(char32_t code);
bool IsHangul(char32_t code);
/// Hiragana or katakana, which only Japanese writes.
bool IsKana(char32_t code);
/// Katakana, with the long vowel mark and the middle dot that it shares with hiragana.
bool IsKatakana(char32_t code);
/// "(", "（", "«" and the like, after which a line should not end.
bool OpensABracket(char32_t code);
/// ")", "）", "»" and the like, before which a line should not end.
bool ClosesABracket(char32_t code);
/// A letter or digit of an alphabet, whose words end a line in a hyphen where they are cut; Chinese characters,
/// kana and Hangul take none.
bool TakesHyphen(char32_t code);

} // namespace engine
