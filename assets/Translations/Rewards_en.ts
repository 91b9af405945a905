<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="claim_doubled"><source></source><translation>Watch and get x2</translation></message>
    <message id="daily_pick_a_gift"><source></source><translation>Pick a box!</translation></message>
    <message id="daily_refused"><source></source><translation>Today's gift is no longer available</translation></message>
    <message id="level_up_title"><source></source><translation>New level!</translation></message>
    <message id="level_up_ok"><source></source><translation>Great!</translation></message>
    <message id="pattern_complete_title"><source></source><translation>Beautiful work!</translation></message>
    <message id="pattern_complete_experience"><source></source><translation>Experience</translation></message>
    <message id="pattern_complete_energy"><source></source><translation>+1 energy</translation></message>
</context>
</TS>
