<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="preloader_caption"><source></source><translation>Threading the needle…</translation></message>
    <message id="pending_caption"><source></source><translation>One moment…</translation></message>
    <message id="energy_hint_earn"><source></source><translation>Every pattern you finish gives you one energy.</translation></message>
    <message id="energy_hint_spend"><source></source><translation>Spend it on the Room tab to add furniture, piece by piece.</translation></message>
    <message id="energy_hint_reward"><source></source><translation>A finished room pays coins and opens the next one.</translation></message>
    <message id="energy_hint_close"><source></source><translation>Got it</translation></message>
</context>
</TS>
