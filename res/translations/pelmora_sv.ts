<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>addition</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplikation</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>subtraktion</translation>
    </message>
    <message>
        <source>division</source>
        <translation>division</translation>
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
        <translation>Tabeller</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1:ans tabell: inte frågad</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1:ans tabell: median %2 s, %3 av %4 svar fel</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>De långsammaste talen</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: median %2 s, frågad %3 gånger, %4 fel, bäst %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: klassen, %2 elever</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Sekunder: per uppgift i senaste övningen. Tabeller: median av sekunderna för rätta svar, färgad jämfört med elevens egen median, ✗ fel svar, · inte frågad.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (inte sedd)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>snabbare</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>långsammare</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>jämn</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>inga övningar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Framsteg</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Säkra, och ✓ i en tabell: de tal vars tre senaste rätta svar var och ett tog högst %1 s, utan fel bland de senaste.</translation>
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
        <translation>Skriv ditt namn och tryck sedan på ENTER för att börja.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Uppgifter kvar: %1!d!.  Fel: %2!d!.<byte value="xd"/>
Tid hittills: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Vill du verkligen börja om?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Ange ett annat användarnamn.  Tomma namn, och namn som innehåller något av tecknen &quot;/\&lt;&gt;|*?.: är inte tillåtna.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     inte %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Tryck på ESC för att spela igen.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Du måste välja minst en tabell.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Ange ett heltal.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Ange ett heltal mellan %1 och %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Inget fel inträffade.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Ett okänt fel inträffade vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Ett försök gjordes att skriva till %1, som är öppnad för läsning.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Ett försök gjordes att komma åt %1 bortom dess slut.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Ett försök gjordes att läsa från %1, som är öppnad för skrivning.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 har ett felaktigt format.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 innehöll ett oväntat objekt.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 innehåller ett felaktigt schema.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 hittades inte.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 innehåller en ogiltig sökväg.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 kunde inte öppnas eftersom för många filer är öppna.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Åtkomst till %1 nekades.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Ett ogiltigt filhandtag var kopplat till %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 kunde inte tas bort eftersom det är den aktuella mappen.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 kunde inte skapas eftersom mappen är full.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positionering misslyckades i %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Ett in-/utmatningsfel i maskinvaran rapporterades vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>En delningsöverträdelse inträffade vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>En låsningsöverträdelse inträffade vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disken full vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>en namnlös fil</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Om Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Se om du kan komma in på tabellernas topplista genom att lösa uppgifterna så noggrant som möjligt.  Varje fel svar ger femton sekunders straff.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Du kan också se tillbaka och analysera hur det gick genom att öppna loggfilerna som programmet skapar i sin resultatmapp.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Det finns en egen topplista för varje räknesätt (multiplikation, division osv.) och för varje val av tabeller.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Programmet sparar alla svarstider och gör en statistisk analys av de rätta svaren för att visa var du är långsam.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Med ensamrätt</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 i %2 är inget av %3: siffrorna 0 till 9 visas.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 i %2 är inget tal från %3 till %4: %5 sekunder används.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Välj</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>V&amp;isa</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Räknesätt</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Programinformation...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Topplista...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Sparade resultat...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Framsteg...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Alla tabeller</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Ingen tabell</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Bara en tabell</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>&amp;Senaste övningens resultat...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Visa &amp;rätt svar efter ett fel</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Kortvy</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Rätt svar är:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Börja om</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Ettans tabell</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1:ans tabell</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Uppgift</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Räknetecken</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svar</translation>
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
        <translation>%1 gånger %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 delat med %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 är lika med %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Läser resultatloggarna för %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Skriv ditt namn först och välj sedan Öva.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Övningen börjar med talen i de valda tabellerna.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Öva</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Omgång %1 klar: %2.
Tryck på ENTER för nästa omgång.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 av %n tal nu inom %2 sekunder</numerusform>
            <numerusform>%1 av %n tal nu inom %2 sekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>De tio bästa tiderna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 sekunder</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, inte sparad</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (inte sparad)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Klicka på en fil för att visa resultaten</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>De här var &amp;fel...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>De här var &amp;långsamma...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Medeltid (sekunder) per uppgift:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Standardavvikelse (sekunder)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, fel: svarade %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, långsam: %2 standardavvikelser långsammare än medelvärdet</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>S&amp;ortera efter:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Fa&amp;llande</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Sorterar från det största värdet och nedåt</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagar</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Markera elever som inte setts på</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Elever vars senaste övning i räknesättet är minst så många dagar gammal markeras</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Markera elever som inte setts på:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>En rad per elev; Enter öppnar elevens talkarta. Varje tabells cell visar medianen av sekunderna för dess rätta svar, och de fel svaren räknas.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1:ans tabell: median av sekunderna för rätta svar; ✗ fel svar</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Övningar</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Senaste övning</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (inte sedd)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, inte sedd på %2 dagar</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Inte sedd på %1 dagar</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>snabbare</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>jämn</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>långsammare</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, %2:ans tabell: inte frågad</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, %2:ans tabell: median %3 sekunder, %4 av %5 svar fel</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>senaste övning %1, senare än i dag</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>senaste övning %1, för %2 dagar sedan</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 sekunder per uppgift i senaste övningen</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>inga tidigare övningar</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 än de tidigare övningarna, %2 sekunder</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 av %2 svar fel</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Tal vars tre senaste rätta svar var och ett tog högst %1 sekunder, utan fel bland de senaste svaren</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 av 10 tal säkra</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>bara repetition, ingen övning</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>ingen övning</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 av %2 tal säkra</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Säkra</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ säkra tal</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>fel svar (höger)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Inga övningar att visa.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>medelsekunder per uppgift (vänster)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>långsammare;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>mitten är elevens median, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>långsammare</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: fel svar n gånger</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>blir snabbare</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>blir långsammare (tre senaste svaren)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>inte frågad än; varje cell: median av sekunderna för rätta svar</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>snabbare</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>säker: de tre senaste rätta svaren inom %1 s, inga fel på sistone</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>inte frågad än</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>frågad 1 gång, %1 fel</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>frågad %n gång, %1 fel</numerusform>
            <numerusform>frågad %n gånger, %1 fel</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>median %1, bäst %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>tre senaste %1 mot %2 tidigare: långsammare</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>tre senaste %1 mot %2 tidigare: snabbare</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>tre senaste %1 mot %2 tidigare</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  fel</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, inte frågad än</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>inget rätt svar</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>median %1 sekunder</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>fel en gång</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>fel två gånger</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>fel %1 gånger</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>blir snabbare</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>blir långsammare</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  fel  (repetition)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (repetition)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>säker</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Framsteg</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Resultatloggarna läses</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Letar efter resultatloggar...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 av %n logg läst</numerusform>
            <numerusform>%1 av %n loggar lästa</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>En elev</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>En elevs talkarta och övningar, eller en rad för varje elev i klassen</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>V&amp;y:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Elev:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Räknesätt:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Spara bild...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Skri&amp;v ut...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Skriver ut eleven som visas, eller klassen</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Spara som PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Sparar eleven som visas, eller klassen, som en PDF-fil att skriva ut</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n fil kunde inte läsas: %1: %2</numerusform>
            <numerusform>%n filer kunde inte läsas, bland dem %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Inga resultatloggar i %1 än.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: inga övningar än</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 till %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: inga övningar</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Bilden kunde inte sparas som %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Rapporten kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>klass %1 framsteg.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 framsteg.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Rapporten kunde inte sparas som %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 övning</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n övning</numerusform>
            <numerusform>%n övningar</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Resultatmappen kunde inte läsas: inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Resultatmappen kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Tal vars tre senaste rätta svar var och ett tog högst %1 sekunder, utan fel bland de senaste svaren</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>säkra: %1 av %2</translation>
    </message>
</context>
</TS>
