<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>division</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1er-Reihe: nicht gefragt</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1er-Reihe: Median %2 s, %3 von %4 Antworten falsch</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Die langsamsten Aufgaben</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: Median %2 s, %3-mal gefragt, %4 falsch, beste %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: die Klasse, %2 Kinder</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Sekunden: pro Aufgabe in der letzten Übung. Reihen: Median der Sekunden der richtigen Antworten, gefärbt im Vergleich zum eigenen Median des Kindes, ✗ falsche Antworten, · nicht gefragt.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (nicht gesehen)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>schneller</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>keine Übungen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Sicher, und ✓ bei einer Reihe: die Aufgaben, deren letzte drei richtige Antworten je innerhalb von %1 s lagen und von deren letzten keine falsch war.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Type your name, and then press ENTER to start.</source>
        <translation>Gib deinen Namen ein und drücke dann die EINGABETASTE, um zu beginnen.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Verbleibende Aufgaben: %1!d!.  Fehler: %2!d!.<byte value="xd"/>
Zeit bisher: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Willst du wirklich neu beginnen?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Bitte gib einen anderen Benutzernamen ein.  Leere Namen und Namen mit einem der Zeichen &quot;/\&lt;&gt;|*?.: sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     nicht %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 Sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Drücke ESC, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Du musst mindestens eine Reihe auswählen.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte gib eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte gib eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Es ist kein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Es wurde versucht, in %1 zu schreiben, das zum Lesen geöffnet ist.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Es wurde versucht, über das Ende von %1 hinaus zuzugreifen.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Es wurde versucht, aus %1 zu lesen, das zum Schreiben geöffnet ist.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 hat ein ungültiges Format.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 enthielt ein unerwartetes Objekt.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 enthält ein falsches Schema.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Mit %1 war ein ungültiges Datei-Handle verknüpft.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 konnte nicht entfernt werden, weil es der aktuelle Ordner ist.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 konnte nicht angelegt werden, weil der Ordner voll ist.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionieren in %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Beim Zugriff auf %1 wurde ein Ein-/Ausgabefehler der Hardware gemeldet.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>eine unbenannte Datei</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Über Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Schaffst du es in die Bestenliste? Löse die Aufgaben so genau wie möglich.  Für jede falsche Antwort gibt es fünfzehn Sekunden Strafzeit.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Du kannst auch zurückschauen und auswerten, wie es gelaufen ist: Öffne dazu die Protokolldateien, die das Programm in seinem Ergebnisordner anlegt.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Für jede Rechenart (Multiplikation, Division usw.) und für jede Auswahl von Reihen gibt es eine eigene Bestenliste.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Das Programm speichert alle Antwortzeiten und zeigt dir mit einer statistischen Auswertung der richtigen Antworten, wo du langsam bist.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Alle Rechte vorbehalten</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 in %2 ist keiner der Werte %3: Es werden die Ziffern 0 bis 9 gezeigt.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 in %2 ist keine Zahl von %3 bis %4: Es werden %5 Sekunden verwendet.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>1er-Reihe</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>A&amp;nzeigen</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Programminformation...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Bestenliste...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Gespeicherte Ergebnisse...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Fortschritt...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Rechenart</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Alle Reihen</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Keine Reihe</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>Nur &amp;eine Reihe</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Ergebnisse der &amp;letzten Übung...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Nach einem Fehler die &amp;richtige Antwort zeigen</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Kartenansicht</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Die richtige Antwort ist:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Rechenzeichen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 gleich %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Die Ergebnisprotokolle von %1 werden gelesen...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Gib zuerst deinen Namen ein und wähle dann Üben.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Das Üben beginnt mit den Aufgaben der gewählten Reihen.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Runde %1 geschafft: %2.
Drücke die EINGABETASTE für die nächste Runde.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 von %n Aufgabe jetzt in höchstens %2 Sekunden</numerusform>
            <numerusform>%1 von %n Aufgaben jetzt in höchstens %2 Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Die zehn besten Zeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (nicht gespeichert)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 Sekunden</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Klicke auf eine Datei, um die Ergebnisse zu sehen</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Falsch waren...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Langsam waren...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Durchschnittszeit (Sekunden) pro Aufgabe:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Standardabweichung (Sekunden)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, falsch: geantwortet %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, langsam: %2 Standardabweichungen langsamer als der Mittelwert</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Sortieren nach:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Absteigen&amp;d</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Sortiert vom größten Wert abwärts</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Kinder markieren, die nicht mehr da waren seit</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Kinder, deren letzte Übung dieser Rechenart mindestens so viele Tage zurückliegt, werden markiert</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Nicht &amp;gesehen seit:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Eine Zeile pro Kind; die Eingabetaste öffnet die Übersicht des Kindes. Jede Zelle einer Reihe zeigt den Median der Sekunden ihrer richtigen Antworten und zählt die falschen Antworten.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1er-Reihe: Median der Sekunden der richtigen Antworten; ✗ falsche Antworten</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Letzte Übung</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (nicht gesehen)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, seit %2 Tagen nicht gesehen</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Seit %1 Tagen nicht gesehen</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>schneller</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, %2er-Reihe: nicht gefragt</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, %2er-Reihe: Median %3 Sekunden, %4 von %5 Antworten falsch</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>letzte Übung %1, nach heute</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>letzte Übung %1, vor %2 Tagen</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 Sekunden pro Aufgabe in der letzten Übung</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>keine früheren Übungen</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 im Vergleich zu den früheren Übungen, %2 Sekunden</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 von %2 Antworten falsch</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Aufgaben, deren letzte drei richtige Antworten je innerhalb von %1 Sekunden lagen und von deren letzten Antworten keine falsch war</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 von 10 Aufgaben sicher</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>nur Üben, keine Übung</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>keine Übung</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 von %2 Aufgaben sicher</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ sichere Aufgaben</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>falsche Antworten (rechts)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Keine Übungen zum Anzeigen.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>mittlere Sekunden pro Aufgabe (links)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>langsamer;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>die Mitte ist der eigene Median, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n-mal falsch beantwortet</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>wird schneller</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>wird langsamer (letzte drei Antworten)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>noch nicht gefragt; jedes Feld: Median der richtigen Antworten in Sekunden</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>schneller</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>sicher: die letzten drei richtigen Antworten innerhalb von %1 s, zuletzt keine falsch</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>letzte drei %1 gegenüber %2 davor: langsamer</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>noch nicht gefragt</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1-mal gefragt, Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n-mal gefragt, Fehler: %1</numerusform>
            <numerusform>%n-mal gefragt, Fehler: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>Median %1, beste %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>letzte drei %1 gegenüber %2 davor: schneller</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>letzte drei %1 gegenüber %2 davor</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  falsch</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, noch nicht gefragt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>keine richtige Antwort</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>Median %1 Sekunden</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>einmal falsch</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>zweimal falsch</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1-mal falsch</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>wird schneller</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>wird langsamer</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  falsch  (Üben)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (Üben)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>sicher</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Rechenart:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden: %1: %2</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden, darunter %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>In %1 gibt es noch keine Ergebnisprotokolle.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: noch keine Übungen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 bis %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: keine Übungen</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 Übung</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n Übung</numerusform>
            <numerusform>%n Übungen</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Ein Kind</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Die Übersicht und die Übungen eines Kindes, oder eine Zeile für jedes Kind der Klasse</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Ansicht:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Das gezeigte Kind oder die Klasse drucken</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Das gezeigte Kind oder die Klasse als PDF-Datei zum Drucken speichern</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>Klasse %1 Fortschritt.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 Fortschritt.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Die Ergebnisprotokolle werden gelesen</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Ergebnisprotokolle werden gesucht...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 von %n Protokoll gelesen</numerusform>
            <numerusform>%1 von %n Protokollen gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Der Ergebnisordner konnte nicht gelesen werden: nicht genug Speicher.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Der Ergebnisordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Aufgaben, deren letzte drei richtige Antworten je innerhalb von %1 Sekunden lagen und von deren letzten Antworten keine falsch war</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>sicher: %1 von %2</translation>
    </message>
</context>
</TS>
