<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="tutorial_done"><source></source><translation>Let's stitch!</translation></message>
    <message id="shop_title"><source></source><translation>Shop</translation></message>
    <message id="shop_free_coins"><source></source><translation>Coins for a short video</translation></message>
    <message id="shop_small_pack"><source></source><translation>Energy spark</translation></message>
    <message id="shop_large_pack"><source></source><translation>Energy storm</translation></message>
    <message id="shop_watch"><source></source><translation>Watch</translation></message>
    <message id="shop_later"><source></source><translation>Later</translation></message>
    <message id="shop_best_value"><source></source><translation>Best value</translation></message>
    <message id="shop_energy_use"><source></source><translation>Energy furnishes your rooms.</translation></message>
    <message id="shop_purchase_failed"><source></source><translation>The purchase failed. Please try again.</translation></message>
</context>
</TS>
