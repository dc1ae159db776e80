<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>optellen</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>vermenigvuldigen</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>aftrekken</translation>
    </message>
    <message>
        <source>division</source>
        <translation>delen</translation>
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
        <translation>Tafels</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tafel van %1: niet gevraagd</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tafel van %1: mediaan %2 s, %3 van %4 antwoorden fout</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>De traagste sommen</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: mediaan %2 s, %3 keer gevraagd, %4 fout, beste %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: de klas, %2 leerlingen</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Seconden: per som in de laatste oefening. Tafels: mediaan in seconden van de goede antwoorden, gekleurd tegen de eigen mediaan van de leerling, ✗ foute antwoorden, · niet gevraagd.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (niet gezien)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>sneller</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>trager</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gelijk</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>geen oefeningen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Vlot, en ✓ bij een tafel: de sommen waarvan de laatste drie goede antwoorden elk binnen %1 s waren en geen van de laatste fout.</translation>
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
        <translation>Typ je naam en druk dan op ENTER om te beginnen.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Resterende sommen: %1!d!.  Fouten: %2!d!.<byte value="xd"/>
Tijd tot nu toe: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Wil je echt stoppen?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Wil je echt opnieuw beginnen?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Voer een andere gebruikersnaam in.  Lege namen en namen met een van de tekens &quot;/\&lt;&gt;|*?.: zijn niet toegestaan.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     niet %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Druk op ESC om opnieuw te spelen.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Je moet minstens één tafel kiezen.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Voer een geheel getal tussen %1 en %2 in.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Er is geen fout opgetreden.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Er is een onbekende fout opgetreden bij de toegang tot %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Er werd geprobeerd te schrijven naar %1, dat om te lezen geopend is.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Er werd geprobeerd voorbij het einde van %1 te lezen.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Er werd geprobeerd te lezen uit %1, dat om te schrijven geopend is.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 heeft een ongeldige indeling.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 bevatte een onverwacht object.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 bevat een onjuist schema.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 bevat een ongeldig pad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 kon niet worden geopend omdat er te veel bestanden open zijn.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Toegang tot %1 is geweigerd.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Aan %1 was een ongeldige bestandsingang gekoppeld.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 kon niet worden verwijderd omdat het de huidige map is.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 kon niet worden gemaakt omdat de map vol is.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Positioneren in %1 mislukt</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Bij de toegang tot %1 werd een invoer-/uitvoerfout van de hardware gemeld.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Er is een schending van gedeelde toegang opgetreden bij %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Er is een vergrendelingsfout opgetreden bij %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Schijf vol bij de toegang tot %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>een naamloos bestand</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Over Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Probeer in de eregalerij van de tafels te komen door de sommen zo nauwkeurig mogelijk op te lossen.  Elk fout antwoord kost vijftien strafseconden.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Je kunt ook terugkijken en nagaan hoe het ging door de logbestanden te openen die het programma in zijn resultatenmap maakt.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Voor elke soort tafel (vermenigvuldigen, delen enz.) en voor elke keuze van tafels is er een eigen top tien.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Het programma houdt alle antwoordtijden bij en wijst met een statistische analyse van de goede antwoorden aan waar je traag bent.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 versie %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Alle rechten voorbehouden</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 in %2 is geen van %3: de cijfers 0 tot en met 9 worden getoond.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 in %2 is geen getal van %3 tot en met %4: er wordt %5 seconden gebruikt.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Tafel van 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tafel van %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Kiezen</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergeven</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Programma-informatie...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Eregalerij...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Opgeslagen resultaten...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Voortgang...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Bewerking</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Alle tafels</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Geen tafels</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Eén tafel</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Resultaten van de &amp;laatste oefening...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Na een fout het &amp;goede antwoord tonen</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Kaartweergave</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Het goede antwoord is:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bewerkingsteken</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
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
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 gedeeld door %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>De resultatenlogboeken van %1 worden gelezen...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Typ eerst je naam en kies dan Oefenen.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Het oefenen begint met de sommen van de gekozen tafels.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Oefenen</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Ronde %1 klaar: %2.
Druk op ENTER voor de volgende ronde.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 van %n som nu binnen %2 seconden</numerusform>
            <numerusform>%1 van %n sommen nu binnen %2 seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>De tien beste tijden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (niet opgeslagen)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 seconden</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, niet opgeslagen</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Klik op een bestand om de resultaten te zien</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Fout waren...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Traag waren...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Gemiddelde tijd (seconden) per som:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Standaardafwijking (seconden)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, fout: geantwoord %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, traag: %2 standaardafwijkingen trager dan het gemiddelde</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sorteren &amp;op:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Aflopend</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Sorteert van het grootste getal omlaag</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Leerlingen markeren die niet gezien zijn sinds</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Leerlingen van wie de laatste oefening van deze bewerking minstens zoveel dagen oud is, worden gemarkeerd</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Leerlingen &amp;markeren niet gezien sinds:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klas</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Eén rij per leerling; Enter opent het overzicht van de leerling. Elke cel van een tafel is de mediaan in seconden van de goede antwoorden, met de foute antwoorden geteld.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tafel van %1: mediaan in seconden van de goede antwoorden; ✗ foute antwoorden</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Laatste oefening</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (niet gezien)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, %2 dagen niet gezien</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1 dagen niet gezien</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>sneller</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gelijk</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>trager</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tafel van %2: niet gevraagd</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tafel van %2: mediaan %3 seconden, %4 van %5 antwoorden fout</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>laatste oefening %1, later dan vandaag</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>laatste oefening %1, %2 dagen geleden</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 seconden per som in de laatste oefening</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>geen eerdere oefeningen</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 dan de eerdere oefeningen, %2 seconden</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 van %2 antwoorden fout</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Sommen waarvan de laatste drie goede antwoorden elk binnen %1 seconden waren en geen van de laatste antwoorden fout</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 van 10 sommen vlot</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>alleen oefenrondes, geen oefening</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>geen oefening</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 van %2 sommen vlot</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Vlot</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ vlotte sommen</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>foute antwoorden (rechts)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Geen oefeningen om te tonen.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>gemiddelde seconden per som (links)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>trager;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>het midden is de mediaan van de leerling, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>trager</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n keer fout beantwoord</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>wordt sneller</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>wordt trager (laatste drie antwoorden)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>nog niet gevraagd; elk vak: mediaan in seconden van de goede antwoorden</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>sneller</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>vlot: de laatste drie goede antwoorden binnen %1 s, de laatste tijd geen fout</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>laatste drie %1 tegen %2 ervoor: trager</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>nog niet gevraagd</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1 keer gevraagd, fouten: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n keer gevraagd, fouten: %1</numerusform>
            <numerusform>%n keer gevraagd, fouten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>mediaan %1, beste %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>laatste drie %1 tegen %2 ervoor: sneller</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>laatste drie %1 tegen %2 ervoor</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  fout</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, nog niet gevraagd</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>geen goed antwoord</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>mediaan %1 seconden</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>één keer fout</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>twee keer fout</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1 keer fout</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>wordt sneller</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>wordt trager</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  fout  (oefenronde)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (oefenronde)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>vlot</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Leerling:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Bewerking:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Afbeelding op&amp;slaan...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n bestand kon niet worden gelezen: %1: %2</numerusform>
            <numerusform>%n bestanden konden niet worden gelezen, waaronder %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Nog geen resultatenlogboeken in %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: nog geen oefeningen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 tot %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: geen oefeningen</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>De afbeelding kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 oefening</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n oefening</numerusform>
            <numerusform>%n oefeningen</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Eén leerling</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>De klas</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Het overzicht en de oefeningen van één leerling, of een rij voor elke leerling van de klas</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Weergave:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Drukt de getoonde leerling af, of de klas</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Opslaan als PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Slaat de getoonde leerling, of de klas, op als PDF-bestand om af te drukken</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Het rapport kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>klas %1 voortgang.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 voortgang.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Het rapport kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>De resultatenlogboeken worden gelezen</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Resultatenlogboeken zoeken...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 van %n logboek gelezen</numerusform>
            <numerusform>%1 van %n logboeken gelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>De map met resultaten kon niet worden gelezen: onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>De map met resultaten kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Slui&amp;ten</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Sommen waarvan de laatste drie goede antwoorden elk binnen %1 seconden waren en geen van de laatste antwoorden fout</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>vlot: %1 van %2</translation>
    </message>
</context>
</TS>
