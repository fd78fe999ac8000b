<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GameReports</name>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Possible maintenant : %2 ; score %1</translation>
    </message>
</context>
</TS>
