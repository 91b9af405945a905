<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="mystery_caption"><source></source><translation>Вышейте и узнайте, что там спрятано</translation></message>
    <message id="books_caption"><source></source><translation>Откройте книгу и выберите схему</translation></message>
    <message id="books_empty"><source></source><translation>Книг пока нет. Загляните позже!</translation></message>
</context>
</TS>
