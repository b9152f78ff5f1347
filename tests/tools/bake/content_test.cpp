/*
 * Bakes a minimal project in a temporary folder and checks the settings, boards, texts and version
 * files that come out. Each test starts from content that bakes, then adds or replaces single
 * files, so a failure can be traced to that change. Successful bakes are read back through the
 * app's own models, and faulty ones must throw an error that names the place. The tables of cases
 * cover bad sources, plural forms and placeholders in translations, and the words a glossary
 * forbids.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/common/model/content/content_paths.h"
#include "app/common/model/content/versions.h"
#include "app/content/model/settings.h"
#include "shared/storage/compressed_json.h"
#include "shared/storage/files.h"
#include "shared/storage/sqlite.h"
#include "tools/bake/content/content_step.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

using namespace Vantor;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The smallest content that bakes.
struct Project {
    // The files depend on one another. The env "here" selects config/Parameters/here.json, whose
    // clusterEnv together with clientVersion gives the folder storage/live/3.1.4 that Served
    // reads. Polish must answer each English key, so a key added to the English texts here needs a
    // Polish one too.
    Project() {
        Write("config/build.json", R"({"env": "here", "clientVersion": "3.1.4"})");
        Write("config/Parameters/here.json", R"({"clusterEnv": "live"})");
        Write("versions.json", R"({"version": 6})");
        // The id 2 returns in the name of a served file, settings_en_2.bin.
        Write("tests.json", R"([{"id": 2, "percentage": 50, "target": 0}])");
        Write("currency.json", R"({"USD": 1})");
        Write("tables/Parameters.json", R"([{"maxLifes": 5}])");
        // Id is what finds the level again, in the settings and in the boards database.
        Write("levels/town/one.json",
              R"({"header": {"Id": 11, "position": 1}, "contents": {"moves": 9}, "solution": []})");
        Write("texts/en/a.json", R"({"Play": "Go"})");
        Write("texts/en/b.json", R"({"Quit": "Stop"})");
        Write("texts/pl/a.json", R"({"Play": "Graj"})");
        Write("texts/pl/b.json", R"({"Quit": "Wyjdź"})");
    }

    void Write(const std::string& file, std::string_view text) const { WriteFile(folders.content / file, text); }
    std::string Baked(const std::string& file) const { return ReadFile(folders.out / file); }
    std::string Served(const std::string& file) const { return Baked("storage/live/3.1.4/" + file); }

    TemporaryFolder root;
    // Built from root, so it has to stay declared after it. Both folders vanish with the project.
    Folders folders{root / "content", root / "data"};
};

TEST(BakeContent, JoinsTablesLevelsAndTexts) {
    const Project project;
    // Features are optional, so the smallest project has none. Each row of the file ends up as a
    // string that itself holds JSON, which is why the quotes are escaped in the result below.
    project.Write("features/FTUE.json", R"([{"flow": 1}])");
    BakeContent(project.folders);

    const Settings settings = JSON::Deserialize<Settings>(project.Baked(ResourcePaths::kSettings)).value();
    EXPECT_EQ(RowsOf(settings.parameters).at(0)->maxLifes, 5);
    EXPECT_EQ(FindById(settings.boards, 11)->position, 1);
    // No table was written for it, so it stays unset and the bake does not fail.
    EXPECT_FALSE(settings.progressEvent);

    // The baked boards are a compressed SQLite database, which has to be unpacked into a file
    // before it can be opened.
    WriteFile(project.root / "Boards.db", Decompress(project.Baked(ResourcePaths::kBoards)));
    SqliteDatabase boards(project.root / "Boards.db", SqliteDatabase::Access::ReadOnly);
    EXPECT_EQ(BoardData::Parse(boards.Query("SELECT data FROM boards WHERE id = 11").at(0).Text(0)).moves, 9);

    const auto english = JSON::Parse<LocalizationData>(project.Baked(ResourcePaths::Texts("en")));
    // Keys and values are two lists matched by position, so Play at 0 goes with Go at 0. They join
    // a.json and b.json.
    EXPECT_THAT(english.localizationKeys, ElementsAre("Play", "Quit"));
    EXPECT_THAT(english.localizationValues, ElementsAre("Go", "Stop"));
    EXPECT_EQ(project.Baked(ResourcePaths::kRemoteFeatures), R"({"FTUE":["{\"flow\":1}"]})");
}

TEST(BakeContent, TheStorageOffersWhatIsBuiltInAndAsksForNoUpdate) {
    const Project project;
    BakeContent(project.folders);

    const auto versions = JSON::Parse<Versions>(project.Served("versions.json"));
    // The served version equals the built-in one, so a client that compares them finds nothing
    // newer.
    EXPECT_EQ(versions.version, JSON::Parse<Versions>(project.Baked(ResourcePaths::kVersions)).version);
    EXPECT_EQ(versions.bundleVersion, "3.1.4");
    EXPECT_EQ(versions.levelVersion, 0);
    // The served files are compared byte by byte with the built-in ones, so downloading them
    // changes nothing.
    EXPECT_EQ(project.Served("boards.bin"), project.Baked(ResourcePaths::kBoards));
    // The settings are served under -1 and under the id from tests.json, with the same contents in
    // both.
    EXPECT_EQ(project.Served("settings_en_-1.bin"), project.Baked(ResourcePaths::kSettings));
    EXPECT_EQ(project.Served("settings_en_2.bin"), project.Baked(ResourcePaths::kSettings));
}

TEST(BakeContent, AnEditChangesTheFingerprintWithoutANewVersion) {
    const Project project;
    // Bakes into the same output and returns the served fingerprint, so calls can be compared
    // across edits.
    const auto bake = [&] {
        BakeContent(project.folders);
        return JSON::Parse<Versions>(project.Served("versions.json")).fingerprint;
    };
    const std::string before = bake();
    // The same content must give the same fingerprint, otherwise the inequality below would prove
    // nothing.
    EXPECT_EQ(bake(), before);
    // versions.json is left alone, so the edited table is the only cause of the change.
    project.Write("tables/Parameters.json", R"([{"startCoins": 7}])");
    EXPECT_NE(bake(), before);
}

TEST(BakeContent, RewritesOnlyWhatChangedAndEndsLikeAFreshBake) {
    const Project project;
    BakeContent(project.folders);
    EXPECT_EQ(BakeContent(project.folders), 0);

    project.Write("tests.json", "[]");
    project.Write("tables/Parameters.json", R"([{"maxLifes": 6}])");
    // Removing a language takes its baked texts away but does not add to the count.
    std::filesystem::remove_all(project.folders.content / "texts/pl");
    EXPECT_EQ(BakeContent(project.folders), 5);  // the tests, and both copies of the settings and the versions

    // Bakes the same content into an empty folder, to show what the updated output should look
    // like with nothing left over.
    const Folders fresh{project.folders.content, project.root / "fresh"};
    BakeContent(fresh);
    // Stops the test if the lists differ, since the loop below reads each file from both folders.
    ASSERT_EQ(Tools::FilesBelow(project.folders.out), Tools::FilesBelow(fresh.out));
    for (const auto& file : Tools::FilesBelow(fresh.out))
        EXPECT_EQ(project.Baked(file), ReadFile(fresh.out / file)) << file;
}

TEST(BakeContent, ABadSourceIsNamedAndNothingIsWritten) {
    // The message must hold both the file and the place within it. Rows count from 0, so
    // [1].unlockLvl is in the second row, and contestRewardsList[0].ikon goes down into a nested
    // list. The rows cover unknown keys, wrong types, broken JSON, table names that are unknown or
    // reserved, a level Id used twice, and a text key repeated across files or within one.
    const struct {
        const char* file;
        const char* text;
        const char* place;
    } cases[] = {
        {"tables/Boosts.json", R"([{"name": "a"}, {"unlockLvl": 3}])", "[1].unlockLvl: unknown key"},
        {"tables/StarRace.json", R"([{"contestRewardsList": [{"ikon": ""}]}])", "contestRewardsList[0].ikon"},
        {"tables/Boosts.json", R"([{"position": "first"}])", "[0].position"},
        {"tables/Boosts.json", "[{", "Boosts.json"},
        {"tables/Bosts.json", "[]", "no table of this name"},
        {"tables/Boards.json", "[]", "made from the levels"},
        {"levels/two.json", R"({"header": {"Id": 11}, "contents": {}})", "taken by town/one.json"},
        {"levels/two.json", R"({"header": {"Id": 12, "hard": true}, "contents": {}})", "header.hard"},
        {"levels/two.json", R"({"header": {"Id": 12}, "contents": {"moves": []}})", "contents.moves"},
        {"texts/en/c.json", R"({"Play": "Again"})", "Play: this key already stands in a.json"},
        {"texts/en/c.json", R"({"New": "a", "New": "b"})", "New"},
    };
    for (const auto& c : cases) {
        // A new project for each row keeps one fault from hiding the next.
        const Project project;
        project.Write(c.file, c.text);
        EXPECT_THAT([&] { BakeContent(project.folders); },
                    testing::ThrowsMessage<JsonError>(AllOf(HasSubstr(c.file), HasSubstr(c.place))))
            << c.text;
        // The output folder must not even exist, so the sources have to be checked before the
        // first file is written.
        EXPECT_FALSE(std::filesystem::exists(project.folders.out));
    }
}

TEST(BakeContent, ALanguageSaysWhatEnglishSaysWithItsOwnFormsOfACount) {
    // The part after # names a plural form. English needs two, while other languages have their
    // own sets.
    const char* englishCars = R"({"Cars#one": "a car", "Cars#other": "{count} cars"})";
    // Polish bakes with one, few, many and other, and is refused when few is missing. Japanese has
    // only other, so Cars#one is one too many. A placeholder may be neither dropped nor added:
    // {level} on one side alone fails in both directions. The German row holds only a.json and so
    // lacks Quit, which English has in b.json.
    const struct {
        std::vector<std::pair<const char*, const char*>> files;
        const char* problem;  // none for content that bakes
    } cases[] = {
        {{{"texts/en/c.json", englishCars},
          {"texts/pl/c.json", R"({"Cars#one": "auto", "Cars#few": "{count} auta", "Cars#many": "{count} aut",
                                  "Cars#other": "{count} auta"})"}},
         nullptr},
        {{{"texts/pl/c.json", R"({"Extra": "x"})"}}, "texts/pl/c.json: Extra: English has no such text"},
        {{{"texts/de/a.json", R"({"Play": "Los"})"}}, "texts/de: Quit: missing: English has it in"},
        {{{"texts/en/c.json", R"({"Lvl": "Level {level}"})"}, {"texts/pl/c.json", R"({"Lvl": "Poziom"})"}},
         "texts/pl/c.json: Lvl: drops the {level} that English has"},
        {{{"texts/en/c.json", R"({"Lvl": "Level"})"}, {"texts/pl/c.json", R"({"Lvl": "Poziom {level}"})"}},
         "texts/pl/c.json: Lvl: English has no {level}"},
        {{{"texts/en/c.json", englishCars}, {"texts/pl/c.json", R"({"Cars#one": "auto", "Cars#other": "aut"})"}},
         "texts/pl/c.json: Cars: lacks the form #few"},
        {{{"texts/en/c.json", englishCars},
          {"texts/ja/a.json", R"({"Play": "プレイ", "Quit": "やめる", "Cars#one": "1台", "Cars#other": "{count}台"})"}},
         "texts/ja/a.json: Cars#one: this language has no such form"},
        {{{"texts/en/c.json", englishCars}, {"texts/pl/c.json", R"({"Cars": "auta"})"}},
         "texts/pl/c.json: Cars: English says it by count"},
    };
    for (const auto& c : cases) {
        const Project project;
        for (const auto& [file, text] : c.files) project.Write(file, text);
        if (c.problem) {
            EXPECT_THAT([&] { BakeContent(project.folders); }, testing::ThrowsMessage<JsonError>(HasSubstr(c.problem)));
        } else {
            EXPECT_NO_THROW(BakeContent(project.folders));
        }
    }
}

TEST(BakeContent, ATextThatNamesAThingAsItsGlossaryForbidsIsRefused) {
    // A star stands for the rest of a word: "plansz*" catches Planszy, in either letter case.
    // Without one the whole word must match, so "etap" leaves Etapy alone.
    const char* polish = R"({"level": {"say": "poziom", "not": ["plansz*", "etap"]}})";
    // A star in front matches endings, so "*йте" catches Собирайте but not собирай. "вы" is a
    // whole word and does not touch Выиграй.
    const char* russian = R"({"you": {"say": "ты", "not": ["вы", "ваш*", "*йте"]}})";
    // Japanese puts no spaces between words, so an avoided word has to be found inside a longer
    // run. Where the word to say contains the avoided one, as in two rows below, only an
    // occurrence outside it counts: "ドライブ旅行でドライブ旅" fails for its last part.
    const char* japanese = R"({"the road trip": {"say": "ドライブ旅", "not": ["ドライブ旅行"]}})";
    // With exactCase the polite "Sie" is caught, while "sie" inside a sentence passes.
    const char* german = R"({"you": {"say": "du", "not": ["Sie", "Ihnen"], "exactCase": true}})";
    // An allowed phrase excuses only its own occurrence. "Sie warten schon. Spielen Sie!" still
    // fails for the second Sie, and "Sie haben" is not on the list.
    const char* germanThey =
        R"({"you": {"say": "du", "not": ["Sie", "Ihnen"], "allow": ["Sie warten"], "exactCase": true}})";
    // A digit in front excuses "만", which can be part of a number, but not "판": "3판" is refused.
    const char* korean = R"({"a bay": {"say": "해변", "not": ["만*"]}, "level": {"say": "레벨", "not": ["판"]}})";
    const struct {
        const char* glossary;
        const char* file;
        const char* text;
        const char* problem;            // none for a text that bakes
        // Needed where the text has a placeholder, because English must have the same one or the
        // bake fails for that reason instead.
        const char* english = nullptr;  // in place of the project's own
    } cases[] = {
        {polish, "texts/pl/a.json", R"({"Play": "Zagraj 5 plansz"})", R"(Play: "plansz" names level, which)"},
        {polish, "texts/pl/a.json", R"({"Play": "Planszy nie ma"})", R"("Planszy" names level)"},
        {polish, "texts/pl/a.json", R"({"Play": "Etapy i poziomy"})", nullptr},  // "etap" is a whole word
        {polish, "texts/pl/a.json", R"({"Play": "Kolejny etap!"})", R"("etap")"},
        {russian, "texts/ru/a.json", R"({"Play": "Выиграй и собирай"})", nullptr},
        {russian, "texts/ru/a.json", R"({"Play": "Вы выиграли"})", R"("Вы" names you)"},
        {russian, "texts/ru/a.json", R"({"Play": "Собирайте машины"})", R"("Собирайте")"},
        {japanese, "texts/ja/a.json", R"({"Play": "ドライブ旅へ"})", nullptr},
        {japanese, "texts/ja/a.json", R"({"Play": "ドライブ旅行へ"})", R"("ドライブ旅行" names the road trip)"},
        {R"({"the road trip": {"say": "ドライブ旅行", "not": ["ドライブ旅"]}})", "texts/ja/a.json",
         R"({"Play": "ドライブ旅行でドライブ旅"})", R"("ドライブ旅" names the road trip)"},
        {R"({"the road trip": {"say": "ドライブ旅行", "not": ["ドライブ旅"]}})", "texts/ja/a.json",
         R"({"Play": "ドライブ旅行へ"})", nullptr},  // the word to say holds the avoided one
        {R"({"level": {"say": "poziom", "not": []}})", "texts/pl/a.json", R"({"Play": "Graj"})", "names no words"},
        {german, "texts/de/a.json", R"({"Play": "Die Autos: sie fahren los"})", nullptr},
        {german, "texts/de/a.json", R"({"Play": "Spielen Sie los"})", R"("Sie" names you)"},
        // German capitalises "sie" (they) at a sentence's start, where the polite Sie stands most often: the entry
        // names the phrases in which it means "they", and a polite text still stops.
        {germanThey, "texts/de/a.json", R"({"Play": "Die Autos? Sie warten schon."})", nullptr},
        {germanThey, "texts/de/a.json", R"({"Play": "Sie warten schon. Spielen Sie!"})", R"("Sie" names you)"},
        {germanThey, "texts/de/a.json", R"({"Play": "Sie haben gewonnen."})", R"("Sie" names you)"},
        // Korean writes large numbers with words: "만" is a bay alone and ten thousand after digits.
        {korean, "texts/ko/a.json", R"({"Play": "코인 1만 3천 개"})", nullptr},
        {korean, "texts/ko/a.json", R"({"Play": "만으로 가요"})", R"("만으로" names a bay)"},
        {korean, "texts/ko/a.json", R"({"Play": "3판 남았어요"})", R"("판" names level)"},
        // A word is whole as the language's rules part it: the elided article stands apart, a count does not.
        {R"({"ad": {"say": "pub", "not": ["annonce*"]}})", "texts/fr/a.json", R"({"Play": "Regarde l'annonce !"})",
         R"("annonce" names ad)"},
        {R"({"moves": {"say": "Züge", "not": ["x"]}})", "texts/de/a.json", R"({"Play": "x8 Züge"})", nullptr},
        {R"({"bundle": {"say": "pakiet", "not": ["paczk* monet"]}})", "texts/pl/a.json",
         R"({"Play": "Dwie paczki monet"})", R"("paczki monet" names bundle)"},
        {R"({"level": {"say": "poziom", "not": ["*"]}})", "texts/pl/a.json", R"({"Play": "Graj"})", "names no word"},
        // A placeholder is the code's name for what it fills in.
        {R"({"coin": {"say": "moneta", "not": ["coins"]}})", "texts/pl/a.json", R"({"Play": "{coins} monet"})", nullptr,
         R"({"Play": "{coins} coins"})"},
        {R"({"coin": {"say": "moneta", "not": ["coins"]}})", "texts/pl/a.json", R"({"Play": "{coins} coins"})",
         R"("coins" names coin)", R"({"Play": "{coins} coins"})"},
    };
    for (const auto& c : cases) {
        const Project project;
        // The two letters after "texts/", so "texts/pl/a.json" gives "pl".
        const std::string language = std::string(c.file).substr(6, 2);
        project.Write("texts/" + language + "/glossary.json", c.glossary);
        // The project holds only English and Polish. Another language needs an answer to Quit as
        // well, or the bake would stop at the missing key and not reach the outcome under test.
        if (language != "pl") project.Write("texts/" + language + "/b.json", R"({"Quit": "-"})");
        project.Write(c.file, c.text);
        if (c.english) project.Write("texts/en/a.json", c.english);
        if (c.problem) {
            // The quoted word in the message is the one from the text, not the pattern, so a row
            // also shows what the pattern matched.
            EXPECT_THAT([&] { BakeContent(project.folders); }, testing::ThrowsMessage<JsonError>(HasSubstr(c.problem)))
                << c.text;
        } else {
            EXPECT_NO_THROW(BakeContent(project.folders)) << c.text;
        }
    }
}

}  // namespace
}  // namespace Bake
