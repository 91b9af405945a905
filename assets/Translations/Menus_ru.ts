<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorial_done"><source></source><translation>Начать!</translation></message>
</context>
</TS>
