/*
 * Checks the name filter from both sides, with names it must object to and names it must let
 * through. The lists matter as pairs: many accepted names sit just beyond a rule that refuses a
 * similar one, so a stricter or looser rule tends to fail one of the two tests.
 */
#include "Platform/ProfanityFilter.h"

#include <gtest/gtest.h>

using Platform::ProfanityFilter::ObjectsTo;

TEST(ProfanityFilter, ObjectsToWordsAddressesCapitalsAndPunctuation) {
    // By row: plain words in both alphabets, the same kind disguised by digits, symbols, repeats,
    // separators, look-alike letters or an invisible character, then addresses, shouting, and too
    // much punctuation.
    const std::initializer_list<const char*> groups[] = {
        {"shit", "Big Ass", "BigAss", "ass_99", "Motherfucker", "Сука", "ты мудак", "Ёбаный", "Распиздяй", "cyka"},
        {"sh1t", "a$$", "fuuuck", "f.u.c.k", "с у к а", "cyкa", "пи3да", "ｓｈｉｔ", "sh\u200bit"},
        {"yarn.com", "Www.yarn", "http://x", "ann@post.example", "10.0.0.1", "пряжа.рф", "t.me/yarn"},
        {"LOOK AT ME", "СМОТРИ СЮДА"},
        {"Hi!!!!", "Привет?!?!", "a-b-c-d-e-f-g", "$$$$"},
    };
    for (const auto& names : groups) {
        for (const char* name : names) {
            EXPECT_TRUE(ObjectsTo(name)) << name;
        }
    }
}

TEST(ProfanityFilter, LetsOrdinaryNamesThrough) {
    // Borderline cases: three exclamation marks pass where four do not, a short name in capitals
    // is no shouting, and Mr.Comet is no address despite its ".com".
    const std::initializer_list<const char*> groups[] = {
        {"Anna", "Player_4555", "Mary-Jane O'Neil", "J.R.R. Smith", "Mr.Comet", "JOHN", "DJ Max", "Yay!!!", "   ",
         "Zoë 🧶🧶🧶🧶", "Анна Петрова", "ОЛЯ", "Алёна_1990"},
        // Each has a listed word inside it, or one letter away.
        {"Cassandra",  "Classy Lass", "Scunthorpe", "Hancock", "Peacock", "Essex",   "Analise",   "Nazim",
         "Matsushita", "Grape",       "Spicy",      "Niger",   "As I Am", "Глеб",    "Себастьян", "Барсука",
         "Мандарин",   "Рубля",       "Бляха",      "Хачатур", "Психуй",  "Педикюр", "Сукачёв"},
    };
    for (const auto& names : groups) {
        for (const char* name : names) {
            EXPECT_FALSE(ObjectsTo(name)) << name;
        }
    }
}
