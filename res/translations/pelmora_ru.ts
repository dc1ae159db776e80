<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>сложение</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>умножение</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>вычитание</translation>
    </message>
    <message>
        <source>division</source>
        <translation>деление</translation>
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
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Таблица %1: не спрашивали</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Таблица %1: медиана %2 с, неверно %3 из %4 ответов</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Самые медленные примеры</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: медиана %2 с, спрашивали %3 раз, неверно %4, лучшее %5 с</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: класс, учеников: %2</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Секунды: на пример в последней тренировке. Таблицы: медиана секунд верных ответов, цвет — по сравнению с собственной медианой ученика, ✗ неверные ответы, · не спрашивали.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (не появлялся)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>быстрее</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>медленнее</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>нет тренировок</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Усвоено, и ✓ в таблице: примеры, у которых три последних верных ответа заняли каждый не более %1 с, и среди последних нет неверных.</translation>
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
        <translation>Введи своё имя и нажми ENTER, чтобы начать.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Осталось примеров: %1!d!.  Ошибок: %2!d!.<byte value="xd"/>
Прошло времени: %3!d! с.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Ты правда хочешь выйти?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Ты правда хочешь начать заново?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Введи другое имя пользователя.  Пустые имена и имена с любым из символов &quot;/\&lt;&gt;|*?.: не допускаются.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     а не %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 сигма</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Нажми ESC, чтобы сыграть ещё раз.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Нужно выбрать хотя бы одну таблицу.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введи целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введи целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Ошибок не произошло.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>При обращении к %1 произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Попытка записи в %1, открытый для чтения.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Попытка обращения к %1 за его концом.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Попытка чтения из %1, открытого для записи.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 имеет неверный формат.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 содержал неожиданный объект.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 содержит неверную схему.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 содержит неверный путь.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Не удалось открыть %1: открыто слишком много файлов.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>С %1 связан неверный дескриптор файла.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Не удалось удалить %1: это текущая папка.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Не удалось создать %1: папка заполнена.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Ошибка позиционирования в %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>При обращении к %1 произошла аппаратная ошибка ввода-вывода.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>При обращении к %1 произошло нарушение совместного доступа.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>При обращении к %1 произошло нарушение блокировки.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Диск заполнен при обращении к %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>файл без имени</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>О программе Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Попробуй попасть на доску почёта: решай предложенные примеры как можно точнее.  За каждый неверный ответ начисляется пятнадцать секунд штрафа.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Можно и оглянуться назад и разобрать, как всё прошло: открой журналы, которые программа создаёт в своей папке результатов.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Для каждого действия (умножение, деление и т. д.) и для каждого выбора таблиц ведётся своя десятка лучших.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Программа записывает время каждого ответа и по верным ответам делает статистический анализ, который показывает, где ты медлишь.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1, версия %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Все права защищены</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 в %2 не совпадает ни с одним из значений %3: показываются цифры от 0 до 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 в %2 не является числом от %3 до %4: используется %5 секунды.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Выбор</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Действие</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Доска почёта...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Сохранённые результаты...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Успехи...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Все таблицы</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Ни одной таблицы</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Только одна таблица</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Результаты &amp;последней тренировки...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Показывать правильный &amp;ответ после ошибки</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Карточки</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Правильный ответ:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Таблица 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Таблица %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Знак действия</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 плюс %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 умножить на %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 минус %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 разделить на %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 равно %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Читаются журналы результатов: %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Сначала введи своё имя, а потом выбери «Практика».</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Практика начнётся с примеров выбранных таблиц.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Практика</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Раунд %1 пройден: %2.
Нажми ENTER для следующего раунда.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 из %n примера теперь не дольше %2 секунды</numerusform>
            <numerusform>%1 из %n примеров теперь не дольше %2 секунды</numerusform>
            <numerusform>%1 из %n примеров теперь не дольше %2 секунды</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Лучшая десятка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 с</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, не сохранено</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (не сохранено)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Щёлкни по файлу, чтобы увидеть результаты</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Неверные...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Медленные...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Среднее время (секунды) на пример:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Стандартное отклонение (секунды)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, неверно: ответ %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, медленно: на %2 стандартных отклонения медленнее среднего</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Сор&amp;тировать по:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>По у&amp;быванию</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Сортирует от самого большого значения</translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Отмечать учеников, которых не было</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Отмечаются ученики, чья последняя тренировка по этому действию была не меньше стольких дней назад</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Отмечать отсутствующих:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Одна строка на ученика; Enter открывает карту примеров ученика. В ячейке таблицы — медиана секунд её верных ответов и число неверных.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Таблица %1: медиана секунд верных ответов; ✗ неверные ответы</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Тренировки</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Последняя тренировка</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (не появлялся)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, не появлялся дней: %2</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Не появлялся дней: %1</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>быстрее</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>медленнее</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, таблица %2: не спрашивали</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, таблица %2: медиана %3 с, неверно %4 из %5 ответов</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>последняя тренировка %1, позже сегодняшнего дня</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>последняя тренировка %1, дней назад: %2</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 с на пример в последней тренировке</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>нет более ранних тренировок</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1, чем в прежних тренировках, %2 с</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>неверно %1 из %2 ответов</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Примеры, у которых три последних верных ответа заняли каждый не более %1 с, и среди последних ответов нет неверных</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, усвоено %2 из 10 примеров</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>только практика, без тренировок</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>без тренировок</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>усвоено %1 из %2 примеров</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Усвоено</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ усвоенные примеры</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>неверные ответы (справа)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Нет тренировок для показа.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>среднее время на пример, с (слева)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>медленнее;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>середина — медиана ученика, %1 с</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>медленнее</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n раз ответил неверно</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>становится быстрее</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>становится медленнее (три последних ответа)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>ещё не спрашивали; в каждой ячейке — медиана секунд верных ответов</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>быстрее</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>усвоено: три последних верных ответа не дольше %1 с, в последнее время без ошибок</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>ещё не спрашивали</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>спрашивали 1 раз, неверно: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>спрашивали %n раз, неверно: %1</numerusform>
            <numerusform>спрашивали %n раза, неверно: %1</numerusform>
            <numerusform>спрашивали %n раз, неверно: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>медиана %1, лучшее %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>три последних %1 против %2 раньше: медленнее</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>три последних %1 против %2 раньше: быстрее</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>три последних %1 против %2 раньше</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  неверно</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, ещё не спрашивали</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>нет верного ответа</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>медиана %1 с</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>неверно один раз</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>неверно два раза</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>неверно раз: %1</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>становится быстрее</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>становится медленнее</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  неверно  (практика)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (практика)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>усвоено</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Чтение журналов результатов</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Поиск журналов результатов...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>Прочитано %1 из %n журнала</numerusform>
            <numerusform>Прочитано %1 из %n журналов</numerusform>
            <numerusform>Прочитано %1 из %n журналов</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Один ученик</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Весь класс</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Карта примеров и тренировки одного ученика или строка для каждого ученика класса</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Ученик:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Действие:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Сохранить картинку...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Печатает показанного ученика или класс</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Сохранить в PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Сохраняет показанного ученика или класс в PDF-файл для печати</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>Не удалось прочитать %n файл: %1: %2</numerusform>
            <numerusform>Не удалось прочитать %n файла, среди них %1: %2</numerusform>
            <numerusform>Не удалось прочитать %n файлов, среди них %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>В %1 пока нет журналов результатов.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: тренировок пока нет</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, с %2 по %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: нет тренировок</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить картинку</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Не удалось сохранить картинку как %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>класс %1 успехи.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 успехи.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не удалось сохранить отчёт как %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 тренировка</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n тренировка</numerusform>
            <numerusform>%n тренировки</numerusform>
            <numerusform>%n тренировок</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Не удалось прочитать папку результатов: не хватает памяти.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Не удалось прочитать папку результатов: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Примеры, у которых три последних верных ответа заняли каждый не более %1 с, и среди последних ответов нет неверных</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>усвоено: %1 из %2</translation>
    </message>
</context>
</TS>
