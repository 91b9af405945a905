<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="ranking_failed"><source></source><translation>Couldn’t load the ranking. Check your connection and come back in a moment.</translation></message>
    <message id="leaderboard_heading"><source></source><translation>Master stitchers</translation></message>
    <message id="leaderboard_caption"><source></source><translation>Most patterns of all time</translation></message>
    <message id="leaderboard_note"><source></source><translation>Every pattern you finish adds to your score. Keep stitching!</translation></message>
</context>
</TS>
