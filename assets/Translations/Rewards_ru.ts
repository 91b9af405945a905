<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="claim_doubled"><source></source><translation>Удвоить за видео</translation></message>
    <message id="daily_pick_a_gift"><source></source><translation>Выберите коробку!</translation></message>
    <message id="daily_refused"><source></source><translation>Сегодняшний подарок уже недоступен</translation></message>
    <message id="level_up_title"><source></source><translation>Новый уровень!</translation></message>
    <message id="level_up_ok"><source></source><translation>Здорово!</translation></message>
    <message id="pattern_complete_title"><source></source><translation>Прекрасная работа!</translation></message>
    <message id="pattern_complete_experience"><source></source><translation>Опыт</translation></message>
    <message id="pattern_complete_energy"><source></source><translation>+1 энергия</translation></message>
</context>
</TS>
