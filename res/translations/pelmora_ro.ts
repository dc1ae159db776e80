<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Adunare</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Înmulțire</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Scădere</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Împărțire</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>adunare</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>înmulțire</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>scădere</translation>
    </message>
    <message>
        <source>division</source>
        <translation>împărțire</translation>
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
        <translation>Tabele</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tabla lui %1: neîntrebată</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tabla lui %1: mediana %2 s, %3 din %4 răspunsuri greșite</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Cele mai lente exerciții</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: mediana %2 s, întrebat de %3 ori, %4 greșite, cel mai bun %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: clasa, elevi: %2</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Secunde: pe exercițiu la ultimul antrenament. Tabele: mediana secundelor răspunsurilor corecte, colorată față de mediana proprie a elevului, ✗ răspunsuri greșite, · neîntrebat.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (absent)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>mai repede</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>mai încet</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>niciun antrenament</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 din %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progres</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Stăpânite, și ✓ într-un tabel: operațiile ale căror ultime trei răspunsuri corecte au fost fiecare în cel mult %1 s, fără greșeli printre cele recente.</translation>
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
        <translation>Scrie-ți numele, apoi apasă ENTER ca să începi.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Exerciții rămase: %1!d!.  Greșeli: %2!d!.<byte value="xd"/>
Timp până acum: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Chiar vrei să ieși?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Chiar vrei să o iei de la capăt?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Introdu alt nume de utilizator.  Nu sunt permise numele goale și nici cele care conțin vreunul dintre caracterele &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     nu %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Apasă ESC ca să joci din nou.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Trebuie să alegi cel puțin o tablă.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introdu un număr întreg.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introdu un număr întreg între %1 și %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Nu a apărut nicio eroare.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>A apărut o eroare necunoscută la accesarea %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>S-a încercat scrierea în %1, deschis pentru citire.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>S-a încercat accesarea %1 dincolo de sfârșitul său.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>S-a încercat citirea din %1, deschis pentru scriere.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 are un format greșit.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 conținea un obiect neașteptat.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 conține o schemă incorectă.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 nu a fost găsit.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 conține o cale nevalidă.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 nu a putut fi deschis pentru că sunt prea multe fișiere deschise.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Accesul la %1 a fost refuzat.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un identificator de fișier nevalid era asociat cu %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 nu a putut fi șters pentru că este dosarul curent.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 nu a putut fi creat pentru că dosarul este plin.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Poziționarea în %1 a eșuat</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>La accesarea %1 s-a raportat o eroare hardware de intrare/ieșire.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>La accesarea %1 a apărut o încălcare a partajării.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>La accesarea %1 a apărut o încălcare a blocării.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disc plin la accesarea %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>un fișier fără nume</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Despre Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Vezi dacă poți intra în clasamentul tablelor rezolvând exercițiile cât mai corect.  Fiecare răspuns greșit se penalizează cu cincisprezece secunde.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Poți să te și uiți înapoi și să analizezi cum te-ai descurcat, deschizând fișierele jurnal pe care programul le creează în dosarul său de rezultate.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Pentru fiecare fel de tablă (înmulțire, împărțire etc.) și pentru fiecare selecție de table se păstrează un clasament separat al primilor zece.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Programul înregistrează toți timpii de răspuns și analizează statistic răspunsurile corecte, ca să-ți arate unde ești lent.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 versiunea %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Toate drepturile rezervate</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 din %2 nu este niciuna dintre valorile %3: se afișează cifrele de la 0 la 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 din %2 nu este un număr de la %3 la %4: se folosesc %5 secunde.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Alege</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>A&amp;fișează</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Operație</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informații despre program...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Clasament...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Rezultate salvate...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progres...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Toate tablele</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Nicio tablă</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Doar o tablă</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Rezultatele &amp;ultimului antrenament...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Arată &amp;răspunsul corect după o greșeală</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Aspect de &amp;cartonașe</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Răspunsul corect este:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>De la capăt</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Tabla lui 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tabla lui %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Exercițiu</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ori %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 împărțit la %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 egal %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Se citesc jurnalele de rezultate ale lui %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Scrie mai întâi numele tău, apoi alege Exersare.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Exersarea începe cu operațiile tablelor alese.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Exersare</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Runda %1 gata: %2.
Apasă ENTER pentru runda următoare.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 din %n operație acum în cel mult %2 secunde</numerusform>
            <numerusform>%1 din %n operații acum în cel mult %2 secunde</numerusform>
            <numerusform>%1 din %n de operații acum în cel mult %2 secunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Cei mai buni zece timpi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 secunde</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, nesalvat</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (nesalvat)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Dă clic pe un fișier ca să vezi rezultatele</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>Acestea au fost &amp;greșite...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>Acestea au fost &amp;lente...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Viteza medie (secunde) pe exercițiu:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Abaterea standard (secunde)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, greșit: ai răspuns %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, lent: cu %2 abateri standard mai încet decât media</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sortează după</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>So&amp;rtează după:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Descrescător</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Sortează de la cea mai mare valoare în jos</translation>
    </message>
    <message>
        <source> days</source>
        <translation> zile</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Marchează elevii absenți de</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Se marchează elevii al căror ultim antrenament la această operație e vechi de cel puțin atâtea zile</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Marchează elevii absenți de:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clasa</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Un rând pe elev; Enter deschide harta exercițiilor elevului. Celula fiecărei table arată mediana secundelor răspunsurilor ei corecte, cu răspunsurile greșite numărate.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tabla lui %1: mediana secundelor răspunsurilor corecte; ✗ răspunsuri greșite</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Elev</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Antrenamente</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Ultimul antrenament</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secunde</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendință</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Greșite</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (absent)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, absent de %2 zile</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Absent de %1 zile</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>mai repede</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>mai încet</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tabla lui %2: neîntrebată</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tabla lui %2: mediana %3 secunde, %4 din %5 răspunsuri greșite</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>ultimul antrenament %1, după ziua de azi</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>ultimul antrenament %1, acum %2 zile</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 secunde pe exercițiu la ultimul antrenament</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>niciun antrenament anterior</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 decât la antrenamentele anterioare, %2 secunde</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 din %2 răspunsuri greșite</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Operații ale căror ultime trei răspunsuri corecte au fost fiecare în cel mult %1 secunde, fără greșeli printre răspunsurile recente</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 din 10 operații stăpânite</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>doar exersare, niciun antrenament</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>niciun antrenament</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 din %2 operații stăpânite</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Stăpânite</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ operații stăpânite</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>răspunsuri greșite (dreapta)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Niciun antrenament de arătat.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>secunde medii pe exercițiu (stânga)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>mai încet;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>mijlocul este mediana elevului, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>mai încet</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: răspuns greșit de n ori</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>devine mai rapid</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>devine mai lent (ultimele trei răspunsuri)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>încă neîntrebat; fiecare celulă: mediana secundelor răspunsurilor corecte</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>mai repede</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>stăpânit: ultimele trei răspunsuri corecte în cel mult %1 s, nicio greșeală recentă</translation>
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
        <translation>încă neîntrebat</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>întrebat o dată, %1 greșite</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>întrebat o dată, %1 greșite</numerusform>
            <numerusform>întrebat de %n ori, %1 greșite</numerusform>
            <numerusform>întrebat de %n de ori, %1 greșite</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>mediana %1, cel mai bun %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>ultimele trei %1 față de %2 înainte: mai încet</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>ultimele trei %1 față de %2 înainte: mai repede</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>ultimele trei %1 față de %2 înainte</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  greșite</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Exerciții</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, încă neîntrebat</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>niciun răspuns corect</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>mediana %1 secunde</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>greșit o dată</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>greșit de două ori</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>greșit de %1 ori</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>devine mai rapid</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>devine mai lent</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  greșite  (exersare)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (exersare)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>stăpânit</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Progres</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Se citesc jurnalele de rezultate</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Se caută jurnalele de rezultate...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 din %n jurnal citite</numerusform>
            <numerusform>%1 din %n jurnale citite</numerusform>
            <numerusform>%1 din %n de jurnale citite</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Un elev</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Clasa</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Harta exercițiilor și antrenamentele unui elev, sau un rând pentru fiecare elev din clasă</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vizualizare:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Elev:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operație:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salvează imaginea...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Tipărește...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Tipărește elevul afișat sau clasa</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Salvează ca PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Salvează elevul afișat sau clasa ca fișier PDF de tipărit</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n fișier nu a putut fi citit: %1: %2</numerusform>
            <numerusform>%n fișiere nu au putut fi citite, printre ele %1: %2</numerusform>
            <numerusform>%n de fișiere nu au putut fi citite, printre ele %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>și încă %n</numerusform>
            <numerusform>și încă %n</numerusform>
            <numerusform>și încă %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Încă nu există jurnale de rezultate în %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: încă niciun antrenament</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 – %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: niciun antrenament</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvează imaginea</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagini PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Imaginea nu a putut fi salvată ca %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Raportul nu a putut fi tipărit.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvează ca PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documente PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>clasa %1 progres.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 progres.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Raportul nu a putut fi salvat ca %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 antrenament</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n antrenament</numerusform>
            <numerusform>%n antrenamente</numerusform>
            <numerusform>%n de antrenamente</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Dosarul de rezultate nu a putut fi citit: memorie insuficientă.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Dosarul de rezultate nu a putut fi citit: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Î&amp;nchide</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Operații ale căror ultime trei răspunsuri corecte au fost fiecare în cel mult %1 secunde, fără greșeli printre răspunsurile recente</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>stăpânite: %1 din %2</translation>
    </message>
</context>
</TS>
