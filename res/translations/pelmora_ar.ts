<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>division</source>
        <translation>القسمة</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1، %2: %3</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>الجداول</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>جدول %1: لم يُسأل</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>جدول %1: الوسيط %2 ث، الإجابات الخاطئة %3 من %4</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>أبطأ الحقائق</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: الوسيط %2 ث، عدد مرات السؤال: %3، الأخطاء: %4، الأفضل %5 ث</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: الصف، عدد التلاميذ: %2</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>الثواني: لكل مسألة في آخر تمرين. الجداول: وسيط ثواني الإجابات الصحيحة، ملوّن مقارنةً بوسيط التلميذ نفسه، ✗ الإجابات الخاطئة، · لم يُسأل.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (غائب)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من ⁦%1⁩ إلى ⁦%2⁩</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>لا توجد تمارين</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>متقنة، و✓ في جدول: الحقائق التي كانت إجاباتها الصحيحة الثلاث الأخيرة كل منها في حدود %1 ث، دون خطأ بين الأخيرة.</translation>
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
        <translation>اكتب اسمك، ثم اضغط ENTER للبدء.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>المسائل المتبقية: %1!d!.  الأخطاء: %2!d!.<byte value="xd"/>
الوقت المستغرق بالثواني: %3!d!.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>هل تريد الخروج حقًا؟</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>هل تريد البدء من جديد حقًا؟</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>الرجاء إدخال اسم مستخدم آخر.  لا يُسمح بالأسماء الفارغة ولا بالأسماء التي تحتوي على أي من هذه المحارف: ⁦&quot;/\&lt;&gt;|*?.:⁩</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>⁦%1 %2 = %3!d!⁩     وليس ⁦%4!d!⁩</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>⁦%1 %2 = %3!d!⁩    ⁦%4⁩ سيغما</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
اضغط ESC للعب مرة أخرى.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>يجب أن تختار جدولًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>الرجاء إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>الرجاء إدخال عدد صحيح بين ⁦%1⁩ و⁦%2⁩.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>لم يحدث أي خطأ.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>حدث خطأ غير معروف أثناء الوصول إلى ⁨%1⁩.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>جرت محاولة للكتابة في ⁨%1⁩ المفتوح للقراءة.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>جرت محاولة للوصول إلى ما بعد نهاية ⁨%1⁩.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>جرت محاولة للقراءة من ⁨%1⁩ المفتوح للكتابة.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>تنسيق ⁨%1⁩ غير صالح.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>احتوى ⁨%1⁩ على كائن غير متوقع.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>يحتوي ⁨%1⁩ على مخطط غير صحيح.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>لم يُعثر على ⁨%1⁩.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>يحتوي ⁨%1⁩ على مسار غير صالح.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>تعذّر فتح ⁨%1⁩ لأن عدد الملفات المفتوحة كبير جدًا.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>رُفض الوصول إلى ⁨%1⁩.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>ارتبط بـ⁨%1⁩ مقبض ملف غير صالح.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>تعذّر حذف ⁨%1⁩ لأنه المجلد الحالي.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>تعذّر إنشاء ⁨%1⁩ لأن المجلد ممتلئ.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>فشل تغيير الموضع في ⁨%1⁩</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>أُبلغ عن خطأ إدخال/إخراج في العتاد أثناء الوصول إلى ⁨%1⁩.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>حدث انتهاك للمشاركة أثناء الوصول إلى ⁨%1⁩.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>حدث انتهاك للقفل أثناء الوصول إلى ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>القرص ممتلئ أثناء الوصول إلى ⁨%1⁩.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>ملف بلا اسم</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>حول Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>حاول أن تدخل لوحة الشرف بحل المسائل المعروضة بأكبر قدر من الدقة.  يُعاقب كل جواب خاطئ بخمس عشرة ثانية.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>ويمكنك أيضًا أن تراجع أداءك وتحلله بفتح ملفات السجل التي ينشئها البرنامج في مجلد النتائج.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>تُحفظ قائمة منفصلة لأفضل عشرة لكل نوع من الجداول (الضرب، القسمة، إلخ) ولكل مجموعة مختارة من الجداول.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>يسجل البرنامج جميع أزمنة الإجابة، ويجري على الإجابات الصحيحة تحليلًا إحصائيًا يبيّن لك مواضع بطئك.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 الإصدار %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
جميع الحقوق محفوظة</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 في %2 ليست أيًّا من %3: تُعرض الأرقام من 0 إلى 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 في %2 ليس عددًا من %3 إلى %4: تُستخدم %5 ثوانٍ.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>جدول 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>جدول %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>اختيار(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>عرض(&amp;D)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>معلومات البرنامج...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>لوحة الشرف...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>النتائج المحفوظة...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>التقدّم...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة البدء</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>العملية(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>كل الجداول (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>لا جداول (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>جدول واحد فقط (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>نتائج التمرين الأخير (&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>إظهار الإجابة الصحيحة بعد الخطأ (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>تخطيط البطاقات (&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>الإجابة الصحيحة هي:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>المسألة</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>العامل</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الجواب</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 زائد %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ضرب %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 ناقص %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 قسمة %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 يساوي %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>جارٍ قراءة سجلات نتائج %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>اكتب اسمك أولًا، ثم اختر تدريب.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
يبدأ التدريب بحقائق الجداول المختارة.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>تدريب (&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>انتهت الجولة %1: %2.
اضغط ENTER للجولة التالية.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 من أصل %n حقيقة الآن في حدود %2 ثوانٍ</numerusform>
            <numerusform>%1 من أصل %n حقيقة الآن في حدود %2 ثوانٍ</numerusform>
            <numerusform>%1 من أصل %n حقيقتين الآن في حدود %2 ثوانٍ</numerusform>
            <numerusform>%1 من أصل %n حقائق الآن في حدود %2 ثوانٍ</numerusform>
            <numerusform>%1 من أصل %n حقيقةً الآن في حدود %2 ثوانٍ</numerusform>
            <numerusform>%1 من أصل %n حقيقة الآن في حدود %2 ثوانٍ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>أفضل عشرة أزمنة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (لم يُحفظ)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2، %3 ثانية</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1، لم يُحفظ</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>انقر على ملف لعرض النتائج</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>خاطئة (&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>بطيئة (&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>متوسط الزمن (بالثواني) لكل مسألة:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>الانحراف المعياري (بالثواني)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1، خطأ: كان الجواب %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1، بطيء: أبطأ من المتوسط بمقدار %2 من الانحراف المعياري</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>الترتيب حسب</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>الترتيب حسب (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>تنازلي (&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>يرتّب من أكبر قيمة نزولًا</translation>
    </message>
    <message>
        <source> days</source>
        <translation> يوم</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>تمييز التلاميذ الغائبين منذ</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>يُميَّز التلاميذ الذين مضى على آخر تمرين لهم في هذه العملية هذا العدد من الأيام على الأقل</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>تمييز الغائبين منذ (&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>صف لكل تلميذ؛ يفتح مفتاح الإدخال خريطة حقائق التلميذ. كل خانة جدول هي وسيط ثواني إجاباته الصحيحة، مع عدّ الإجابات الخاطئة.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>جدول %1: وسيط ثواني الإجابات الصحيحة؛ ✗ الإجابات الخاطئة</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>التمارين</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>آخر تمرين</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>الأخطاء</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (غائب)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1، غائب، عدد الأيام: %2</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>غائب، عدد الأيام: %1</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1، جدول %2: لم يُسأل</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1، جدول %2: الوسيط %3 ثانية، الإجابات الخاطئة %4 من %5</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>آخر تمرين %1، بعد اليوم</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>آخر تمرين %1، منذ عدد من الأيام: %2</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 ثانية لكل مسألة في آخر تمرين</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>لا توجد تمارين سابقة</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 مقارنةً بالتمارين السابقة، %2 ثانية</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>الإجابات الخاطئة %1 من %2</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>الحقائق التي كانت إجاباتها الصحيحة الثلاث الأخيرة كل منها في حدود %1 ثانية، دون أي إجابة خاطئة بين الأخيرة</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1، %2 من 10 حقائق متقنة</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>تدريب فقط، لا تمرين</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>لا تمرين</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 من %2 حقيقة متقنة</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ حقائق متقنة</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>الإجابات الخاطئة (اليمين)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>لا توجد تمارين لعرضها.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>متوسط الثواني لكل مسألة (اليسار)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>أبطأ؛</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>المنتصف هو وسيط التلميذ، %1 ث</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: أُجيب خطأً n مرة</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>يزداد سرعة</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>يزداد بطئًا (آخر ثلاث إجابات)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>لم يُسأل بعد؛ كل خانة: وسيط ثواني الإجابات الصحيحة</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>متقنة: الإجابات الصحيحة الثلاث الأخيرة في حدود %1 ث، دون خطأ مؤخرًا</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>آخر ثلاث %1 مقابل %2 قبلها: أبطأ</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>لم يُسأل بعد</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>سُئل مرة واحدة، خطأ: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>سُئل %n مرة، خطأ: %1</numerusform>
            <numerusform>سُئل مرة واحدة، خطأ: %1</numerusform>
            <numerusform>سُئل مرتين، خطأ: %1</numerusform>
            <numerusform>سُئل %n مرات، خطأ: %1</numerusform>
            <numerusform>سُئل %n مرة، خطأ: %1</numerusform>
            <numerusform>سُئل %n مرة، خطأ: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>الوسيط %1، الأفضل %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>آخر ثلاث %1 مقابل %2 قبلها: أسرع</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>آخر ثلاث %1 مقابل %2 قبلها</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  خطأ</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1، لم يُسأل بعد</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>لا توجد إجابة صحيحة</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>الوسيط %1 ثانية</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>خطأ مرة واحدة</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>خطأ مرتين</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>خطأ، عدد المرات: %1</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>يزداد سرعة</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>يزداد بطئًا</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  خطأ  (تدريب)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (تدريب)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>متقنة</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>التلميذ (&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>العملية (&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>حفظ الصورة (&amp;S)...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>تعذّرت قراءة %n من الملفات، منها ⁨%1⁩: ⁨%2⁩</numerusform>
            <numerusform>تعذّرت قراءة ملف واحد: ⁨%1⁩: ⁨%2⁩</numerusform>
            <numerusform>تعذّرت قراءة ملفين، منهما ⁨%1⁩: ⁨%2⁩</numerusform>
            <numerusform>تعذّرت قراءة %n ملفات، منها ⁨%1⁩: ⁨%2⁩</numerusform>
            <numerusform>تعذّرت قراءة %n ملفًا، منها ⁨%1⁩: ⁨%2⁩</numerusform>
            <numerusform>تعذّرت قراءة %n ملف، منها ⁨%1⁩: ⁨%2⁩</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ولا شيء غيرها</numerusform>
            <numerusform>وملف آخر</numerusform>
            <numerusform>وملفان آخران</numerusform>
            <numerusform>و%n ملفات أخرى</numerusform>
            <numerusform>و%n ملفًا آخر</numerusform>
            <numerusform>و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>لا توجد سجلات نتائج في ⁨%1⁩ بعد.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: لا توجد تمارين بعد</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1، من ⁦%2⁩ إلى ⁦%3⁩</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: لا توجد تمارين</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>تعذّر حفظ الصورة باسم ⁨%1⁩.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>تمرين واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n تمرين</numerusform>
            <numerusform>تمرين واحد</numerusform>
            <numerusform>تمرينان</numerusform>
            <numerusform>%n تمارين</numerusform>
            <numerusform>%n تمرينًا</numerusform>
            <numerusform>%n تمرين</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>تلميذ واحد</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>الصف كله</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>خريطة حقائق تلميذ واحد وتمارينه، أو صف لكل تلميذ في الصف</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>العرض (&amp;V):</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>طباعة (&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>يطبع التلميذ المعروض أو الصف</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>حفظ بصيغة PDF (&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>يحفظ التلميذ المعروض أو الصف في ملف PDF للطباعة</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>تعذّرت طباعة التقرير.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>الصف %1 التقدم.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 التقدم.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>تعذّر حفظ التقرير باسم %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>قراءة سجلات النتائج</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>جارٍ البحث عن سجلات النتائج...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>قُرئ %1 من أصل %n سجل</numerusform>
            <numerusform>قُرئ %1 من أصل %n سجل</numerusform>
            <numerusform>قُرئ %1 من أصل %n سجلين</numerusform>
            <numerusform>قُرئ %1 من أصل %n سجلات</numerusform>
            <numerusform>قُرئ %1 من أصل %n سجلًا</numerusform>
            <numerusform>قُرئ %1 من أصل %n سجل</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>تعذّرت قراءة مجلد النتائج: الذاكرة غير كافية.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>تعذّرت قراءة مجلد النتائج: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق (&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>الحقائق التي كانت إجاباتها الصحيحة الثلاث الأخيرة كل منها في حدود %1 ثانية، دون أي إجابة خاطئة بين الأخيرة</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>متقنة: %1 من %2</translation>
    </message>
</context>
</TS>
