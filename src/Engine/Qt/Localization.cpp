/*
 * Looks up texts by id in Qt's translation files and formats dates, times and numbers.
 * Constructing Translations chooses the language, which the names of days and months follow too.
 * Clock times and grouped numbers follow the system's locale instead.
 */
#include "Engine/Localization.h"

#include "Engine/Application.h"
#include "Engine/Qt/Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace Engine {
namespace {

std::string currentLanguage = "en";

bool Install(QTranslator& translator, const std::string& language) {
    const std::string file = Application::SharedDataPath("translations/stitchery_" + language + ".qm");
    return translator.load(QString::fromStdString(file)) && QCoreApplication::installTranslator(&translator);
}

QLocale CurrentLocale() {
    return QLocale(QString::fromStdString(currentLanguage));
}

std::string Capitalized(const QString& text) {
    return (text.left(1).toUpper() + text.mid(1)).toStdString();
}

} // namespace

Translations::Translations(const QString& language) {
    // Only the part before the first hyphen counts: "de-AT" asks for "de".
    const std::string wanted =
        (language.isEmpty() ? QLocale::system().uiLanguages().value(0) : language).section('-', 0, 0).toStdString();
    // Qt asks the translator installed last first, so English fills in for ids that the chosen
    // language lacks.
    Install(_english, "en");
    currentLanguage = wanted != "en" && Install(_chosen, wanted) ? wanted : "en";
}

std::string Localization::Translate(std::string_view key) {
    // An id found in no translation comes back as it is.
    return qtTrId(std::string(key).c_str()).toStdString();
}

std::string Localization::WeekdayName(std::chrono::year_month_day date) {
    // Both sides count from 1 for Monday to 7 for Sunday.
    const auto weekday = static_cast<int>(std::chrono::weekday(date).iso_encoding());
    return Capitalized(CurrentLocale().standaloneDayName(weekday));
}

std::string Localization::MonthAndYear(std::chrono::year_month_day date) {
    const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
    return Capitalized(CurrentLocale().standaloneMonthName(month)) + " " +
           std::to_string(static_cast<int>(date.year()));
}

std::string Localization::ShortTime(LocalDateTime time) {
    // The time is already local, so it is read as UTC to keep a second offset from being added.
    const QTime digits = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC).time();
    const QLocale locale = QLocale::system();
    // The C locale's short form has seconds, which no player's has.
    return (locale.language() == QLocale::C ? digits.toString("HH:mm") : locale.toString(digits, QLocale::ShortFormat))
        .toStdString();
}

std::string Localization::GroupedNumber(std::int64_t number) {
    QLocale locale = QLocale::system();
    // The default options keep the group separators, which a locale can be set to omit.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(static_cast<qlonglong>(number)).toStdString();
}

} // namespace Engine
