/*
 * Checks the translation files against each other and against the code and templates that use
 * them. The helpers find asset files by name, read each language into a map from id to text and
 * reduce a text to its set of placeholders. The tests compare these maps and sets, and the last
 * one launches the engine to see the texts in use. Problems inside a file are reported while it is
 * read, so they fail whichever test loads it.
 */
#include "Engine/Application.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Support/EngineTest.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using Texts = std::map<std::string, std::string>;

QStringList AssetFiles(const QString& pattern) {
    QStringList files;
    const auto assets = QString::fromStdString(Engine::Application::SharedDataPath("assets"));
    for (QDirIterator file(assets, {pattern}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        files << file.next();
    }
    return files;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // This does not stop the test: a file that cannot be opened is reported and then read as
    // empty.
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
    return file.readAll();
}

Texts TextsOf(const QString& language) {
    Texts texts;
    for (const QString& file : AssetFiles("*_" + language + ".ts")) {
        QXmlStreamReader xml(Contents(file));
        std::string id;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"message") {
                // The id is kept until the translation element inside this message is reached.
                id = xml.attributes().value("id").toString().toStdString();
            } else if (xml.name() == u"translation") {
                // This reads up to the closing tag and raises a reader error if it meets a child
                // element, which the check after the loop reports.
                const std::string text = xml.readElementText().toStdString();
                EXPECT_FALSE(text.empty()) << id << " is empty in " << file.toStdString();
                // The first text stays when an id comes twice, also when the two are in different
                // files.
                EXPECT_TRUE(texts.emplace(id, text).second) << id << " is defined again in " << file.toStdString();
            }
        }
        // The loop also ends on malformed XML, so without this check a broken file would just look
        // shorter.
        EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    }
    return texts;
}

std::set<std::string> Captures(const QString& text, const QString& pattern) {
    std::set<std::string> captures;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) {
        // Group 1 is what counts, so a pattern must have one. Being a set, the result ignores
        // order and repetition.
        captures.insert(match.captured(1).toStdString());
    }
    return captures;
}

std::set<std::string> Placeholders(const std::string& text) {
    // Finds "{0}" as well as "%1"; a translation may therefore place them in another order.
    return Captures(QString::fromStdString(text), R"((\{\d+\}|%\d))");
}

TEST(Translations, BothLanguagesHaveTheSameTermsWithTheSamePlaceholders) {
    const Texts english = TextsOf("en");
    Texts russian = TextsOf("ru");
    // Without this, a wrong asset folder would give two empty maps that agree.
    ASSERT_FALSE(english.empty());

    for (const auto& [id, text] : english) {
        // Extracting takes the entry out, so what is left in the map afterwards exists in Russian
        // only.
        if (const auto other = russian.extract(id)) {
            EXPECT_EQ(Placeholders(text), Placeholders(other.mapped())) << id;
        } else {
            ADD_FAILURE() << id << " has no Russian text";
        }
    }
    EXPECT_THAT(russian, testing::IsEmpty()) << "These have no English text";
}

TEST(Translations, EveryKeyThatATemplateOrTheTermTableNamesHasAText) {
    const Texts english = TextsOf("en");

    for (const QString& file : AssetFiles("*.qml")) {
        // Only keys written as a literal in the call are found, not those put together at run
        // time.
        for (const std::string& key : Captures(QString::fromUtf8(Contents(file)), R"re(qsTrId\("([^"]+)"\))re")) {
            EXPECT_TRUE(english.contains(key)) << key << " in " << file.toStdString();
        }
    }

    // Including the table with this macro turns each of its entries into its key followed by a
    // comma.
    const std::vector<std::string> keys{
#define TERM(name, key) key,
#include "Scripts/Localization/Terms.inc"
#undef TERM
    };
    for (const std::string& key : keys) {
        EXPECT_TRUE(english.contains(key)) << key;
    }
}

TEST(Translations, TermsThatCallersFormatKeepTheirArgumentsInEveryLanguage) {
    // Comparing the languages with each other would not notice a placeholder missing from both, so
    // the expected sets are written out here.
    const std::pair<std::string_view, std::set<std::string>> cases[] = {
        {ScriptTerms::version_check_description, {"{0}", "{1}"}},
        {ScriptTerms::need_level, {"{0}"}},
        {ScriptTerms::progress_reward_title, {"{0}"}},
        {ScriptTerms::ends_in, {"{0}"}},
        {ScriptTerms::embroidered, {"{0}"}},
        {ScriptTerms::tourney_reward_window_title, {"{0}"}},
    };
    for (const QString language : {"en", "ru"}) {
        const Texts texts = TextsOf(language);
        for (const auto& [key, placeholders] : cases) {
            const auto text = texts.find(std::string(key));
            // This has to stop the test, since the next line reads through the iterator.
            ASSERT_NE(text, texts.end()) << key;
            EXPECT_EQ(Placeholders(text->second), placeholders) << key << " in " << language.toStdString();
        }
    }
}

using ScriptLocalizationTest = Support::EngineTest;

TEST_F(ScriptLocalizationTest, GivesTheCurrentLanguageAlsoForTheKeyWithACyrillicLetter) {
    Launch({.Language = "en"});
    EXPECT_EQ(ScriptLocalization::_ompleted_patterns(), "Completed patterns");
    // These two keys differ only in the case of a letter and must not be merged.
    EXPECT_NE(ScriptLocalization::Insects(), ScriptLocalization::insects());

    // The same accessors are called after a relaunch, so a text kept from the first language would
    // show.
    Launch({.Language = "ru"});
    EXPECT_EQ(ScriptLocalization::_ompleted_patterns(), "Вышито схем");
    // The accessor leaves {0} in place for the caller to fill in.
    EXPECT_EQ(ScriptLocalization::need_level(), "Откроется на уровне {0}");
}

} // namespace
