<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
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
        <translation>multiplication</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>soustraction</translation>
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
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Table de %1 : pas encore posée</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Table de %1 : médiane %2 s, %3 réponses fausses sur %4</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Les faits les plus lents</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1 : médiane %2 s, posé %3 fois, %4 faux, meilleur %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1 : la classe, %2 élèves</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Secondes : par problème au dernier exercice. Tables : médiane des secondes des bonnes réponses, colorée par rapport à la médiane de l’élève, ✗ réponses fausses, · pas encore posé.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (absent)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>plus rapide</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>plus lent</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>aucun exercice</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Maîtrisés, et ✓ dans une table : les calculs dont les trois dernières bonnes réponses ont chacune pris au plus %1 s, aucune des dernières n’étant fausse.</translation>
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
        <translation>Tape ton nom, puis appuie sur ENTRÉE pour commencer.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Problèmes restants&#xa0;: %1!d!.  Erreurs&#xa0;: %2!d!.<byte value="xd"/>
Temps écoulé&#xa0;: %3!d!&#xa0;s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Veux-tu vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Veux-tu vraiment recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Saisis un autre nom d’utilisateur.  Les noms vides et ceux qui contiennent l’un des caractères &quot;/\&lt;&gt;|*?.: ne sont pas acceptés.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     pas %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Appuie sur ÉCHAP pour rejouer.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Tu dois choisir au moins une table.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Saisis un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Saisis un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Aucune erreur ne s’est produite.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Une erreur inconnue s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Tentative d’écriture dans %1, ouvert en lecture.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Tentative d’accès au-delà de la fin de %1.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Tentative de lecture dans %1, ouvert en écriture.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 a un format incorrect.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 contenait un objet inattendu.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 contient un schéma incorrect.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L’accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Un descripteur de fichier non valide était associé à %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Impossible de supprimer %1&#xa0;: c’est le dossier courant.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Impossible de créer %1&#xa0;: le dossier est plein.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Échec du positionnement dans %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Une erreur matérielle d’entrée-sortie a été signalée lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Une violation de verrouillage s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>un fichier sans nom</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>À propos de Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Essaie d’entrer au tableau d’honneur des tables en résolvant les problèmes proposés le plus exactement possible.  Chaque réponse fausse coûte quinze secondes.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Tu peux aussi revenir en arrière et analyser tes résultats en ouvrant les journaux que le programme crée dans son dossier de résultats.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Un palmarès des dix meilleurs est tenu pour chaque type de table (multiplication, division, etc.) et pour chaque choix de tables.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Le programme enregistre tous les temps de réponse et, pour les bonnes réponses, fait une analyse statistique qui montre où tu es lent.</translation>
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
Tous droits réservés</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 dans %2 n’est aucune des valeurs %3 : les chiffres de 0 à 9 sont affichés.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 dans %2 n’est pas un nombre de %3 à %4 : %5 secondes sont utilisées.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Table de 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informations sur le programme...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Tableau d’honneur...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Résultats enregistrés...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progrès...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Opération</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Toutes les tables</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Aucune table</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Une seule table</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Résultats du &amp;dernier exercice...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Montrer la bonne &amp;réponse après une erreur</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Présentation en &amp;cartes</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>La bonne réponse est&#xa0;:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Lecture des journaux de résultats de %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Tape d’abord ton nom, puis choisis Entraînement.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
L’entraînement commence par les opérations des tables choisies.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Manche %1 terminée : %2.
Appuie sur ENTRÉE pour la manche suivante.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 sur %n opération maintenant en %2 secondes au plus</numerusform>
            <numerusform>%1 sur %n opérations maintenant en %2 secondes au plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Les dix meilleurs temps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (non enregistré)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 secondes</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, non enregistré</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Clique sur un fichier pour afficher les résultats</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Fausses...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Lentes...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Temps moyen (secondes) par problème&#xa0;:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Écart type (secondes)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, faux : réponse %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, lent : %2 écarts types plus lent que la moyenne</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Trie de la plus grande valeur à la plus petite</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Signaler les élèves absents depuis</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Les élèves dont le dernier exercice de cette opération date d’au moins ce nombre de jours sont signalés</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Signaler les élèves a&amp;bsents depuis :</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Une ligne par élève ; Entrée ouvre la carte des faits de l’élève. Chaque case d’une table donne la médiane des secondes de ses bonnes réponses, avec le nombre de réponses fausses.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Table de %1 : médiane des secondes des bonnes réponses ; ✗ réponses fausses</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Dernier exercice</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (absent)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, absent depuis %2 jours</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Absent depuis %1 jours</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>plus rapide</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>plus lent</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, table de %2 : pas encore posée</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, table de %2 : médiane %3 secondes, %4 réponses fausses sur %5</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>dernier exercice le %1, après aujourd’hui</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>dernier exercice le %1, il y a %2 jours</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 secondes par problème au dernier exercice</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>aucun exercice antérieur</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 par rapport aux exercices antérieurs, %2 secondes</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 réponses fausses sur %2</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Calculs dont les trois dernières bonnes réponses ont chacune pris au plus %1 secondes, aucune des dernières réponses n’étant fausse</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 calculs maîtrisés sur 10</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>entraînement seulement, aucun exercice</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>aucun exercice</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 calculs maîtrisés sur %2</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Maîtrisés</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ calculs maîtrisés</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>réponses fausses (à droite)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Aucun exercice à afficher.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>secondes par problème en moyenne (à gauche)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>plus lent&#xa0;;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>le milieu est la médiane de l’élève, %1&#xa0;s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>plus lent</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n&#xa0;: réponse fausse n fois</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>de plus en plus rapide</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>de plus en plus lent (trois dernières réponses)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>pas encore posé&#xa0;; chaque case&#xa0;: médiane en secondes des bonnes réponses</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>plus rapide</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>maîtrisé : les trois dernières bonnes réponses en %1 s au plus, aucune fausse récemment</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>trois derniers %1 contre %2 avant&#xa0;: plus lent</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>pas encore posé</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>posé 1 fois, erreurs&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>posé %n fois, erreurs&#xa0;: %1</numerusform>
            <numerusform>posé %n fois, erreurs&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>médiane %1, meilleur %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>trois derniers %1 contre %2 avant&#xa0;: plus rapide</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>trois derniers %1 contre %2 avant</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  faux</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, pas encore posé</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>aucune bonne réponse</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>médiane %1 secondes</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>faux une fois</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>faux deux fois</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>faux %1 fois</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>de plus en plus rapide</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>de plus en plus lent</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  faux  (entraînement)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (entraînement)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>maîtrisé</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Élève&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Opération&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l’image...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être lu&#xa0;: %1&#xa0;: %2</numerusform>
            <numerusform>%n fichiers n’ont pas pu être lus, dont %1&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Pas encore de journal de résultats dans %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1&#xa0;: pas encore d’exercice</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>&#xa0;: %1, du %2 au %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>&#xa0;: aucun exercice</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Impossible d’enregistrer l’image sous %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 exercice</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n exercice</numerusform>
            <numerusform>%n exercices</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Un élève</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La classe</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>La carte des faits et les exercices d’un élève, ou une ligne pour chaque élève de la classe</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vue :</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimer...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Imprime l’élève affiché, ou la classe</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Enregistrer en PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Enregistre l’élève affiché, ou la classe, dans un fichier PDF à imprimer</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>classe %1 progrès.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 progrès.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Le rapport n’a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Lecture des journaux de résultats</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Recherche des journaux de résultats...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 sur %n journal lu</numerusform>
            <numerusform>%1 sur %n journaux lus</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Le dossier des résultats n’a pas pu être lu&#xa0;: mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Le dossier des résultats n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Calculs dont les trois dernières bonnes réponses ont chacune pris au plus %1 secondes, aucune des dernières réponses n’étant fausse</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>maîtrisés : %1 sur %2</translation>
    </message>
</context>
</TS>
