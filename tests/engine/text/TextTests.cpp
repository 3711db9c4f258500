/*
 * Pins down line breaking, shrinking, hyphens, ellipses and shaping by reading the finished layout
 * instead of a picture. A test makes a label, usually as wide as some measured text, and asks for
 * its layout; widths are thus never written as numbers that depend on a font. Shaped text is
 * shared between labels, which is why one test needs a text of its own. Log entries are taken out
 * with TakeFaults where a fault is expected.
 */
#include "engine/ui/Text.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/Languages.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

// Makes labels and turns their lines back into text. Labels sit at the bottom left, so character
// rectangles can be compared with plain numbers.
class TextTest : public support::SceneTest {
protected:
    Text& Label(std::string text, Vec2 size = {1000, 1000}, const TextStyle& style = {}) {
        Text& label = GameObject::Create("Label").Add<Text>();
        label.Frame().Pin(anchor::bottomLeft);
        label.Frame().SetSize(size);
        label.SetStyle(style);
        label.SetText(std::move(text));
        return label;
    }

    // Measures with a fresh label in the default style, so the result holds only for labels of
    // that font and size.
    float WidthOf(std::string text) { return Label(std::move(text)).PreferredWidth(); }

    static Lines LinesOf(Text& label) {
        const std::string& text = label.GetText();
        const auto shaped = ShapedText::Of(text, label.Style().font, label.Style().markup);
        // Lines count in characters, not bytes. An index past the last character stands for the
        // end of the text, as happens for the final line and for the empty one after a closing
        // line feed.
        const auto offset = [&](size_t i) {
            return i < shaped->characters.size() ? shaped->characters[i].offset : text.size();
        };
        Lines lines;
        for (const TextLine& line : label.Layout().Lines())
            lines.push_back(text.substr(offset(line.begin), offset(line.end) - offset(line.begin)));
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereEachScriptAllows) {
    // roomFor is the text whose width the label gets, so a break must come where that room ends or
    // earlier. Blanks at a line's end may hang over: "one   two" with room for "one " keeps its
    // three blanks on the first line. With no room at all, a line still takes one whole character,
    // accent included.
    const struct {
        std::string text, roomFor;
        Lines lines;
        // Set where a word had to be cut, which counts as spilling even if the label is high
        // enough.
        bool spills = false;
    } cases[] = {
        {"one two three", "one two", {"one two ", "three"}},
        {"one   two", "one ", {"one   ", "two"}},
        {"a\r\n\nb\n", "wide enough", {"a\r\n", "\n", "b\n", ""}},
        {"well-known", "well-know", {"well-", "known"}},
        {"go 10\u00A0km", "go 10 k", {"go ", "10\u00A0km"}},
        {"mmmmm", "mmm-", {"mmm", "mm"}, true},
        {"mmmmm", "mmm", {"mm", "mmm"}, true}, // with room for the hyphen
        {"e\u0301e\u0301", "", {"e\u0301", "e\u0301"}, true},
        {"たまごです。", "たまごです", {"たまごで", "す。"}},
        {"ルーン1つに融合します。", "ルーン1つに融合", {"ルーン1つに", "融合します。"}},
        // A phrase too long for any line goes on from a short one, rather than leaving a particle alone on its line.
        {"しばらくクリーチャーが集まってきます。",
         "クリーチャー",
         {"しばらく", "クリーチャー", "が集まってき", "ます。"}},
        {"알을 부화하세요", "알을 부화하세", {"알을 ", "부화하세요"}},
        {"부화하세요", "부화하", {"부화하", "세요"}},
        // A word cut for want of room keeps its brackets with it, and leaves no letter alone.
        {"ЯЙЦА)", "ЯЙЦА", {"ЯЙЦ", "А)"}, true},
        {"mm(ii", "mm(", {"mm", "(ii"}, true},
        {"Сверхзрение", "Сверхзрени-", {"Сверхзрен", "ие"}, true},
    };
    for (const auto& [text, roomFor, lines, spills] : cases) {
        Text& label = Label(text, {WidthOf(roomFor), 1000});
        EXPECT_EQ(LinesOf(label), lines);
        EXPECT_EQ(label.Spills(), spills) << text;
    }
}

TEST_F(TextTest, EveryLanguageHasItsGlyphsAndFitsItsPreferredSize) {
    for (const Font font : {Font::Body, Font::Bold, Font::Title})
        for (const char* sample : support::languageSamples) {
            Text& label = Label(sample, {}, {.font = font});
            const float width = label.PreferredWidth();
            // The preferred width must be just enough: if it came out a little short, the sample
            // would wrap or be cut.
            label.Frame().SetSize({width, label.PreferredHeight(width)});
            EXPECT_EQ(label.Layout().Lines().size(), 1u) << sample;
            EXPECT_FALSE(label.Spills()) << sample;
            // Glyph 0 is what a font shows for a character it lacks.
            EXPECT_THAT(label.Layout().Glyphs(),
                        testing::Each(testing::Field(&TextLayout::Glyph::index, testing::Ne(0u))))
                << sample;
        }
}

TEST_F(TextTest, AlignsWithTheBlanksAtItsEnds) {
    const float blank = WidthOf(" ");
    // Keeps the tolerance of 1 below meaningful; with a very narrow blank, ignoring the blanks
    // would pass too.
    ASSERT_GT(blank, 5);
    Text& label = Label(" ab  ", {400, 200}, {.alignment = anchor::topRight});
    EXPECT_NEAR(label.CharacterRect(2).max.x, 400 - 2 * blank, 1);
    EXPECT_NEAR(label.CharacterRect(2).max.y, 200, 0.01f);
    // Offset 5 is the end of the text, where the last blank meets the label's right edge.
    EXPECT_NEAR(label.CharacterRect(5).min.x, 400, 0.01f);
    label.SetAlignment(anchor::bottomLeft);
    EXPECT_NEAR(label.CharacterRect(1).min.x, blank, 1);
    EXPECT_NEAR(label.CharacterRect(1).min.y, 0, 0.01f);
}

TEST_F(TextTest, MarkupColoursNestAndTakeNoRoom) {
    const std::string text = "a<color=#ff0000>b<color=#00FF0080>c</color>d</color>e";
    Text& label = Label(text, {1000, 100}, {.markup = true});
    std::vector<std::optional<Color>> colors;
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs())
        colors.push_back(glyph.color);
    const Color red = Color::Hex(0xFF0000);
    EXPECT_THAT(colors, ElementsAre(std::nullopt, red, Color::Hex(0x00FF00, 128.f / 255), red, std::nullopt));
    // Rectangles are asked for by offset in the raw text, tags included, so the last byte here is
    // the same "e" as offset 4 of "abcde".
    EXPECT_EQ(label.CharacterRect(text.size() - 1), Label("abcde", {1000, 100}).CharacterRect(4));

    EXPECT_EQ(Label(text).Layout().Glyphs().size(), text.size()) << "markup is off";
    // A tag that is unpaired, malformed or unknown is shown as written, so there are as many
    // glyphs as bytes.
    for (const std::string broken : {"a</color>", "<color=#ff00zz>a", "<color=red>a", "<color=#ff0000", "<b>a</b>"})
        EXPECT_EQ(Label(broken, {1000, 100}, {.markup = true}).Layout().Glyphs().size(), broken.size()) << broken;
}

TEST_F(TextTest, ShrinksNoFurtherThanItMust) {
    const std::string word = "Drachenzähmer";
    const float width = WidthOf(word);
    EXPECT_EQ(Label(word, {width, 200}, {.minSize = 20}).Layout().FontSize(), 42);

    // Room for the word at size 30.5, so the largest whole size that fits is 30.
    Text& shrunk = Label(word, {width * 30.5f / 42, 200}, {.minSize = 20});
    EXPECT_EQ(shrunk.Layout().FontSize(), 30) << "rather than cut the word";
    EXPECT_FALSE(shrunk.Spills());
    // The narrow width asks for no more height than the full one, so the word is not counted as
    // two lines.
    EXPECT_EQ(shrunk.PreferredHeight(width * 30.5f / 42), shrunk.PreferredHeight(width));

    // A third of the width would need size 14; shrinking stops at 20 and the word spills.
    Text& squeezed = Label(word, {width / 3, 200}, {.minSize = 20});
    EXPECT_EQ(squeezed.Layout().FontSize(), 20);
    EXPECT_TRUE(squeezed.Spills());
}

TEST_F(TextTest, AWordInKatakanaShrinksRatherThanBreakWhereItMay) {
    const std::string text = "経験値ブースター";
    const float width = WidthOf("経験値ブ");
    EXPECT_EQ(LinesOf(Label(text, {width, 1000})), (Lines{"経験値", "ブース", "ター"})) << "with no room to shrink";
    // The second word has five characters in room for four, so about 4/5 of size 42 is enough,
    // well above the minimum of 20.
    Text& shrunk = Label(text, {width, 1000}, {.minSize = 20});
    EXPECT_EQ(LinesOf(shrunk), (Lines{"経験値", "ブースター"}));
    EXPECT_LT(shrunk.Layout().FontSize(), 42);
    EXPECT_FALSE(shrunk.Spills());
}

TEST_F(TextTest, AWordCutForWantOfRoomEndsItsLineInAHyphen) {
    const std::string word = "Zuckerpflaume";
    const uint32_t hyphen = Label("-").Layout().Glyphs()[0].index;
    // Two lines hold the whole word, so the second style must give the same hyphen and no
    // ellipsis.
    for (const TextStyle& style : {TextStyle{}, TextStyle{.maxLines = 2, .ellipsis = true}}) {
        const float width = WidthOf("Zuckerpflau");
        Text& label = Label(word, {width, 1000}, style);
        ASSERT_EQ(label.Layout().Lines().size(), 2u);
        EXPECT_TRUE(label.Layout().Lines()[0].cutsWord);
        const auto glyphs = label.Layout().Glyphs();
        const size_t firstLine = label.Layout().Lines()[0].end - label.Layout().Lines()[0].begin;
        // Thirteen letters and the hyphen. The count also needs "fl" to stay two glyphs, and lets
        // firstLine, a number of characters, serve as an index into the glyphs.
        ASSERT_EQ(glyphs.size(), word.size() + 1);
        EXPECT_EQ(glyphs[firstLine].index, hyphen) << "after the first line";
        EXPECT_NE(glyphs.back().index, hyphen) << "the word's end has none";
        EXPECT_LE(label.Layout().Extent().Width(), width + 1);
    }
    // The thirteen letters alone: neither the blank at the break nor a hyphen adds a glyph.
    EXPECT_EQ(Label("Zucker pflaume", {WidthOf("Zucker pfl"), 1000}).Layout().Glyphs().size(), 13u)
        << "a line that ends between words has none";
}

TEST_F(TextTest, ACutBetweenCharactersThatWriteNoHyphenGetsNone) {
    const uint32_t hyphen = Label("-").Layout().Glyphs()[0].index;
    // Japanese may not start a line with a long vowel mark or a small kana, so each of these lines is a cut.
    for (const std::string word : {"ルーーン", "シャッョ", "漢ーー", "모ー"}) {
        // These characters take three bytes each in UTF-8.
        const std::string first = word.substr(0, 3); // one character
        // Wide enough for one character and a hyphen, too narrow for two characters.
        Text& label = Label(word, {WidthOf(first + "-"), 1000});
        ASSERT_GE(label.Layout().Lines().size(), 2u) << word;
        EXPECT_TRUE(label.Layout().Lines()[0].cutsWord) << word;
        EXPECT_EQ(LinesOf(label)[0], first);
        for (const auto& glyph : label.Layout().Glyphs())
            EXPECT_NE(glyph.index, hyphen) << word;
    }
}

TEST_F(TextTest, SpillsOrEndsInAnEllipsis) {
    const std::string text = "one two three four five six";
    // An empty text still has the height of one line.
    const float width = WidthOf("one two three"), line = Label("").PreferredHeight(0);
    const uint32_t ellipsis = Label("…").Layout().Glyphs()[0].index;
    // Wrapped, the text spills because the label is one line high; unwrapped, because it is too
    // wide.
    for (TextStyle style : {TextStyle{}, TextStyle{.wrap = false}}) {
        Text& label = Label(text, {width, line}, style);
        EXPECT_TRUE(label.Spills());
        style.ellipsis = true;
        label.SetStyle(style);
        EXPECT_FALSE(label.Spills());
        EXPECT_EQ(label.Layout().Glyphs().back().index, ellipsis);
        // The ellipsis stays within the width and wastes less than 42, the font size, before it.
        EXPECT_THAT(label.Layout().Extent().Width(), testing::AllOf(testing::Le(width + 1), testing::Gt(width - 42)));
        label.SetText("one two");
        EXPECT_NE(label.Layout().Glyphs().back().index, ellipsis);
    }
    EXPECT_FLOAT_EQ(Label(text, {}, {.maxLines = 2}).PreferredHeight(WidthOf("three")), 2 * line);
    EXPECT_TRUE(Label("a", {100, 20}).Spills()) << "too low for one line";
}

TEST_F(TextTest, SurvivesAnyBytesInAnyRoom) {
    // Broken UTF-8, a zero byte, a lone accent and a word of 5000 letters, laid out in no room,
    // negative room and little room.
    const std::string texts[] = {
        "",     "\xFF\xC3(\xE2\x82",   "🐉 שלום \u200D\t\x01", std::string("a\0b", 3), "\u0301",
        "\n\n", std::string(5000, 'w')};
    for (const std::string& text : texts)
        for (const Vec2& size : {Vec2(0), Vec2(-50), Vec2(300, 60)}) {
            Text& label = Label(text, size, {.minSize = 10, .ellipsis = true, .markup = true});
            // Offset 99 lies past the end of all but the longest text. Adding the two numbers
            // checks both, since neither infinity nor NaN becomes finite in a sum.
            EXPECT_TRUE(std::isfinite(label.PreferredHeight(size.x) + label.CharacterRect(99).max.x));
        }
    EXPECT_GT(WidthOf("a\xFF🐉"), WidthOf("a")) << "what is unknown shows a mark";
}

TEST_F(TextTest, ShapesOnceForEveryWidthSizeAndLabel) {
    // A text already shaped elsewhere would not raise the count, and the test would prove nothing.
    const std::string text = "a text that no other test sets";
    Text& label = Label(text);
    // Asks for a result of the layout, so that the shaping is done before the count is read.
    label.Spills();
    const int64_t shapings = ShapedText::ShapingCount();
    EXPECT_GT(label.PreferredHeight(200), label.PreferredHeight(900));
    label.SetFontSize(30);
    label.Spills();
    Label(text).Spills();
    EXPECT_EQ(ShapedText::ShapingCount(), shapings);
    label.SetText(text + "!");
    label.Spills();
    EXPECT_EQ(ShapedText::ShapingCount(), shapings + 1);
}

TEST_F(TextTest, FindsIconsByName) {
    for (const char* name : {"close", "plus", "map-marker"})
        EXPECT_NE(Label(Text::Icon(name)).Layout().Glyphs()[0].index, 0u) << name;
    EXPECT_EQ(Text::Icon("no-such-icon"), "");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("no-such-icon")));
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndOnlyWhenNeeded) {
    const support::ScratchFolder folder;
    // Links in one font directory only, so the fonts for Japanese and Korean are not found, even
    // where they are installed.
    std::filesystem::create_directory_symlink("/usr/share/fonts/truetype", folder.path / "truetype");
    FontLibrary fonts(folder.path);
    const FontFace* latin = fonts.FaceFor(Font::Body, U"ж");
    EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
    // With no face for the characters, the first one is handed out again; two such requests leave
    // one fault.
    EXPECT_EQ(fonts.FaceFor(Font::Body, U"あ"), latin);
    EXPECT_EQ(fonts.FaceFor(Font::Body, U"한"), latin);
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("install the package fonts-noto-cjk")));
}

} // namespace
} // namespace engine
