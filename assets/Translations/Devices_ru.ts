<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="browser_missing_title"><source></source><translation>Не удалось открыть ссылку</translation></message>
    <message id="browser_missing_description"><source></source><translation>На этом компьютере нет программы, которая откроет адрес:&#10;{0}</translation></message>
    <message id="browser_missing_button"><source></source><translation>Понятно</translation></message>
    <message id="gallery_pick_title"><source></source><translation>Выберите фото</translation></message>
    <message id="gallery_pick_filter"><source></source><translation>Изображения</translation></message>
    <message id="file_dialog_cancel"><source></source><translation>Отмена</translation></message>
    <message id="share_sheet_copy"><source></source><translation>Копировать</translation></message>
    <message id="share_sheet_save"><source></source><translation>Сохранить…</translation></message>
    <message id="share_sheet_save_title"><source></source><translation>Сохранить картинку</translation></message>
    <message id="share_sheet_hint"><source></source><translation>Вставьте в чат или сохраните в файл</translation></message>
    <message id="share_sheet_copied"><source></source><translation>Скопировано. Вставляйте куда угодно!</translation></message>
    <message id="share_sheet_saved"><source></source><translation>Сохранено: {0}</translation></message>
    <message id="share_sheet_save_failed"><source></source><translation>Не удалось сохранить. Выберите другую папку.</translation></message>
    <message id="rewarded_video_title"><source></source><translation>Минутка вышивки</translation></message>
    <message id="rewarded_video_hint"><source></source><translation>Досмотрите до последнего стежка и получите награду</translation></message>
    <message id="rewarded_video_done"><source></source><translation>Награда ваша!</translation></message>
    <message id="rate_us_title"><source></source><translation>Нравится Stitchery?</translation></message>
    <message id="rate_us_description"><source></source><translation>Ваша оценка поможет другим найти игру.</translation></message>
    <message id="rate_us_button"><source></source><translation>Оценить игру</translation></message>
    <message id="cross_promo_label"><source></source><translation>Реклама</translation></message>
    <message id="cross_promo_skip"><source></source><translation>Пропустить</translation></message>
</context>
</TS>
