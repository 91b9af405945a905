<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="progress_claim_failed"><source></source><translation>Не удалось забрать награду. Попробуйте ещё раз.</translation></message>
</context>
</TS>
