<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="room_bedroom"><source></source><translation>Bedroom</translation></message>
    <message id="room_living_room"><source></source><translation>Living room</translation></message>
    <message id="room_kitchen"><source></source><translation>Kitchen</translation></message>
    <message id="room_office"><source></source><translation>Office</translation></message>
    <message id="room_bathroom"><source></source><translation>Bathroom</translation></message>
    <message id="room_childrens_room"><source></source><translation>Children’s room</translation></message>
</context>
</TS>
