<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="lobby_level"><source></source><translation>Level</translation></message>
    <message id="top_books_caption"><source></source><translation>Eight patterns, one theme</translation></message>
    <message id="top_daily_caption"><source></source><translation>A new picture every day</translation></message>
    <message id="top_tourney_caption"><source></source><translation>Stitch the most and win prizes</translation></message>
    <message id="catalog_empty"><source></source><translation>There are no patterns here yet</translation></message>
    <message id="pattern_start_failed"><source></source><translation>This pattern could not be opened</translation></message>
    <message id="import_failed"><source></source><translation>This photo could not be imported</translation></message>
</context>
</TS>
