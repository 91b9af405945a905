<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="progress_claim_failed"><source></source><translation>Couldn’t claim the reward. Please try again.</translation></message>
</context>
</TS>
