<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="daily_today"><source></source><translation>Today</translation></message>
    <message id="my_works_none_in_progress"><source></source><translation>Nothing on the hoop yet. Pick a pattern and start stitching!</translation></message>
    <message id="my_works_none_completed"><source></source><translation>The patterns you finish will be kept here</translation></message>
    <message id="profile_ok"><source></source><translation>OK</translation></message>
</context>
</TS>
