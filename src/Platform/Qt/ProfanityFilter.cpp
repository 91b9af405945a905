#include "Platform/ProfanityFilter.h"

#include "Engine/Application.h"
#include "Engine/Files.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Platform::ProfanityFilter {

namespace {

// Initials and a short name in capitals are no shouting.
constexpr int kFreeCapitals = 6;
constexpr double kMaxShareOfCapitals = 0.7;
constexpr int kMaxMarks = 5;
constexpr int kMaxMarksInARow = 3;

QRegularExpression Expression(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

/// The entries of one list, which blanks separate. A comment runs from # to the end of its line.
QStringList ReadList(const std::string& name) {
    const std::string file = Engine::Application::SharedDataPath("content/name-filter/" + name + ".txt");
    return QString::fromStdString(Engine::Files::Read(file)).remove(Expression("#.*")).simplified().split(' ');
}

/// Matches a whole word against any of the entries, however long its letters are drawn out.
QRegularExpression AnyOf(QStringList entries) {
    entries.replaceInStrings(Expression(R"((\p{L}))"), R"(\1+)").replaceInStrings("*", ".*");
    return Expression(QRegularExpression::anchoredPattern(entries.join('|')));
}

/// In lower case, with the digits, signs and foreign letters that stand in for letters put right.
QString Undisguised(QString word) {
    word = word.toLower();
    const bool isRussian = word.contains(Expression(R"(\p{Cyrillic})"));
    const QStringView standIns = isRussian ? u"ёaceopxykmtbhu0346@" : u"013457@$";
    const QStringView letters = isRussian ? u"еасеорхукмтвниозчба" : u"oieastas";
    for (qsizetype i = 0; i < standIns.size(); ++i) {
        word.replace(standIns[i], letters[i]);
    }
    return word;
}

/// Every stretch of the text that a reader might take for a word.
QStringList WordsOf(const QString& text) {
    static const QRegularExpression readings[] = {
        Expression(R"(\p{L}+)"),
        // The parts of "RunTogether".
        Expression(R"(\p{Lu}?\p{Ll}+)"),
        // "H1dden", but never a bare number.
        Expression(R"([\d@$]*\p{L}[\p{L}\d@$]*)"),
        // "s.p.e.l.t o u t".
        Expression(R"((?<!\p{L})\p{L}(?:[^\p{L}\d@$]+\p{L}(?!\p{L}))+)"),
    };
    QStringList words;
    for (const QRegularExpression& reading : readings) {
        for (const QRegularExpressionMatch& match : reading.globalMatch(text)) {
            words << Undisguised(match.captured().remove(Expression(R"([^\p{L}\d@$])")));
        }
    }
    return words;
}

bool HasListedWord(const QString& text) {
    static const QRegularExpression listed = AnyOf(ReadList("words-en") + ReadList("words-ru"));
    static const QRegularExpression innocent = AnyOf(ReadList("innocent"));
    return std::ranges::any_of(WordsOf(text),
                               [](const QString& word) { return word.contains(listed) && !word.contains(innocent); });
}

bool HasAddress(const QString& text) {
    static const QRegularExpression address = Expression(R"(://|\bwww\.|\w@[\w-]+\.\w\w|\d+(?:\.\d+){3}|\w\.(?:)" +
                                                         ReadList("domains").join('|') + R"()(?!\p{L}))");
    return text.toLower().contains(address);
}

bool HasExcessiveCapitals(const QString& text) {
    const auto capitals = text.count(Expression(R"(\p{Lu})"));
    return capitals > kFreeCapitals && capitals > kMaxShareOfCapitals * text.count(Expression(R"(\p{L})"));
}

bool HasExcessivePunctuation(const QString& text) {
    // Emoji are symbols too, but of another class.
    const QString mark = R"([\p{P}\p{Sm}\p{Sc}^`])";
    return text.count(Expression(mark)) > kMaxMarks || text.contains(Expression(mark.repeated(kMaxMarksInARow + 1)));
}

} // namespace

bool ObjectsTo(const std::string& text) {
    // Wide and decorated letters become plain ones, and characters that take no room are dropped.
    const QString plain =
        QString::fromStdString(text).normalized(QString::NormalizationForm_KC).remove(Expression(R"(\p{Cf})"));
    return HasListedWord(plain) || HasAddress(plain) || HasExcessiveCapitals(plain) || HasExcessivePunctuation(plain);
}

} // namespace Platform::ProfanityFilter
