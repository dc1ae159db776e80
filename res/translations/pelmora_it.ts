<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addizione</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>moltiplicazione</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>sottrazione</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisione</translation>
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
        <translation>Tabelline</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tabellina del %1: non chiesta</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tabellina del %1: mediana %2 s, %3 risposte sbagliate su %4</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>I fatti più lenti</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: mediana %2 s, chiesto %3 volte, %4 sbagliate, migliore %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: la classe, %2 alunni</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Secondi: per problema nell’ultimo esercizio. Tabelline: mediana dei secondi delle risposte giuste, colorata rispetto alla mediana dell’alunno, ✗ risposte sbagliate, · non chiesto.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (non visto)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>più veloce</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>più lento</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>nessun esercizio</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Acquisite, e ✓ in una tabellina: le operazioni le cui ultime tre risposte giuste sono state ciascuna entro %1 s, senza errori tra le ultime.</translation>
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
        <translation>Scrivi il tuo nome e poi premi INVIO per iniziare.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Problemi rimasti: %1!d!.  Errori: %2!d!.<byte value="xd"/>
Tempo trascorso: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Vuoi davvero ricominciare?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Inserisci un altro nome utente.  Non sono ammessi nomi vuoti né nomi che contengono uno di questi caratteri: &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     non %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Premi ESC per giocare ancora.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Devi scegliere almeno una tabellina.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserisci un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserisci un numero intero tra %1 e %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Non si è verificato alcun errore.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Si è verificato un errore sconosciuto durante l’accesso a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Tentativo di scrivere in %1, aperto in lettura.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentativo di accedere oltre la fine di %1.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Tentativo di leggere da %1, aperto in scrittura.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 ha un formato non valido.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 conteneva un oggetto imprevisto.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 contiene uno schema errato.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene un percorso non valido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Impossibile aprire %1: ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L’accesso a %1 è stato negato.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>A %1 era associato un handle di file non valido.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Impossibile rimuovere %1: è la cartella corrente.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Impossibile creare %1: la cartella è piena.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Posizionamento in %1 non riuscito</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>È stato segnalato un errore hardware di I/O durante l’accesso a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Si è verificata una violazione di condivisione durante l’accesso a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Si è verificata una violazione di blocco durante l’accesso a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco pieno durante l’accesso a %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>un file senza nome</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Informazioni su Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Prova a entrare nell’albo d’oro delle tabelline risolvendo i problemi nel modo più preciso possibile.  Ogni risposta sbagliata costa quindici secondi di penalità.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Puoi anche riguardare e analizzare come è andata aprendo i registri che il programma crea nella sua cartella dei risultati.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Per ogni tipo di tabellina (moltiplicazione, divisione, ecc.) e per ogni scelta di tabelline c’è una classifica dei dieci migliori.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Il programma registra tutti i tempi di risposta e, per le risposte giuste, esegue un’analisi statistica che indica dove sei lento.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 versione %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Tutti i diritti riservati</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 in %2 non è nessuno dei valori %3: vengono mostrate le cifre da 0 a 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 in %2 non è un numero da %3 a %4: si usano %5 secondi.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Tabellina dell’1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tabellina %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Scegli</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informazioni sul programma...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Albo d’oro...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Risultati salvati...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progressi...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Operazione</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Tutte le tabelline</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Nessuna tabellina</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Solo una tabellina</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Risultati dell’&amp;ultimo esercizio...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Mostra la risposta &amp;giusta dopo un errore</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Vista a &amp;schede</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>La risposta giusta è:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 diviso %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 fa %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Lettura dei registri dei risultati di %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Scrivi prima il tuo nome, poi scegli Esercizio.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
L’esercizio parte dalle operazioni delle tabelline scelte.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizio</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Turno %1 finito: %2.
Premi INVIO per il turno successivo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 operazione su %n ora entro %2 secondi</numerusform>
            <numerusform>%1 operazioni su %n ora entro %2 secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>I dieci tempi migliori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (non salvato)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 secondi</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, non salvato</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Fai clic su un file per vedere i risultati</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Sbagliate...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Lente...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Tempo medio (secondi) per problema:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Deviazione standard (secondi)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, sbagliato: risposto %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, lento: %2 deviazioni standard più lento della media</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Ordina &amp;per:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Ordina dal valore più grande in giù</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Segnala gli alunni non visti da</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Vengono segnalati gli alunni il cui ultimo esercizio dell’operazione risale ad almeno questo numero di giorni</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Segnala gli alunni &amp;non visti da:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Una riga per alunno; Invio apre la mappa dei fatti dell’alunno. Ogni cella di una tabellina è la mediana dei secondi delle risposte giuste, con le risposte sbagliate contate.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tabellina del %1: mediana dei secondi delle risposte giuste; ✗ risposte sbagliate</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Ultimo esercizio</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendenza</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (non visto)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, non visto da %2 giorni</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Non visto da %1 giorni</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>più veloce</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>più lento</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tabellina del %2: non chiesta</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tabellina del %2: mediana %3 secondi, %4 risposte sbagliate su %5</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>ultimo esercizio %1, dopo oggi</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>ultimo esercizio %1, %2 giorni fa</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 secondi per problema nell’ultimo esercizio</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>nessun esercizio precedente</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 rispetto agli esercizi precedenti, %2 secondi</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 risposte sbagliate su %2</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Operazioni le cui ultime tre risposte giuste sono state ciascuna entro %1 secondi, senza errori tra le ultime risposte</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 operazioni acquisite su 10</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>solo ripasso, nessun esercizio</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>nessun esercizio</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 operazioni acquisite su %2</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Acquisite</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ operazioni acquisite</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>risposte sbagliate (a destra)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Nessun esercizio da mostrare.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>secondi medi per problema (a sinistra)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>più lento;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>il centro è la mediana dell’alunno, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>più lento</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: risposta sbagliata n volte</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>sempre più veloce</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>sempre più lento (ultime tre risposte)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>non ancora chiesto; ogni casella: mediana in secondi delle risposte giuste</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>più veloce</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>acquisita: le ultime tre risposte giuste entro %1 s, nessun errore di recente</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>ultime tre %1 contro %2 prima: più lento</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>non ancora chiesto</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>chiesto 1 volta, errori: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>chiesto %n volta, errori: %1</numerusform>
            <numerusform>chiesto %n volte, errori: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>mediana %1, migliore %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>ultime tre %1 contro %2 prima: più veloce</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>ultime tre %1 contro %2 prima</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  sbagliato</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, non ancora chiesto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>nessuna risposta giusta</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>mediana %1 secondi</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>sbagliato una volta</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>sbagliato due volte</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>sbagliato %1 volte</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>sempre più veloce</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>sempre più lento</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  sbagliato  (ripasso)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (ripasso)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>acquisita</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Alunno:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operazione:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salva immagine...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n file: %1: %2</numerusform>
            <numerusform>Non è stato possibile leggere %n file, tra cui %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e altri %n</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Non ci sono ancora registri dei risultati in %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: ancora nessun esercizio</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, dal %2 al %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: nessun esercizio</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Impossibile salvare l’immagine come %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 esercizio</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n esercizio</numerusform>
            <numerusform>%n esercizi</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Un alunno</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>La mappa dei fatti e gli esercizi di un alunno, o una riga per ogni alunno della classe</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vista:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Stampa l’alunno mostrato, o la classe</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Salva come PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Salva l’alunno mostrato, o la classe, come file PDF da stampare</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Non è stato possibile stampare il resoconto.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>classe %1 progressi.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 progressi.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Non è stato possibile salvare il resoconto come %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Lettura dei registri dei risultati</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Ricerca dei registri dei risultati...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 di %n registro letto</numerusform>
            <numerusform>%1 di %n registri letti</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Impossibile leggere la cartella dei risultati: memoria insufficiente.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Impossibile leggere la cartella dei risultati: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Operazioni le cui ultime tre risposte giuste sono state ciascuna entro %1 secondi, senza errori tra le ultime risposte</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>acquisite: %1 su %2</translation>
    </message>
</context>
</TS>
