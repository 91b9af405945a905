<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="room_bedroom"><source></source><translation>Спальня</translation></message>
    <message id="room_living_room"><source></source><translation>Гостиная</translation></message>
    <message id="room_kitchen"><source></source><translation>Кухня</translation></message>
    <message id="room_office"><source></source><translation>Кабинет</translation></message>
    <message id="room_bathroom"><source></source><translation>Ванная</translation></message>
    <message id="room_childrens_room"><source></source><translation>Детская</translation></message>
</context>
</TS>
