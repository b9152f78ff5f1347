#include "engine/text/line_breaks.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The text with a bar after each letter where a line may end, and a hash where one must, but the last.
std::u32string Marked(std::u32string_view text, std::string_view language) {
    std::vector<LineBreak> breaks;
    FindLineBreaks(text, language, breaks);
    std::u32string marked;
    for (size_t i = 0; i < text.size(); ++i) {
        marked += text[i];
        if (breaks[i] == LineBreak::Allow) marked += U'|';
        if (breaks[i] == LineBreak::Must && i + 1 < text.size()) marked += U'#';
    }
    EXPECT_EQ(breaks.back(), LineBreak::Must) << "the text ends its line";
    return marked;
}

/// The text in UTF-8, to show in a failure.
std::string Utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        if (letter < 0x80) {
            bytes += static_cast<char>(letter);
        } else if (letter < 0x800) {
            bytes += static_cast<char>(0xc0 | (letter >> 6));
            bytes += static_cast<char>(0x80 | (letter & 0x3f));
        } else if (letter < 0x10000) {
            bytes += static_cast<char>(0xe0 | (letter >> 12));
            bytes += static_cast<char>(0x80 | ((letter >> 6) & 0x3f));
            bytes += static_cast<char>(0x80 | (letter & 0x3f));
        } else {
            bytes += static_cast<char>(0xf0 | (letter >> 18));
            bytes += static_cast<char>(0x80 | ((letter >> 12) & 0x3f));
            bytes += static_cast<char>(0x80 | ((letter >> 6) & 0x3f));
            bytes += static_cast<char>(0x80 | (letter & 0x3f));
        }
    }
    return bytes;
}

TEST(LineBreaks, LinesEndBetweenWordsAsEachLanguageAllows) {
    const struct {
        const char* language;
        std::u32string_view marked;
    } cases[] = {
        // Long words stay whole; a hyphen and a space are the places.
        {"de", U"Jetzt |ansehen"},
        {"de", U"Sonderangebotswochenende"},
        {"de", U"Tages-|Rätsel |(neu!)"},
        {"ru", U"Выгоднее |всего"},
        {"ru", U"Смотреть |видео, |чтобы |получить"},
        {"ru", U"Трать |их |с умом! |Рядом |с конусом |— |в нашей"},
        // Polish, Czech and Russian take a one-letter word down with the word after it.
        {"pl", U"Obejrzyj |reklamę |i zdobądź |żółwia"},
        {"pl", U"Zabierz |auta |z lądowiska"},
        {"pl", U"W tym |poziomie"},
        {"pl", U"Idź |dalej |i zdobywaj, |a potem..."},
        {"cs", U"Jdi |k cíli"},
        {"pt", U"Assistir |vídeo"},
        {"en", U"108h |32m"},
        {"en", U"one\n#two"},
        // French keeps a verb with the pronoun that a hyphen joins to it, in any case, and parts a compound.
        {"fr", U"Envoie-le |à |tes |amis"},
        {"fr", U"Donne-moi |tes |vies, |vas-y, |prends-en, |dis-leur"},
        {"fr", U"Va-t-il |gagner ? |ENVOIE-LES"},
        {"fr", U"Donne-le-moi"},
        {"fr", U"Porte-|clés |bleu-|vert"},
        {"en", U"Send-|le"},
        // Japanese: between words, where a phrase ends, so that a word in katakana, in ideographs or in kana stays
        // whole, and no line starts with a small kana, a long vowel or a closing mark.
        {"ja", U"毎日|ルーレット"},
        {"ja", U"一番お|トク"},
        {"ja", U"南の|島の|冒険"},
        {"ja", U"ドライブ|旅行"},
        {"ja", U"20日 |11時間"},
        {"ja", U"あいうえ。|か"},
        {"ja", U"ちょっと|待って、ぁ"},
        {"ja", U"「ラッキー」|です"},
        {"ja", U"矢印を|タップして|車を|入れよう。|同じ|色を|3台|並べるとそろうよ！"},
        {"ja", U"ゴミ箱のとなりでそろえて|空にしよう！"},
        {"ja", U"課題を|クリアして|先へ|進み、|ごほうびをもらおう。"},
        // A verb keeps its ending and a word its particle, though ICU's phrases end before them.
        {"ja", U"道にそって、|1レベルずつ|進もう！"},
        {"ja", U"レベル4を|タップして|遊ぼう！"},
        {"ja", U"1台で|1手、|大事に|使おう！"},
        {"ja", U"ランキングでこの|名前が|出るよ"},
        {"ja", U"ライバルを|追いぬこう"},
        // A word of katakana and ideographs stays whole where no phrase ends inside it, and so does a word with the
        // ideograph that stands before or after it as its part.
        {"ja", U"この|レベルは|クリア済みなので、|連勝には|数えられないよ。"},
        {"ja", U"3ステージで|15レベル。|各ステージの|最後にごほうびがあるよ。"},
        {"ja", U"新レベル|近日|登場！"},
        // Korean: between words only, digits and counters together.
        {"ko", U"매일 |룰렛 |25개를 |받으세요!"},
        {"ko", U"광고 |보기"},
        // A word of one syllable goes down with the word it reads with.
        {"ko", U"에피소드 |끝의 |열쇠까지 |가면 |이 상자가 |열려요!"},
        {"ko", U"더 많이 |받아요"},
    };
    for (const auto& c : cases) {
        std::u32string text(c.marked);
        std::erase(text, U'|');
        std::erase(text, U'#');
        EXPECT_EQ(Utf8(Marked(text, c.language)), Utf8(c.marked)) << c.language;
    }
}

}  // namespace
}  // namespace Engine
