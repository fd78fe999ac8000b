<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context><name>Game</name>
<message><source>Score %1</source><translation>Score</translation></message>
<message><source>Two
lines</source><translation>Deux lignes</translation></message>
<message><source>Old</source><translation>Vieux</translation></message>
</context>
<context><name>Menu</name>
<message><source>&amp;Work</source><translation>Travail</translation></message>
</context>
</TS>
