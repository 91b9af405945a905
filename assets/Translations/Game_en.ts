<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="style_cross_stitch"><source></source><translation>Cross-stitch</translation></message>
    <message id="style_block"><source></source><translation>Blocks</translation></message>
    <message id="style_disk"><source></source><translation>Disks</translation></message>
    <message id="style_chocolate"><source></source><translation>Chocolate</translation></message>
    <message id="style_tile"><source></source><translation>Tiles</translation></message>
    <message id="style_pop_it"><source></source><translation>Pop it</translation></message>
    <message id="style_pyramid"><source></source><translation>Pyramids</translation></message>
    <message id="style_heart"><source></source><translation>Hearts</translation></message>
    <message id="style_knitting"><source></source><translation>Knitting</translation></message>
    <message id="progress_not_saved"><source></source><translation>Your progress could not be saved</translation></message>
</context>
</TS>
