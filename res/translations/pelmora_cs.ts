<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Násobení</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odčítání</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dělení</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>sčítání</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>násobení</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>odčítání</translation>
    </message>
    <message>
        <source>division</source>
        <translation>dělení</translation>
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
        <translation>Řady</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Řada %1: nezadáno</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Řada %1: medián %2 s, chybně %3 z %4 odpovědí</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Nejpomalejší příklady</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: medián %2 s, zadáno %3krát, chybně %4, nejlépe %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: třída, žáků: %2</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Sekundy: na příklad v posledním cvičení. Řady: medián sekund správných odpovědí, obarvený podle vlastního mediánu žáka, ✗ chybné odpovědi, · nezadáno.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (nepřítomen)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>rychleji</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>pomaleji</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stejně</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>žádná cvičení</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Pokroky</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Zvládnuté, a ✓ v tabulce: příklady, jejichž poslední tři správné odpovědi byly každá do %1 s a žádná z posledních chybná.</translation>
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
        <translation>Napiš své jméno a pak stiskni ENTER, abys začal.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Zbývá příkladů: %1!d!.  Chyb: %2!d!.<byte value="xd"/>
Uplynulo: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Opravdu chceš skončit?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Opravdu chceš začít znovu?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Zadej jiné uživatelské jméno.  Prázdná jména a jména s některým ze znaků &quot;/\&lt;&gt;|*?.: nejsou povolena.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     ne %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Stiskni ESC a hraj znovu.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Musíš vybrat aspoň jednu řadu.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadej celé číslo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadej celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Nedošlo k žádné chybě.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Při přístupu k %1 došlo k neznámé chybě.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Byl proveden pokus o zápis do %1 otevřeného pro čtení.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Byl proveden pokus o přístup za konec %1.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Byl proveden pokus o čtení z %1 otevřeného pro zápis.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 má chybný formát.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 obsahoval neočekávaný objekt.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 obsahuje nesprávné schéma.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 nebyl nalezen.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 obsahuje neplatnou cestu.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 nelze otevřít, protože je otevřeno příliš mnoho souborů.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Přístup k %1 byl odepřen.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>K %1 byl přiřazen neplatný popisovač souboru.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 nelze odstranit, protože je to aktuální složka.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 nelze vytvořit, protože složka je plná.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Přesun pozice v %1 selhal</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Při přístupu k %1 byla hlášena hardwarová chyba vstupu/výstupu.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Při přístupu k %1 došlo k porušení sdílení.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Při přístupu k %1 došlo k porušení zámku.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Při přístupu k %1 se zaplnil disk.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>nepojmenovaný soubor</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>O programu Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Zkus se dostat do síně slávy: řeš zadané příklady co nejpřesněji.  Za každou chybnou odpověď se přičítá patnáct sekund.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Můžeš se také podívat zpět a rozebrat, jak se ti dařilo: otevři soubory záznamů, které program vytváří ve své složce výsledků.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Pro každý druh počítání (násobení, dělení atd.) a pro každý výběr řad se vede vlastní desítka nejlepších.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Program zaznamenává všechny časy odpovědí a správné odpovědi statisticky rozebere, aby ukázal, kde jsi pomalý.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 verze %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Všechna práva vyhrazena</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 v %2 není žádná z hodnot %3: zobrazují se číslice 0 až 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 v %2 není číslo od %3 do %4: použije se %5 sekundy.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Výběr</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Počítání</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informace o programu...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Síň slávy...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Uložené výsledky...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Pokroky...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>Vš&amp;echny řady</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>Žád&amp;ná řada</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Jen jedna řada</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Výsledky &amp;posledního cvičení...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Po chybě ukázat &amp;správnou odpověď</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Kartičky</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Správná odpověď je:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Řada 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Řada %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Příklad</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Znaménko</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpověď</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 krát %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 děleno %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 se rovná %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Čtou se záznamy výsledků: %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Nejdřív napiš své jméno a pak zvol Procvičování.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Procvičování začne příklady zvolených řad.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Procvičování</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Kolo %1 hotovo: %2.
Stiskni ENTER pro další kolo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 z %n příkladu teď do %2 sekund</numerusform>
            <numerusform>%1 z %n příkladů teď do %2 sekund</numerusform>
            <numerusform>%1 z %n příkladů teď do %2 sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Deset nejlepších časů</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 s</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, neuloženo</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (neuloženo)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Klikni na soubor a uvidíš výsledky</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>Tyto byly &amp;chybně...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>Tyto byly &amp;pomalé...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Průměrná rychlost (sekundy) na příklad:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Směrodatná odchylka (sekundy)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, chybně: odpověď %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, pomalu: o %2 směrodatné odchylky pomaleji než průměr</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Řadit podle</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Řa&amp;dit podle:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Sestupně</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Řadí od největší hodnoty dolů</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dní</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Označit žáky nepřítomné</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Označí se žáci, jejichž poslední cvičení tohoto počítání je staré aspoň tolik dní</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Označit žáky nepřítomné:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Třída</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Jeden řádek na žáka; Enter otevře mapu příkladů žáka. Buňka každé řady ukazuje medián sekund jejích správných odpovědí a počet chybných.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Řada %1: medián sekund jejích správných odpovědí; ✗ chybné odpovědi</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Žák</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Cvičení</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Poslední cvičení</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Vývoj</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Chybně</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (nepřítomen)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, nepřítomen dní: %2</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Nepřítomen dní: %1</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>rychleji</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stejně</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>pomaleji</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, řada %2: nezadáno</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, řada %2: medián %3 s, chybně %4 z %5 odpovědí</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>poslední cvičení %1, později než dnes</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>poslední cvičení %1, před %2 dny</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 s na příklad v posledním cvičení</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>žádná dřívější cvičení</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 než v dřívějších cvičeních, %2 s</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>chybně %1 z %2 odpovědí</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Příklady, jejichž poslední tři správné odpovědi byly každá do %1 sekund a žádná z posledních odpovědí chybná</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, zvládnuto %2 z 10 příkladů</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>jen procvičování, žádné cvičení</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>žádné cvičení</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>zvládnuto %1 z %2 příkladů</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Zvládnuto</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ zvládnuté příklady</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>chybné odpovědi (vpravo)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Žádná cvičení k zobrazení.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>průměrné sekundy na příklad (vlevo)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>pomaleji;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>střed je medián žáka, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>pomaleji</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n krát chybně</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>zrychluje</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>zpomaluje (poslední tři odpovědi)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>ještě nezadáno; každá buňka: medián sekund správných odpovědí</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>rychleji</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>zvládnuto: poslední tři správné odpovědi do %1 s, v poslední době žádná chyba</translation>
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
        <translation>ještě nezadáno</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>zadáno 1krát, chybně %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>zadáno %nkrát, chybně %1</numerusform>
            <numerusform>zadáno %nkrát, chybně %1</numerusform>
            <numerusform>zadáno %nkrát, chybně %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>medián %1, nejlépe %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>poslední tři %1 oproti %2 předtím: pomaleji</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>poslední tři %1 oproti %2 předtím: rychleji</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>poslední tři %1 oproti %2 předtím</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  chybně</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Příklady</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, ještě nezadáno</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>žádná správná odpověď</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>medián %1 s</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>jednou chybně</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>dvakrát chybně</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1krát chybně</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>zrychluje</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>zpomaluje</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  chybně  (procvičování)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (procvičování)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>zvládnuto</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Pokroky</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Čtou se záznamy výsledků</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Hledají se záznamy výsledků...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>Přečteno %1 z %n záznamu</numerusform>
            <numerusform>Přečteno %1 z %n záznamů</numerusform>
            <numerusform>Přečteno %1 z %n záznamů</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Jeden žák</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Celá třída</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Mapa příkladů a cvičení jednoho žáka, nebo řádek pro každého žáka třídy</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Pohled:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>Žá&amp;k:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>Počí&amp;tání:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Uložit obrázek...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>T&amp;isk...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Vytiskne zobrazeného žáka, nebo třídu</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Uložit jako PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Uloží zobrazeného žáka, nebo třídu, jako soubor PDF k tisku</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n soubor nelze přečíst: %1: %2</numerusform>
            <numerusform>%n soubory nelze přečíst, mezi nimi %1: %2</numerusform>
            <numerusform>%n souborů nelze přečíst, mezi nimi %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>V %1 zatím nejsou žádné záznamy výsledků.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: zatím žádná cvičení</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 až %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: žádná cvičení</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Obrázek nelze uložit jako %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Zprávu nelze vytisknout.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>třída %1 pokroky.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 pokroky.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Zprávu nelze uložit jako %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 cvičení</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n cvičení</numerusform>
            <numerusform>%n cvičení</numerusform>
            <numerusform>%n cvičení</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Složku výsledků nelze přečíst: nedostatek paměti.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Složku výsledků nelze přečíst: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Příklady, jejichž poslední tři správné odpovědi byly každá do %1 sekund a žádná z posledních odpovědí chybná</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>zvládnuto: %1 z %2</translation>
    </message>
</context>
</TS>
