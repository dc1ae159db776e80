<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>division</source>
        <translation>חילוק</translation>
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
        <translation>לוחות</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>לוח %1: לא נשאל</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>לוח %1: חציון %2 שנ׳, %3 מתוך %4 תשובות שגויות</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>התרגילים האיטיים ביותר</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: חציון %2 שנ׳, נשאל %3 פעמים, %4 שגויות, הכי טוב %5 שנ׳</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: הכיתה, %2 תלמידים</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>שניות: לכל תרגיל בתרגול האחרון. לוחות: חציון השניות של התשובות הנכונות, צבוע לעומת החציון של התלמיד עצמו, ✗ תשובות שגויות, · לא נשאל.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (לא נראה)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>מהר יותר</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>לאט יותר</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>יציב</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>מ־⁦%1⁩ עד ⁦%2⁩</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>אין תרגולים</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>עמוד %1 מתוך %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>שוטפות, ו־✓ בלוח: העובדות ששלוש התשובות הנכונות האחרונות שלהן היו כל אחת בתוך %1 שנ׳, בלי שגיאה בתשובות האחרונות.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Type your name, and then press ENTER to start.</source>
        <translation>כתוב את שמך ואז לחץ ENTER כדי להתחיל.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>נשארו %1!d! תרגילים.  טעויות: %2!d!.<byte value="xd"/>
זמן עד עכשיו: %3!d! שניות.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>באמת לצאת?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>באמת להתחיל מחדש?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>נא להזין שם משתמש אחר.  אסור שם ריק, ואסור שם שיש בו אחד מהתווים ⁦&quot;/\&lt;&gt;|*?.:⁩</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>⁦%1 %2 = %3!d!⁩     ולא ⁦%4!d!⁩</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>⁦%1 %2 = %3!d!⁩    ⁦%4⁩ סיגמה</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
לחץ ESC כדי לשחק שוב.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>צריך לבחור לפחות לוח אחד.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>נא להזין מספר שלם.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>נא להזין מספר שלם בין ⁦%1⁩ ל־⁦%2⁩.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>לא אירעה שגיאה.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>אירעה שגיאה לא ידועה בגישה אל ⁨%1⁩.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>נעשה ניסיון לכתוב אל ⁨%1⁩ הפתוח לקריאה.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>נעשה ניסיון לגשת אל ⁨%1⁩ מעבר לסופו.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>נעשה ניסיון לקרוא מ־⁨%1⁩ הפתוח לכתיבה.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>התבנית של ⁨%1⁩ שגויה.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>⁨%1⁩ הכיל אובייקט לא צפוי.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>⁨%1⁩ מכיל סכמה שגויה.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>⁨%1⁩ לא נמצא.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>⁨%1⁩ מכיל נתיב לא תקין.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>לא ניתן לפתוח את ⁨%1⁩ כי יותר מדי קבצים פתוחים.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>הגישה אל ⁨%1⁩ נדחתה.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>ידית קובץ לא תקינה הייתה קשורה ל־⁨%1⁩.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>לא ניתן להסיר את ⁨%1⁩ כי זו התיקייה הנוכחית.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>לא ניתן ליצור את ⁨%1⁩ כי התיקייה מלאה.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>שינוי המיקום ב־⁨%1⁩ נכשל</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>דווחה שגיאת קלט/פלט בחומרה בגישה אל ⁨%1⁩.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>אירעה הפרת שיתוף בגישה אל ⁨%1⁩.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>אירעה הפרת נעילה בגישה אל ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>הדיסק מלא בגישה אל ⁨%1⁩.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>קובץ ללא שם</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>על Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>נסה להיכנס להיכל התהילה של הלוחות: פתור את התרגילים בדיוק רב ככל האפשר.  על כל תשובה שגויה נוספות חמש־עשרה שניות.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>אפשר גם להסתכל אחורה ולבדוק איך הלך לך: פתח את קובצי היומן שהתוכנה יוצרת בתיקיית התוצאות שלה.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>לכל סוג לוח (כפל, חילוק וכו׳) ולכל בחירה של לוחות נשמרת רשימת עשרת הטובים נפרדת.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>התוכנה רושמת את זמני כל התשובות, ומנתחת סטטיסטית את התשובות הנכונות כדי להראות לך איפה אתה איטי.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 גרסה %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
כל הזכויות שמורות</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 בקובץ %2 אינו אחד מהערכים %3: מוצגות הספרות 0 עד 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 בקובץ %2 אינו מספר מ-%3 עד %4: משתמשים ב-%5 שניות.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>בחירה(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>הצגה(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>פעולה(&amp;O)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>מידע על התוכנה...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>היכל התהילה...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>תוצאות שמורות...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>התקדמות...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>כל הלוחות (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>אף לוח (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>לוח אחד בלבד (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>תוצאות התרגול האחרון (&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>הצגת התשובה הנכונה אחרי טעות (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>תצוגת כרטיסים (&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>התשובה הנכונה היא:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>מחדש</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>לוח 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>לוח %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>תרגיל</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>סימן הפעולה</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>תשובה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 ועוד %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 כפול %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 פחות %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 חלקי %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 שווה %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>קורא את יומני התוצאות של %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>כתוב קודם את שמך, ואז בחר תרגול.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
התרגול מתחיל בתרגילים של הלוחות שנבחרו.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>תרגול (&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>סבב %1 הסתיים: %2.
לחץ ENTER לסבב הבא.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 מתוך %n תרגיל עכשיו בתוך %2 שניות</numerusform>
            <numerusform>%1 מתוך %n תרגילים עכשיו בתוך %2 שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>עשרת הטובים</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 שניות</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, לא נשמר</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (לא נשמר)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>לחץ על קובץ כדי לראות תוצאות</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>אלה היו שגויים (&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>אלה היו איטיים (&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>מהירות ממוצעת (שניות) לתרגיל:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>סטיית תקן (שניות)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, שגוי: נענה %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, איטי: %2 סטיות תקן איטי מהממוצע</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>מיון לפי</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>מיון לפי (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>בסדר יורד (&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>ממיין מהערך הגדול ביותר כלפי מטה</translation>
    </message>
    <message>
        <source> days</source>
        <translation> ימים</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>סימון תלמידים שלא נראו במשך</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>מסומנים תלמידים שהתרגול האחרון שלהם בפעולה הזאת היה לפני לפחות מספר ימים כזה</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>סימון מי שלא נראו במשך (&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>כיתה</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>שורה לכל תלמיד; Enter פותח את מפת התרגילים של התלמיד. בתא של כל לוח חציון השניות של התשובות הנכונות שלו, עם מספר התשובות השגויות.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>לוח %1: חציון השניות של התשובות הנכונות; ✗ תשובות שגויות</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>תלמיד</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>תרגולים</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>תרגול אחרון</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>מגמה</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>שגויות</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (לא נראה)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, לא נראה %2 ימים</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>לא נראה %1 ימים</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>מהר יותר</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>יציב</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>לאט יותר</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, לוח %2: לא נשאל</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, לוח %2: חציון %3 שניות, %4 מתוך %5 תשובות שגויות</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>תרגול אחרון %1, מאוחר מהיום</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>תרגול אחרון %1, לפני %2 ימים</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 שניות לתרגיל בתרגול האחרון</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>אין תרגולים קודמים</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 מהתרגולים הקודמים, %2 שניות</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 מתוך %2 תשובות שגויות</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>עובדות ששלוש התשובות הנכונות האחרונות שלהן היו כל אחת בתוך %1 שניות, בלי שגיאה בתשובות האחרונות</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 מתוך 10 עובדות שוטפות</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>רק חזרה, בלי תרגול</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>בלי תרגול</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 מתוך %2 עובדות שוטפות</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>שוטפות</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ עובדות שוטפות</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>תשובות שגויות (ימין)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>אין תרגולים להצגה.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 שנ׳</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>ממוצע שניות לתרגיל (שמאל)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>לאט יותר;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>האמצע הוא החציון של התלמיד, %1 שנ׳</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>לאט יותר</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: נענה בטעות n פעמים</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>נעשה מהיר יותר</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>נעשה איטי יותר (שלוש התשובות האחרונות)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>עוד לא נשאל; כל תא: חציון השניות של התשובות הנכונות</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>מהר יותר</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>שוטפת: שלוש התשובות הנכונות האחרונות בתוך %1 שנ׳, בלי שגיאה לאחרונה</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 שנ׳</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>עוד לא נשאל</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>נשאל פעם אחת, %1 שגויות</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>נשאל פעם אחת, %1 שגויות</numerusform>
            <numerusform>נשאל %n פעמים, %1 שגויות</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>חציון %1, הכי טוב %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>שלוש אחרונות %1 לעומת %2 לפני כן: לאט יותר</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>שלוש אחרונות %1 לעומת %2 לפני כן: מהר יותר</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>שלוש אחרונות %1 לעומת %2 לפני כן</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  שגויות</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>תרגילים</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, עוד לא נשאל</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>אין תשובה נכונה</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>חציון %1 שניות</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>שגוי פעם אחת</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>שגוי פעמיים</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>שגוי %1 פעמים</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>נעשה מהיר יותר</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>נעשה איטי יותר</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  שגויות  (חזרה)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (חזרה)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>שוטפת</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>קוראים את יומני התוצאות</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>מחפשים יומני תוצאות...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>נקרא %1 מתוך יומן %n</numerusform>
            <numerusform>נקראו %1 מתוך %n יומנים</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>תלמיד אחד</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>כל הכיתה</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>מפת התרגילים והתרגולים של תלמיד אחד, או שורה לכל תלמיד בכיתה</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>תצוגה (&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>תלמיד (&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>פעולה (&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>שמירת תמונה (&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>הדפסה (&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>מדפיס את התלמיד המוצג, או את הכיתה</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>שמירה כ־PDF (&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>שומר את התלמיד המוצג, או את הכיתה, כקובץ PDF להדפסה</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>קובץ %n לא נקרא: ⁨%1⁩: ⁨%2⁩</numerusform>
            <numerusform>%n קבצים לא נקראו, ביניהם ⁨%1⁩: ⁨%2⁩</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ועוד %n</numerusform>
            <numerusform>ועוד %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>עדיין אין יומני תוצאות ב־⁨%1⁩.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: עדיין אין תרגולים</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, מ־⁦%2⁩ עד ⁦%3⁩</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: אין תרגולים</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>שמירת תמונה</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>תמונות PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>לא ניתן לשמור את התמונה בשם ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>לא ניתן להדפיס את הדוח.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>שמירה כ־PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>מסמכי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>כיתה %1 התקדמות.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 התקדמות.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>לא ניתן לשמור את הדוח בשם %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>תרגול אחד</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>תרגול %n</numerusform>
            <numerusform>%n תרגולים</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>לא ניתן לקרוא את תיקיית התוצאות: אין די זיכרון.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>לא ניתן לקרוא את תיקיית התוצאות: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>סגירה (&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>עובדות ששלוש התשובות הנכונות האחרונות שלהן היו כל אחת בתוך %1 שניות, בלי שגיאה בתשובות האחרונות</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>שוטפות: %1 מתוך %2</translation>
    </message>
</context>
</TS>
