<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="style_cross_stitch"><source></source><translation>Крестик</translation></message>
    <message id="style_block"><source></source><translation>Конструктор</translation></message>
    <message id="style_disk"><source></source><translation>Диски</translation></message>
    <message id="style_chocolate"><source></source><translation>Шоколад</translation></message>
    <message id="style_tile"><source></source><translation>Плитка</translation></message>
    <message id="style_pop_it"><source></source><translation>Поп-ит</translation></message>
    <message id="style_pyramid"><source></source><translation>Пирамидки</translation></message>
    <message id="style_heart"><source></source><translation>Сердечки</translation></message>
    <message id="style_knitting"><source></source><translation>Вязание</translation></message>
    <message id="progress_not_saved"><source></source><translation>Не удалось сохранить прогресс</translation></message>
</context>
</TS>
