<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="tutorial_done"><source></source><translation>Начать!</translation></message>
    <message id="shop_title"><source></source><translation>Магазин</translation></message>
    <message id="shop_free_coins"><source></source><translation>Монеты за короткое видео</translation></message>
    <message id="shop_small_pack"><source></source><translation>Искра энергии</translation></message>
    <message id="shop_large_pack"><source></source><translation>Буря энергии</translation></message>
    <message id="shop_watch"><source></source><translation>Смотреть</translation></message>
    <message id="shop_later"><source></source><translation>Позже</translation></message>
    <message id="shop_best_value"><source></source><translation>Выгодно</translation></message>
    <message id="shop_energy_use"><source></source><translation>Энергия нужна, чтобы обставлять комнаты.</translation></message>
    <message id="shop_purchase_failed"><source></source><translation>Покупка не удалась. Попробуйте ещё раз.</translation></message>
</context>
</TS>
