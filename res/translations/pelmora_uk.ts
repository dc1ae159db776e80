<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>додавання</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>множення</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>віднімання</translation>
    </message>
    <message>
        <source>division</source>
        <translation>ділення</translation>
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
        <translation>Таблиці</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Таблиця на %1: не питали</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Таблиця на %1: медіана %2 с, неправильних відповідей: %3 з %4</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Найповільніші приклади</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: медіана %2 с, питали разів: %3, неправильно: %4, найкращий %5 с</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: клас, учнів: %2</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Секунди: на задачу в останній вправі. Таблиці: медіана секунд правильних відповідей, у кольорі відносно власної медіани учня, ✗ неправильні відповіді, · не питали.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (не було)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>швидше</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>повільніше</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>без змін</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>з %1 по %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>немає вправ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Засвоєно, і ✓ у таблиці: приклади, у яких три останні правильні відповіді тривали кожна не більше %1 с, і серед останніх немає неправильних.</translation>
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
        <translation>Введи своє ім’я, а потім натисни ENTER, щоб почати.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Залишилося задач: %1!d!.  Помилок: %2!d!.<byte value="xd"/>
Минуло секунд: %3!d!.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Ти справді хочеш вийти?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Ти справді хочеш почати заново?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Введи інше ім’я користувача.  Ім’я не може бути порожнім або містити будь-який із цих символів: &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     не %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 сигми</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Натисни ESC, щоб зіграти ще раз.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Потрібно вибрати хоча б одну таблицю.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введи ціле число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введи ціле число від %1 до %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Помилок не сталося.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Під час доступу до %1 сталася невідома помилка.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Спроба запису до %1, відкритого для читання.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Спроба доступу за межами кінця %1.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Спроба читання з %1, відкритого для запису.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 має неправильний формат.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 містив неочікуваний об’єкт.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 містить неправильну схему.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 не знайдено.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 містить неправильний шлях.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Не вдалося відкрити %1, бо відкрито забагато файлів.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ до %1 заборонено.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>З %1 був пов’язаний неправильний дескриптор файлу.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Не вдалося видалити %1, бо це поточна тека.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Не вдалося створити %1, бо тека заповнена.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Не вдалося перейти до позиції в %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Під час доступу до %1 сталася апаратна помилка введення-виведення.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Під час доступу до %1 стався конфлікт спільного доступу.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Під час доступу до %1 стався конфлікт блокування.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Диск заповнено під час доступу до %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>файл без назви</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Про Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Спробуй потрапити до зали слави, розв’язуючи задачі якомога точніше.  За кожну неправильну відповідь додається п’ятнадцять секунд штрафу.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Також можна озирнутися назад і проаналізувати свої результати, відкривши журнали, які програма створює у своїй теці результатів.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Для кожного виду дії (множення, ділення тощо) і для кожного вибору таблиць ведеться окрема десятка найкращих.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Програма записує час кожної відповіді, а для правильних відповідей виконує статистичний аналіз, що показує, де тобі бракує швидкості.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 версія %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Усі права захищено</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 у %2 не є жодним зі значень %3: показано цифри від 0 до 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 у %2 не є числом від %3 до %4: використано %5 секунди.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Таблиця на 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Таблиця на %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Вибір</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Показати</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Зала слави...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Збережені результати...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Поступ...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Дія</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Усі таблиці</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Жодної таблиці</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>Лише &amp;одна таблиця</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Результати &amp;останньої вправи...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Показувати &amp;правильну відповідь після помилки</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Картковий вигляд</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Правильна відповідь:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Знак дії</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 плюс %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 помножити на %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 мінус %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 поділити на %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 дорівнює %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Читаються журнали результатів: %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Спершу введи своє ім’я, а потім вибери «Вправи».</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Вправи почнуться з прикладів вибраних таблиць.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Вправи</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Раунд %1 пройдено: %2.
Натисни ENTER для наступного раунду.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 з %n прикладу тепер не довше %2 секунди</numerusform>
            <numerusform>%1 з %n прикладів тепер не довше %2 секунди</numerusform>
            <numerusform>%1 з %n прикладів тепер не довше %2 секунди</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Десять найкращих часів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (не збережено)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 с</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, не збережено</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Клацни файл, щоб побачити результати</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Неправильні...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Повільні...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Середній час (секунди) на задачу:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Стандартне відхилення (секунди)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, неправильно: відповідь %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, повільно: на %2 стандартного відхилення повільніше за середнє</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Сортувати за</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Сортувати за:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>За с&amp;падання</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Сортує від найбільшого значення донизу</translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Позначати учнів, яких не було (днів)</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Позначаються учні, чия остання вправа з цієї дії була щонайменше стільки днів тому</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Позна&amp;чати учнів, яких не було:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Один рядок на учня; Enter відкриває карту фактів учня. Кожна клітинка таблиці — медіана секунд її правильних відповідей, з підрахованими неправильними відповідями.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Таблиця на %1: медіана секунд правильних відповідей; ✗ неправильні відповіді</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Остання вправа</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Тенденція</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (не було)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, не було днів: %2</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Не було днів: %1</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>швидше</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>без змін</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>повільніше</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, таблиця на %2: не питали</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, таблиця на %2: медіана %3 с, неправильних відповідей: %4 з %5</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>остання вправа %1, пізніше за сьогодні</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>остання вправа %1, днів тому: %2</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 с на задачу в останній вправі</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>немає попередніх вправ</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 за попередні вправи, %2 с</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>неправильних відповідей: %1 з %2</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Приклади, у яких три останні правильні відповіді тривали кожна не більше %1 с, і серед останніх відповідей немає неправильних</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, засвоєно %2 з 10 прикладів</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>лише повторення, без вправ</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>без вправ</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>засвоєно %1 з %2 прикладів</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Засвоєно</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ засвоєні приклади</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>неправильні відповіді (праворуч)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Немає вправ для показу.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>середні секунди на задачу (ліворуч)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>повільніше;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>середина — медіана учня, %1 с</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>повільніше</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: неправильна відповідь n разів</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>швидшає</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>повільнішає (три останні відповіді)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>ще не питали; кожна клітинка: медіана секунд правильних відповідей</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>швидше</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>засвоєно: три останні правильні відповіді не довше %1 с, останнім часом без помилок</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Приклади</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>останні три %1 проти %2 раніше: повільніше</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>ще не питали</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>питали 1 раз, неправильно: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>питали %n раз, неправильно: %1</numerusform>
            <numerusform>питали %n рази, неправильно: %1</numerusform>
            <numerusform>питали %n разів, неправильно: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>медіана %1, найкращий %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>останні три %1 проти %2 раніше: швидше</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>останні три %1 проти %2 раніше</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  неправильно</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, ще не питали</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>немає правильної відповіді</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>медіана %1 с</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>неправильно один раз</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>неправильно двічі</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>неправильно, разів: %1</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>дедалі швидше</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>дедалі повільніше</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  неправильно  (повторення)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (повторення)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>засвоєно</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Дія:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Зберегти зображення...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n файл не вдалося прочитати: %1: %2</numerusform>
            <numerusform>%n файли не вдалося прочитати, серед них %1: %2</numerusform>
            <numerusform>%n файлів не вдалося прочитати, серед них %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>і ще %n</numerusform>
            <numerusform>і ще %n</numerusform>
            <numerusform>і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>У %1 ще немає журналів результатів.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: вправ ще немає</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, з %2 по %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: вправ немає</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Не вдалося зберегти зображення як %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 вправа</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n вправа</numerusform>
            <numerusform>%n вправи</numerusform>
            <numerusform>%n вправ</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Один учень</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Карта фактів і вправи одного учня або рядок для кожного учня класу</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Вигляд:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Над&amp;рукувати...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Друкує показаного учня або клас</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Зберегти як &amp;PDF...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Зберігає показаного учня або клас як файл PDF для друку</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Не вдалося надрукувати звіт.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>клас %1 поступ.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 поступ.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не вдалося зберегти звіт як %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Читання журналів результатів</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Пошук журналів результатів...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>Прочитано %1 з %n журналу</numerusform>
            <numerusform>Прочитано %1 з %n журналів</numerusform>
            <numerusform>Прочитано %1 з %n журналів</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Не вдалося прочитати теку результатів: бракує пам’яті.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Не вдалося прочитати теку результатів: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Приклади, у яких три останні правильні відповіді тривали кожна не більше %1 с, і серед останніх відповідей немає неправильних</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>засвоєно: %1 з %2</translation>
    </message>
</context>
</TS>
