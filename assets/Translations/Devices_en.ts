<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="browser_missing_title"><source></source><translation>Can't open the link</translation></message>
    <message id="browser_missing_description"><source></source><translation>No program on this computer opens this address:&#10;{0}</translation></message>
    <message id="browser_missing_button"><source></source><translation>OK</translation></message>
    <message id="gallery_pick_title"><source></source><translation>Choose a photo</translation></message>
    <message id="gallery_pick_filter"><source></source><translation>Pictures</translation></message>
    <message id="file_dialog_cancel"><source></source><translation>Cancel</translation></message>
    <message id="share_sheet_copy"><source></source><translation>Copy</translation></message>
    <message id="share_sheet_save"><source></source><translation>Save as…</translation></message>
    <message id="share_sheet_save_title"><source></source><translation>Save the picture</translation></message>
    <message id="share_sheet_hint"><source></source><translation>Paste it into a chat, or keep it as a file</translation></message>
    <message id="share_sheet_copied"><source></source><translation>Copied. Paste it anywhere!</translation></message>
    <message id="share_sheet_saved"><source></source><translation>Saved as {0}</translation></message>
    <message id="share_sheet_save_failed"><source></source><translation>Couldn't save there. Try another folder.</translation></message>
    <message id="rewarded_video_title"><source></source><translation>A stitch break</translation></message>
    <message id="rewarded_video_hint"><source></source><translation>Watch to the last stitch to get your reward</translation></message>
    <message id="rewarded_video_done"><source></source><translation>The reward is yours!</translation></message>
    <message id="rate_us_title"><source></source><translation>Enjoying Stitchery?</translation></message>
    <message id="rate_us_description"><source></source><translation>A rating helps other stitchers find the game.</translation></message>
    <message id="rate_us_button"><source></source><translation>Rate the game</translation></message>
    <message id="cross_promo_label"><source></source><translation>Advertisement</translation></message>
    <message id="cross_promo_skip"><source></source><translation>Skip</translation></message>
</context>
</TS>
