<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="ranking_failed"><source></source><translation>Не удалось загрузить рейтинг. Проверьте соединение и зайдите позже.</translation></message>
    <message id="leaderboard_heading"><source></source><translation>Мастера вышивки</translation></message>
    <message id="leaderboard_caption"><source></source><translation>Больше всего работ за всё время</translation></message>
    <message id="leaderboard_note"><source></source><translation>Каждая законченная работа идёт в зачёт. Вышивайте дальше!</translation></message>
</context>
</TS>
