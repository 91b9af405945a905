<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="preloader_caption"><source></source><translation>Вдеваем нитку…</translation></message>
    <message id="pending_caption"><source></source><translation>Минутку…</translation></message>
    <message id="energy_hint_earn"><source></source><translation>Каждая законченная схема приносит одну энергию.</translation></message>
    <message id="energy_hint_spend"><source></source><translation>Тратьте её на мебель во вкладке «Комната», предмет за предметом.</translation></message>
    <message id="energy_hint_reward"><source></source><translation>Готовая комната приносит монеты и открывает следующую.</translation></message>
    <message id="energy_hint_close"><source></source><translation>Понятно</translation></message>
</context>
</TS>
