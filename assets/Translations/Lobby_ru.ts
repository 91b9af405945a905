<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="lobby_level"><source></source><translation>Уровень</translation></message>
    <message id="top_books_caption"><source></source><translation>Восемь схем на одну тему</translation></message>
    <message id="top_daily_caption"><source></source><translation>Новая картинка каждый день</translation></message>
    <message id="top_tourney_caption"><source></source><translation>Вышивайте и побеждайте</translation></message>
    <message id="catalog_empty"><source></source><translation>Здесь пока нет схем</translation></message>
    <message id="pattern_start_failed"><source></source><translation>Не удалось открыть эту схему</translation></message>
    <message id="import_failed"><source></source><translation>Не удалось загрузить это фото</translation></message>
</context>
</TS>
