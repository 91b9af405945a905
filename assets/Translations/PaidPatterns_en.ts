<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="mystery_caption"><source></source><translation>Stitch one to find out what it hides</translation></message>
    <message id="books_caption"><source></source><translation>Open a book and pick a pattern</translation></message>
    <message id="books_empty"><source></source><translation>There are no books yet. Come back later!</translation></message>
</context>
</TS>
