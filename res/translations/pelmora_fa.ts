<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>تفریق</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>تقسیم</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>تفریق</translation>
    </message>
    <message>
        <source>division</source>
        <translation>تقسیم</translation>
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
        <translation>جدول‌ها</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>جدول %1: پرسیده نشده</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>جدول %1: میانه %2 ث، %3 از %4 پاسخ نادرست</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>کندترین مسئله‌ها</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: میانه %2 ث، %3 بار پرسیده شده، %4 نادرست، بهترین %5 ث</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: کلاس، %2 دانش‌آموز</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>ثانیه: برای هر مسئله در آخرین تمرین. جدول‌ها: میانهٔ ثانیه‌های پاسخ‌های درست، رنگ‌شده در مقایسه با میانهٔ خود دانش‌آموز، ✗ پاسخ‌های نادرست، · پرسیده نشده.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (غایب)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>سریع‌تر</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>کندتر</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>از ⁦%1⁩ تا ⁦%2⁩</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>بدون تمرین</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحهٔ %1 از %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>روان، و ✓ در یک جدول: واقعیت‌هایی که سه پاسخ درست آخرشان هر کدام در %1 ثانیه بود و هیچ‌یک از پاسخ‌های اخیر نادرست نبود.</translation>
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
        <translation>نامت را بنویس و برای شروع ENTER را بزن.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>مسئله‌های باقی‌مانده: %1!d!.  اشتباه‌ها: %2!d!.<byte value="xd"/>
زمان تا این لحظه: %3!d! ثانیه.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>واقعاً می‌خواهی بیرون بروی؟</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>واقعاً می‌خواهی از نو شروع کنی؟</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>لطفاً نام کاربری دیگری بنویس.  نام خالی و نامی که یکی از این نویسه‌ها را داشته باشد مجاز نیست: ⁦&quot;/\&lt;&gt;|*?.:⁩</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>⁦%1 %2 = %3!d!⁩     نه ⁦%4!d!⁩</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>⁦%1 %2 = %3!d!⁩    ⁦%4⁩ سیگما</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
برای بازی دوباره ESC را بزن.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>باید دست‌کم یک جدول انتخاب کنی.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>لطفاً یک عدد صحیح بنویس.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>لطفاً یک عدد صحیح بین ⁦%1⁩ و ⁦%2⁩ بنویس.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>هیچ خطایی رخ نداد.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>هنگام دسترسی به ⁨%1⁩ خطای ناشناخته‌ای رخ داد.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>تلاش شد در ⁨%1⁩ که برای خواندن باز است نوشته شود.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>تلاش شد به فراتر از انتهای ⁨%1⁩ دسترسی شود.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>تلاش شد از ⁨%1⁩ که برای نوشتن باز است خوانده شود.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>قالب ⁨%1⁩ نادرست است.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>⁨%1⁩ شیء غیرمنتظره‌ای داشت.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>⁨%1⁩ طرح‌وارهٔ نادرستی دارد.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>⁨%1⁩ پیدا نشد.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>⁨%1⁩ مسیر نامعتبری دارد.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>⁨%1⁩ باز نشد، چون تعداد پرونده‌های باز بیش از حد است.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>دسترسی به ⁨%1⁩ رد شد.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>یک دستگیرهٔ پروندهٔ نامعتبر به ⁨%1⁩ وابسته بود.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>⁨%1⁩ حذف نشد، چون پوشهٔ کنونی است.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>⁨%1⁩ ساخته نشد، چون پوشه پر است.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>جابه‌جایی در ⁨%1⁩ ناموفق بود</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>هنگام دسترسی به ⁨%1⁩ خطای ورودی/خروجی سخت‌افزار گزارش شد.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>هنگام دسترسی به ⁨%1⁩ نقض اشتراک رخ داد.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>هنگام دسترسی به ⁨%1⁩ نقض قفل رخ داد.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>هنگام دسترسی به ⁨%1⁩ دیسک پر شد.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>پرونده‌ای بی‌نام</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>دربارهٔ Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>ببین می‌توانی به تابلوی افتخار راه پیدا کنی: مسئله‌ها را تا جای ممکن درست حل کن.  هر پاسخ نادرست پانزده ثانیه جریمه دارد.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>می‌توانی به عقب هم نگاه کنی و کارت را بررسی کنی: پرونده‌های گزارشی را که برنامه در پوشهٔ نتایج می‌سازد باز کن.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>برای هر نوع جدول (ضرب، تقسیم و غیره) و برای هر گروه جدول‌های انتخاب‌شده، فهرست ده نفر برتر جداگانه‌ای نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>برنامه زمان همهٔ پاسخ‌ها را ثبت می‌کند و با تحلیل آماری پاسخ‌های درست نشان می‌دهد کجا کند هستی.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 نسخهٔ %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
همهٔ حقوق محفوظ است</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 در %2 هیچ‌یک از %3 نیست: رقم‌های 0 تا 9 نشان داده می‌شوند.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 در %2 عددی از %3 تا %4 نیست: %5 ثانیه به کار می‌رود.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>انتخاب(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>نمایش(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>عمل(&amp;O)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>اطلاعات برنامه...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>تابلوی افتخار...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>نتایج ذخیره‌شده...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>پیشرفت...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>همهٔ جدول‌ها (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>هیچ جدولی (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>فقط یک جدول (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>نتایج آخرین تمرین (&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>نمایش پاسخ درست پس از اشتباه (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>نمای کارتی (&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>پاسخ درست:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>شروع دوباره</translation>
    </message>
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
        <source>Problem</source>
        <translation>مسئله</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>عملگر</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>پاسخ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 به‌اضافهٔ %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ضرب در %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 منهای %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 تقسیم بر %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 مساوی است با %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>در حال خواندن گزارش‌های نتایج %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>اول نامت را بنویس، بعد تمرین را انتخاب کن.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
تمرین با مسئله‌های جدول‌های انتخاب‌شده شروع می‌شود.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>تمرین (&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>دور %1 تمام شد: %2.
برای دور بعد ENTER را بزن.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 از %n مسئله اکنون در %2 ثانیه یا کمتر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>ده زمان برتر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2، %3 ثانیه</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1، ذخیره نشد</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (ذخیره نشد)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>برای دیدن نتایج روی یک پرونده کلیک کن</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>نادرست‌ها (&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>کندها (&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>میانگین زمان (ثانیه) برای هر مسئله:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>انحراف معیار (ثانیه)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1، نادرست: پاسخ داده شد %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1، کند: %2 انحراف معیار کندتر از میانگین</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>مرتب‌سازی بر اساس</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>مرتب‌سازی بر اساس (&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>نزولی (&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>از بزرگ‌ترین مقدار به پایین مرتب می‌کند</translation>
    </message>
    <message>
        <source> days</source>
        <translation> روز</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>علامت‌گذاری دانش‌آموزان غایب از</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>دانش‌آموزانی که آخرین تمرینشان در این عمل دست‌کم این تعداد روز پیش بوده علامت می‌خورند</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>غایب از (&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>کلاس</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>یک ردیف برای هر دانش‌آموز؛ Enter نقشهٔ مسئله‌های دانش‌آموز را باز می‌کند. خانهٔ هر جدول میانهٔ ثانیه‌های پاسخ‌های درست آن است، با شمار پاسخ‌های نادرست.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>جدول %1: میانهٔ ثانیه‌های پاسخ‌های درست؛ ✗ پاسخ‌های نادرست</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>دانش‌آموز</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>تمرین‌ها</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>آخرین تمرین</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>روند</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>نادرست</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (غایب)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1، %2 روز غایب</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1 روز غایب</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>سریع‌تر</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>کندتر</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1، جدول %2: پرسیده نشده</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1، جدول %2: میانه %3 ثانیه، %4 از %5 پاسخ نادرست</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>آخرین تمرین %1، دیرتر از امروز</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>آخرین تمرین %1، %2 روز پیش</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 ثانیه برای هر مسئله در آخرین تمرین</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>تمرین قبلی ندارد</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 از تمرین‌های قبلی، %2 ثانیه</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 از %2 پاسخ نادرست</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>واقعیت‌هایی که سه پاسخ درست آخرشان هر کدام در %1 ثانیه بود و هیچ‌یک از پاسخ‌های اخیر نادرست نبود</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1، %2 از 10 واقعیت روان</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>فقط مرور، بدون تمرین</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>بدون تمرین</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 از %2 واقعیت روان</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>روان</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ واقعیت‌های روان</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>پاسخ‌های نادرست (راست)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>تمرینی برای نمایش نیست.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>میانگین ثانیه برای هر مسئله (چپ)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>کندتر؛</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>وسط، میانهٔ خود دانش‌آموز است، %1 ث</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>کندتر</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n بار نادرست پاسخ داده شده</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>سریع‌تر می‌شود</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>کندتر می‌شود (سه پاسخ آخر)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>هنوز پرسیده نشده؛ هر خانه: میانهٔ ثانیه‌های پاسخ‌های درست</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>سریع‌تر</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>روان: سه پاسخ درست آخر در %1 ثانیه، اخیراً بدون نادرست</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>هنوز پرسیده نشده</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1 بار پرسیده شده، %1 نادرست</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n بار پرسیده شده، %1 نادرست</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>میانه %1، بهترین %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>سه تای آخر %1 در برابر %2 پیش از آن: کندتر</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>سه تای آخر %1 در برابر %2 پیش از آن: سریع‌تر</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>سه تای آخر %1 در برابر %2 پیش از آن</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  نادرست</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>مسئله‌ها</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1، هنوز پرسیده نشده</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>پاسخ درستی نیست</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>میانه %1 ثانیه</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>یک بار نادرست</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>دو بار نادرست</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1 بار نادرست</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>سریع‌تر می‌شود</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>کندتر می‌شود</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  نادرست  (مرور)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (مرور)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>روان</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>خواندن گزارش‌های نتایج</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>در جست‌وجوی گزارش‌های نتایج...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 از %n گزارش خوانده شد</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>یک دانش‌آموز</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>کل کلاس</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>نقشهٔ مسئله‌ها و تمرین‌های یک دانش‌آموز، یا یک ردیف برای هر دانش‌آموز کلاس</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>نما (&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>دانش‌آموز (&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>عمل (&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>ذخیرهٔ تصویر (&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>چاپ (&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>دانش‌آموز نمایش‌داده‌شده یا کلاس را چاپ می‌کند</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>ذخیره به‌صورت PDF (&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>دانش‌آموز نمایش‌داده‌شده یا کلاس را برای چاپ در پرونده‌ای PDF ذخیره می‌کند</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n پرونده خوانده نشد، از جمله ⁨%1⁩: ⁨%2⁩</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و %n مورد دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>هنوز گزارش نتایجی در ⁨%1⁩ نیست.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: هنوز تمرینی نیست</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1، از ⁦%2⁩ تا ⁦%3⁩</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: بدون تمرین</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>ذخیرهٔ تصویر</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>تصویرهای PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>تصویر با نام ⁨%1⁩ ذخیره نشد.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>گزارش چاپ نشد.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>ذخیره به‌صورت PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>سندهای PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>کلاس %1 پیشرفت.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 پیشرفت.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>گزارش با نام %1 ذخیره نشد.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 تمرین</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n تمرین</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>پوشهٔ نتایج خوانده نشد: حافظه کافی نیست.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>پوشهٔ نتایج خوانده نشد: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بستن (&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>واقعیت‌هایی که سه پاسخ درست آخرشان هر کدام در %1 ثانیه بود و هیچ‌یک از پاسخ‌های اخیر نادرست نبود</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>روان: %1 از %2</translation>
    </message>
</context>
</TS>
