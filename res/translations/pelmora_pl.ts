<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>dodawanie</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>mnożenie</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>odejmowanie</translation>
    </message>
    <message>
        <source>division</source>
        <translation>dzielenie</translation>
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
        <translation>Tabliczki</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tabliczka %1: nie zadano</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tabliczka %1: mediana %2 s, błędne odpowiedzi: %3 z %4</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Najwolniejsze działania</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: mediana %2 s, zadane razy: %3, błędnie: %4, najlepszy %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: klasa, liczba uczniów: %2</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Sekundy: na zadanie w ostatnim ćwiczeniu. Tabliczki: mediana sekund poprawnych odpowiedzi, w kolorze względem własnej mediany ucznia, ✗ błędne odpowiedzi, · nie zadano.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (nieobecny)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>szybciej</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>wolniej</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>brak ćwiczeń</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Opanowane, a ✓ w tabliczce: działania, których trzy ostatnie dobre odpowiedzi zajęły każda najwyżej %1 s, a żadna z ostatnich nie była błędna.</translation>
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
        <translation>Wpisz swoje imię, a potem naciśnij ENTER, aby zacząć.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Pozostało zadań: %1!d!.  Błędy: %2!d!.<byte value="xd"/>
Czas: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Czy na pewno chcesz zacząć od nowa?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Wpisz inną nazwę użytkownika.  Nazwa nie może być pusta ani zawierać żadnego z tych znaków: &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     nie %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Naciśnij ESC, aby zagrać jeszcze raz.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Musisz wybrać przynajmniej jedną tabliczkę.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Nie wystąpił żaden błąd.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Wystąpił nieznany błąd podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Próbowano zapisać do %1, otwartego do odczytu.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Próbowano uzyskać dostęp poza końcem %1.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Próbowano czytać z %1, otwartego do zapisu.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 ma nieprawidłowy format.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 zawierał nieoczekiwany obiekt.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 zawiera nieprawidłowy schemat.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 zawiera nieprawidłową ścieżkę.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Nie można otworzyć %1, ponieważ otwartych jest zbyt wiele plików.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Odmówiono dostępu do %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Z %1 był powiązany nieprawidłowy uchwyt pliku.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Nie można usunąć %1, ponieważ jest to bieżący katalog.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Nie można utworzyć %1, ponieważ katalog jest pełny.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Nie udało się przejść do pozycji w %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Podczas dostępu do %1 zgłoszono sprzętowy błąd wejścia-wyjścia.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Podczas dostępu do %1 wystąpiło naruszenie udostępniania.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Podczas dostępu do %1 wystąpiło naruszenie blokady.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Dysk pełny podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>plik bez nazwy</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>O programie Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Spróbuj dostać się na listę najlepszych, rozwiązując zadania jak najdokładniej.  Za każdą błędną odpowiedź dolicza się piętnaście sekund.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Możesz też wrócić do wyników i je przeanalizować, otwierając dzienniki, które program zapisuje w swoim folderze wyników.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Osobne listy dziesięciu najlepszych są prowadzone dla każdego działania (mnożenie, dzielenie itd.) i dla każdego wyboru tabliczek.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Program zapisuje wszystkie czasy odpowiedzi, a dla poprawnych odpowiedzi przeprowadza analizę statystyczną, która pokazuje, gdzie idzie ci wolno.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 wersja %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Wszelkie prawa zastrzeżone</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 w %2 nie jest żadną z wartości %3: wyświetlane są cyfry od 0 do 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 w %2 nie jest liczbą od %3 do %4: używane są %5 sekundy.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Tabliczka 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tabliczka %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Wybór</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informacje o programie...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Lista najlepszych...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Zapisane wyniki...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Postępy...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Działanie</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Wszystkie tabliczki</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>Ż&amp;adna tabliczka</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>Tylko &amp;jedna tabliczka</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Wyniki &amp;ostatniego ćwiczenia...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Po błędzie pokaż &amp;poprawną odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Układ &amp;kart</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Poprawna odpowiedź to:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Znak działania</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 podzielone przez %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 równa się %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Odczytywanie dzienników wyników: %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Najpierw wpisz swoje imię, a potem wybierz Ćwiczenia.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Ćwiczenia zaczynają się od działań z wybranych tabliczek.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ćwi&amp;czenia</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Runda %1 skończona: %2.
Naciśnij ENTER, aby przejść do następnej rundy.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 z %n działania teraz w %2 sekundy</numerusform>
            <numerusform>%1 z %n działań teraz w %2 sekundy</numerusform>
            <numerusform>%1 z %n działań teraz w %2 sekundy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Dziesięć najlepszych czasów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (nie zapisano)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 s</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, nie zapisano</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Kliknij plik, aby zobaczyć wyniki</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Błędne...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Wolne...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Średni czas (sekundy) na zadanie:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Odchylenie standardowe (sekundy)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, błędnie: odpowiedź %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, wolno: o %2 odchylenia standardowego wolniej niż średnia</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Sortuj według:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Malejąco</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Sortuje od największej wartości w dół</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dni</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Oznacz uczniów nieobecnych od (dni)</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Oznaczani są uczniowie, których ostatnie ćwiczenie z tego działania jest sprzed co najmniej tylu dni</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Oznacz nieobecnych od:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Jeden wiersz na ucznia; Enter otwiera mapę faktów ucznia. Każda komórka tabliczki to mediana sekund jej poprawnych odpowiedzi, z policzonymi błędnymi odpowiedziami.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tabliczka %1: mediana sekund poprawnych odpowiedzi; ✗ błędne odpowiedzi</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Ostatnie ćwiczenie</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencja</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (nieobecny)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, nieobecny, dni: %2</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Nieobecny, dni: %1</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>szybciej</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>wolniej</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tabliczka %2: nie zadano</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tabliczka %2: mediana %3 s, błędne odpowiedzi: %4 z %5</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>ostatnie ćwiczenie %1, później niż dziś</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>ostatnie ćwiczenie %1, dni temu: %2</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 s na zadanie w ostatnim ćwiczeniu</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>brak wcześniejszych ćwiczeń</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 niż we wcześniejszych ćwiczeniach, %2 s</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>błędne odpowiedzi: %1 z %2</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Działania, których trzy ostatnie dobre odpowiedzi zajęły każda najwyżej %1 s, a żadna z ostatnich odpowiedzi nie była błędna</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, opanowane działania: %2 z 10</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>tylko powtórka, bez ćwiczenia</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>bez ćwiczenia</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>opanowane działania: %1 z %2</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Opanowane</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ opanowane działania</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>błędne odpowiedzi (prawa oś)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Brak ćwiczeń do pokazania.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>średnio sekund na zadanie (lewa oś)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>wolniej;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>środek to mediana ucznia, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>wolniej</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: błędna odpowiedź n razy</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>coraz szybciej</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>coraz wolniej (ostatnie trzy odpowiedzi)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>jeszcze nie pytano; każde pole: mediana sekund poprawnych odpowiedzi</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>szybciej</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>opanowane: trzy ostatnie dobre odpowiedzi w %1 s, ostatnio bez błędu</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>ostatnie trzy %1 wobec %2 wcześniej: wolniej</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>jeszcze nie pytano</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>zadane 1 raz, błędnie: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>zadane %n raz, błędnie: %1</numerusform>
            <numerusform>zadane %n razy, błędnie: %1</numerusform>
            <numerusform>zadane %n razy, błędnie: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>mediana %1, najlepszy %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>ostatnie trzy %1 wobec %2 wcześniej: szybciej</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>ostatnie trzy %1 wobec %2 wcześniej</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  błędnie</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, jeszcze nie zadane</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>brak poprawnej odpowiedzi</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>mediana %1 s</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>błędnie raz</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>błędnie dwa razy</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>błędnie, razy: %1</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>coraz szybciej</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>coraz wolniej</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  błędnie  (powtórka)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (powtórka)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>opanowane</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Uczeń:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Działanie:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Zapisz obraz...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n pliku nie udało się odczytać: %1: %2</numerusform>
            <numerusform>%n plików nie udało się odczytać, w tym %1: %2</numerusform>
            <numerusform>%n plików nie udało się odczytać, w tym %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>W %1 nie ma jeszcze dzienników wyników.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: jeszcze brak ćwiczeń</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, od %2 do %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: brak ćwiczeń</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Nie udało się zapisać obrazu jako %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 ćwiczenie</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n ćwiczenie</numerusform>
            <numerusform>%n ćwiczenia</numerusform>
            <numerusform>%n ćwiczeń</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Jeden uczeń</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Mapa faktów i ćwiczenia jednego ucznia albo wiersz dla każdego ucznia klasy</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Widok:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Dru&amp;kuj...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Drukuje pokazanego ucznia albo klasę</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Zapisuje pokazanego ucznia albo klasę jako plik PDF do wydruku</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>klasa %1 postępy.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 postępy.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Nie udało się zapisać raportu jako %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Wczytywanie dzienników wyników</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Wyszukiwanie dzienników wyników...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>Wczytano %1 z %n dziennika</numerusform>
            <numerusform>Wczytano %1 z %n dzienników</numerusform>
            <numerusform>Wczytano %1 z %n dzienników</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Nie można odczytać folderu wyników: za mało pamięci.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Nie można odczytać folderu wyników: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zamk&amp;nij</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Działania, których trzy ostatnie dobre odpowiedzi zajęły każda najwyżej %1 s, a żadna z ostatnich odpowiedzi nie była błędna</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>opanowane: %1 z %2</translation>
    </message>
</context>
</TS>
