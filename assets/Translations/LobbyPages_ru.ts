<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="daily_today"><source></source><translation>Сегодня</translation></message>
    <message id="my_works_none_in_progress"><source></source><translation>На пяльцах пока пусто. Выберите схему и начните вышивать!</translation></message>
    <message id="my_works_none_completed"><source></source><translation>Здесь будут храниться ваши готовые работы</translation></message>
    <message id="profile_ok"><source></source><translation>ОК</translation></message>
</context>
</TS>
