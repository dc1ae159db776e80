<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Πρόσθεση</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Διαίρεση</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>πρόσθεση</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>αφαίρεση</translation>
    </message>
    <message>
        <source>division</source>
        <translation>διαίρεση</translation>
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
        <translation>Προπαίδειες</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Προπαίδεια του %1: δεν ρωτήθηκε</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Προπαίδεια του %1: διάμεσος %2 δευτ., λάθος %3 από %4 απαντήσεις</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Οι πιο αργές πράξεις</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: διάμεσος %2 δευτ., ρωτήθηκε %3 φορές, %4 λάθος, καλύτερο %5 δευτ.</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: η τάξη, %2 μαθητές</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Δευτερόλεπτα: ανά άσκηση στην τελευταία εξάσκηση. Προπαίδειες: διάμεσος των δευτερολέπτων των σωστών απαντήσεων, χρωματισμένος σε σύγκριση με τον διάμεσο του ίδιου του μαθητή, ✗ λάθος απαντήσεις, · δεν ρωτήθηκε.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (απών)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>πιο γρήγορα</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>πιο αργά</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>σταθερά</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 έως %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>καμία εξάσκηση</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1· %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Κατακτημένα, και ✓ σε πίνακα: τα γεγονότα των οποίων οι τρεις τελευταίες σωστές απαντήσεις ήταν η καθεμία εντός %1 δευτ., χωρίς λάθος στις πρόσφατες.</translation>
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
        <translation>Γράψε το όνομά σου και πάτησε ENTER για να ξεκινήσεις.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Απομένουν %1!d! ασκήσεις.  Λάθη: %2!d!.<byte value="xd"/>
Χρόνος ως τώρα: %3!d! δευτ.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Θέλεις σίγουρα να βγεις;</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Θέλεις σίγουρα να ξεκινήσεις από την αρχή;</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Γράψε άλλο όνομα χρήστη.  Δεν επιτρέπονται κενά ονόματα ούτε ονόματα με κάποιον από τους χαρακτήρες &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     όχι %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 σίγμα</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Πάτησε ESC για να παίξεις ξανά.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Πρέπει να διαλέξεις τουλάχιστον μία προπαίδεια.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Γράψε έναν ακέραιο αριθμό.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Γράψε έναν ακέραιο αριθμό από %1 έως %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Δεν συνέβη κανένα σφάλμα.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Συνέβη άγνωστο σφάλμα κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Έγινε απόπειρα εγγραφής στο %1, που είναι ανοιχτό για ανάγνωση.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Έγινε απόπειρα πρόσβασης στο %1 πέρα από το τέλος του.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Έγινε απόπειρα ανάγνωσης από το %1, που είναι ανοιχτό για εγγραφή.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>Το %1 έχει λανθασμένη μορφή.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>Το %1 περιείχε ένα απροσδόκητο αντικείμενο.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>Το %1 περιέχει λανθασμένο σχήμα.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Το %1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>Το %1 περιέχει μη έγκυρη διαδρομή.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Το %1 δεν άνοιξε, επειδή είναι ανοιχτά πάρα πολλά αρχεία.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Η πρόσβαση στο %1 απορρίφθηκε.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Ένας μη έγκυρος δείκτης αρχείου συνδέθηκε με το %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Το %1 δεν διαγράφηκε, επειδή είναι ο τρέχων φάκελος.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Το %1 δεν δημιουργήθηκε, επειδή ο φάκελος είναι γεμάτος.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Η μετακίνηση θέσης στο %1 απέτυχε</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Αναφέρθηκε σφάλμα εισόδου/εξόδου υλικού κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Συνέβη παραβίαση κοινής χρήσης κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Συνέβη παραβίαση κλειδώματος κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Ο δίσκος γέμισε κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>ένα αρχείο χωρίς όνομα</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Σχετικά με το Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Δες αν μπορείς να μπεις στον πίνακα τιμής λύνοντας τις ασκήσεις όσο πιο σωστά γίνεται.  Κάθε λάθος απάντηση τιμωρείται με δεκαπέντε δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Μπορείς επίσης να κοιτάξεις πίσω και να αναλύσεις πώς τα πήγες, ανοίγοντας τα αρχεία καταγραφής που δημιουργεί το πρόγραμμα στον φάκελο αποτελεσμάτων του.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Για κάθε είδος προπαίδειας (πολλαπλασιασμός, διαίρεση κ.λπ.) και για κάθε επιλογή προπαίδειών κρατιέται χωριστή λίστα με τους δέκα καλύτερους.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Το πρόγραμμα καταγράφει όλους τους χρόνους απάντησης και κάνει στατιστική ανάλυση στις σωστές απαντήσεις για να σου δείξει πού είσαι αργός.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Έκδοση %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Με την επιφύλαξη παντός δικαιώματος</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Το Numerals=%1 στο %2 δεν είναι καμία από τις τιμές %3: εμφανίζονται τα ψηφία 0 έως 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>Το FluentSeconds=%1 στο %2 δεν είναι αριθμός από %3 έως %4: χρησιμοποιούνται %5 δευτερόλεπτα.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Επιλογή</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Εμ&amp;φάνιση</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Πράξη</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Πληροφορίες προγράμματος...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Πίνακας τιμής...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Αποθηκευμένα αποτελέσματα...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Πρόοδος...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>Ό&amp;λες οι προπαίδειες</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Καμία προπαίδεια</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Μόνο μία προπαίδεια</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Αποτελέσματα &amp;τελευταίας εξάσκησης...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Εμφάνιση της &amp;σωστής απάντησης μετά από λάθος</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Προβολή &amp;καρτών</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Η σωστή απάντηση είναι:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Από την αρχή</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Προπαίδεια του 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Προπαίδεια του %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Άσκηση</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Σύμβολο πράξης</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Απάντηση</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 συν %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 επί %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 πλην %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 διά %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 ίσον %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Διαβάζονται τα αρχεία αποτελεσμάτων του %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Γράψε πρώτα το όνομά σου και μετά διάλεξε Εξάσκηση.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Η εξάσκηση ξεκινά με τις πράξεις των προπαίδειών που διάλεξες.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Εξάσκηση</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Ο γύρος %1 τελείωσε: %2.
Πάτησε ENTER για τον επόμενο γύρο.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 από %n πράξη τώρα σε %2 δευτερόλεπτα το πολύ</numerusform>
            <numerusform>%1 από %n πράξεις τώρα σε %2 δευτερόλεπτα το πολύ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Οι δέκα καλύτεροι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, δεν αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (δεν αποθηκεύτηκε)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Κάνε κλικ σε ένα αρχείο για να δεις τα αποτελέσματα</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>Αυτές ήταν &amp;λάθος...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>Αυτές ήταν &amp;αργές...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Μέση ταχύτητα (δευτερόλεπτα) ανά άσκηση:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Τυπική απόκλιση (δευτερόλεπτα)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, λάθος: απάντησες %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, αργή: %2 τυπικές αποκλίσεις πιο αργή από τον μέσο όρο</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Ταξινόμηση κατά</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ταξινόμηση κατά:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Φθίνουσα</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Ταξινομεί από τη μεγαλύτερη τιμή προς τα κάτω</translation>
    </message>
    <message>
        <source> days</source>
        <translation> ημέρες</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Σήμανση μαθητών που λείπουν εδώ και</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Σημαίνονται οι μαθητές των οποίων η τελευταία εξάσκηση στην πράξη είναι τουλάχιστον τόσες ημέρες παλιά</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Σήμανση μαθητών που λείπουν εδώ και:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Τάξη</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Μία γραμμή ανά μαθητή· το Enter ανοίγει τον χάρτη πράξεων του μαθητή. Το κελί κάθε προπαίδειας δείχνει τον διάμεσο των δευτερολέπτων των σωστών απαντήσεών της, με μετρημένες τις λάθος απαντήσεις.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Προπαίδεια του %1: διάμεσος δευτερολέπτων των σωστών απαντήσεων· ✗ λάθος απαντήσεις</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Μαθητής</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Εξασκήσεις</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Τελευταία εξάσκηση</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Τάση</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Λάθος</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (απών)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, λείπει εδώ και %2 ημέρες</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Λείπει εδώ και %1 ημέρες</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>πιο γρήγορα</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>σταθερά</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>πιο αργά</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, προπαίδεια του %2: δεν ρωτήθηκε</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, προπαίδεια του %2: διάμεσος %3 δευτερόλεπτα, λάθος %4 από %5 απαντήσεις</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>τελευταία εξάσκηση %1, μεταγενέστερη από σήμερα</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>τελευταία εξάσκηση %1, πριν από %2 ημέρες</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 δευτερόλεπτα ανά άσκηση στην τελευταία εξάσκηση</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>καμία προηγούμενη εξάσκηση</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 από τις προηγούμενες εξασκήσεις, %2 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>λάθος %1 από %2 απαντήσεις</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Γεγονότα των οποίων οι τρεις τελευταίες σωστές απαντήσεις ήταν η καθεμία εντός %1 δευτερολέπτων, χωρίς λάθος στις πρόσφατες απαντήσεις</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, κατακτημένα %2 από 10 γεγονότα</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>μόνο επανάληψη, καμία εξάσκηση</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>καμία εξάσκηση</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>κατακτημένα %1 από %2 γεγονότα</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Κατακτημένα</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ κατακτημένα γεγονότα</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>λάθος απαντήσεις (δεξιά)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Δεν υπάρχουν εξασκήσεις για εμφάνιση.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 δευτ.</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>μέσα δευτερόλεπτα ανά άσκηση (αριστερά)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>πιο αργά·</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>η μέση είναι ο διάμεσος του μαθητή, %1 δευτ.</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>πιο αργά</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: απαντήθηκε λάθος n φορές</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>γίνεται πιο γρήγορο</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>γίνεται πιο αργό (τελευταίες τρεις απαντήσεις)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>δεν ρωτήθηκε ακόμα· κάθε κελί: διάμεσος δευτερολέπτων των σωστών απαντήσεων</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>πιο γρήγορα</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>κατακτημένο: οι τρεις τελευταίες σωστές απαντήσεις εντός %1 δευτ., χωρίς πρόσφατο λάθος</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 δευτ.</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>δεν ρωτήθηκε ακόμα</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>ρωτήθηκε 1 φορά, %1 λάθος</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>ρωτήθηκε %n φορά, %1 λάθος</numerusform>
            <numerusform>ρωτήθηκε %n φορές, %1 λάθος</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>διάμεσος %1, καλύτερο %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>τελευταίες τρεις %1 έναντι %2 πριν: πιο αργά</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>τελευταίες τρεις %1 έναντι %2 πριν: πιο γρήγορα</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>τελευταίες τρεις %1 έναντι %2 πριν</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  λάθος</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Πράξεις</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, δεν ρωτήθηκε ακόμα</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>καμία σωστή απάντηση</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>διάμεσος %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>λάθος μία φορά</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>λάθος δύο φορές</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>λάθος %1 φορές</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>γίνεται πιο γρήγορο</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>γίνεται πιο αργό</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  λάθος  (επανάληψη)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (επανάληψη)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>κατακτημένο</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Ανάγνωση των αρχείων αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Αναζήτηση αρχείων αποτελεσμάτων...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>Διαβάστηκε %1 από %n αρχείο</numerusform>
            <numerusform>Διαβάστηκαν %1 από %n αρχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Ένας μαθητής</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Όλη η τάξη</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Ο χάρτης πράξεων και οι εξασκήσεις ενός μαθητή, ή μία γραμμή για κάθε μαθητή της τάξης</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Προβολή:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Μαθητής:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>Π&amp;ράξη:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Αποθήκευση εικόνας...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Ε&amp;κτύπωση...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Εκτυπώνει τον μαθητή που εμφανίζεται ή την τάξη</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Αποθήκευση ως PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Αποθηκεύει τον μαθητή που εμφανίζεται ή την τάξη ως αρχείο PDF για εκτύπωση</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n αρχείο δεν διαβάστηκε: %1: %2</numerusform>
            <numerusform>%n αρχεία δεν διαβάστηκαν, ανάμεσά τους %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>και %n ακόμα</numerusform>
            <numerusform>και %n ακόμα</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Δεν υπάρχουν ακόμα αρχεία αποτελεσμάτων στο %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: καμία εξάσκηση ακόμα</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 έως %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: καμία εξάσκηση</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Η εικόνα δεν αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Η αναφορά δεν εκτυπώθηκε.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Έγγραφα PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>τάξη %1 πρόοδος.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 πρόοδος.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Η αναφορά δεν αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 εξάσκηση</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n εξάσκηση</numerusform>
            <numerusform>%n εξασκήσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Ο φάκελος αποτελεσμάτων δεν διαβάστηκε: δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Ο φάκελος αποτελεσμάτων δεν διαβάστηκε: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Κ&amp;λείσιμο</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Γεγονότα των οποίων οι τρεις τελευταίες σωστές απαντήσεις ήταν η καθεμία εντός %1 δευτερολέπτων, χωρίς λάθος στις πρόσφατες απαντήσεις</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>κατακτημένα: %1 από %2</translation>
    </message>
</context>
</TS>
