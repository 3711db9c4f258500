/*
 * Answers questions about UTF-8 text with the help of ICU. The three functions that look for
 * bounds share one path: each keeps an iterator of its own kind, and Bounds sets it on the text
 * and collects each stop as a byte offset. The tests of single codes read ICU's character
 * properties and keep no state.
 */
#include "engine/text/Unicode.h"

#include <fmt/format.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace engine {
namespace {

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("Cannot find text bounds: {}", u_errorName(status)));
}

/// Strict rules keep small kana and the long-vowel mark from starting a line.
icu::LocalUBreakIteratorPointer OpenIterator(UBreakIteratorType type, const char* locale = "en@lb=strict") {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer iterator(ubrk_open(type, locale, nullptr, 0, &status));
    Check(status);
    return iterator;
}

std::vector<size_t> Bounds(UBreakIterator* iterator, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status));
    // ICU functions do nothing when handed a status that has already failed, so one check after
    // both calls is enough. The iterator reads the caller's bytes, and each call gives it a new
    // text before it reads again.
    ubrk_setUText(iterator, source.getAlias(), &status);
    Check(status);
    std::vector<size_t> bounds;
    // The first bound is 0 even for an empty text, so the list is never empty.
    for (int32_t bound = ubrk_first(iterator); bound != UBRK_DONE; bound = ubrk_next(iterator))
        bounds.push_back(size_t(bound));
    return bounds;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    std::u32string codes;
    for (int32_t at = 0, size = int32_t(text.size()); at < size;) {
        UChar32 code = 0;
        // Moves the position past what it read, at least one byte even where the bytes are
        // malformed, so the loop comes to an end.
        U8_NEXT_OR_FFFD(bytes, at, size, code);
        codes.push_back(char32_t(code));
    }
    return codes;
}

std::string EncodeUtf8(char32_t code) {
    uint8_t bytes[U8_MAX_LENGTH];
    int32_t size = 0;
    // This macro does not check the code, which must be a valid code point. U+00E9 becomes the two
    // bytes C3 A9.
    U8_APPEND_UNSAFE(bytes, size, code);
    return {bytes, bytes + size};
}

std::vector<size_t> CharacterBounds(std::string_view text) {
    // An iterator holds its text and its position, so threads cannot share one; each opens its own
    // at its first call and keeps it.
    thread_local const auto iterator = OpenIterator(UBRK_CHARACTER);
    return Bounds(iterator.getAlias(), text);
}

std::vector<size_t> LineBreakChances(std::string_view text) {
    thread_local const auto iterator = OpenIterator(UBRK_LINE);
    return Bounds(iterator.getAlias(), text);
}

std::vector<size_t> PhraseBreakChances(std::string_view text) {
    thread_local const auto iterator = OpenIterator(UBRK_LINE, "ja@lb=strict;lw=phrase");
    return Bounds(iterator.getAlias(), text);
}

bool IsControl(char32_t code) {
    return u_charType(UChar32(code)) == U_CONTROL_CHAR;
}

bool IsInvisible(char32_t code) {
    return u_hasBinaryProperty(UChar32(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(char32_t code) {
    // No-break spaces are not white space to this function, while tabs and line feeds are.
    return u_isWhitespace(UChar32(code));
}

bool IsHangul(char32_t code) {
    // This also accepts characters that several scripts share, if Hangul is among them.
    return uscript_hasScript(UChar32(code), USCRIPT_HANGUL);
}

bool IsKana(char32_t code) {
    return uscript_hasScript(UChar32(code), USCRIPT_HIRAGANA) || uscript_hasScript(UChar32(code), USCRIPT_KATAKANA);
}

bool IsKatakana(char32_t code) {
    return uscript_hasScript(UChar32(code), USCRIPT_KATAKANA);
}

bool OpensABracket(char32_t code) {
    return u_getIntPropertyValue(UChar32(code), UCHAR_LINE_BREAK) == U_LB_OPEN_PUNCTUATION;
}

bool ClosesABracket(char32_t code) {
    const auto kind = u_getIntPropertyValue(UChar32(code), UCHAR_LINE_BREAK);
    // Unicode keeps ")" and "]" in a class apart from other closing marks such as "}", so both are
    // asked for.
    return kind == U_LB_CLOSE_PUNCTUATION || kind == U_LB_CLOSE_PARENTHESIS;
}

bool TakesHyphen(char32_t code) {
    switch (u_getIntPropertyValue(UChar32(code), UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_HEBREW_LETTER:
    case U_LB_NUMERIC: return true;
    default: return false;
    }
}

} // namespace engine
