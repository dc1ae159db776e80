<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>বিয়োগ</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>ভাগ</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>বিয়োগ</translation>
    </message>
    <message>
        <source>division</source>
        <translation>ভাগ</translation>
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
        <translation>নামতা</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1-এর নামতা: জিজ্ঞাসা করা হয়নি</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1-এর নামতা: মধ্যমা %2 সে., %4টির মধ্যে %3টি উত্তর ভুল</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>সবচেয়ে ধীর অঙ্কগুলো</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: মধ্যমা %2 সে., %3 বার জিজ্ঞাসা, %4 ভুল, সেরা %5 সে.</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: শ্রেণি, %2 জন শিক্ষার্থী</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>সেকেন্ড: শেষ অনুশীলনে প্রতিটি অঙ্কে। নামতা: সঠিক উত্তরের সেকেন্ডের মধ্যমা, শিক্ষার্থীর নিজের মধ্যমার তুলনায় রং করা, ✗ ভুল উত্তর, · জিজ্ঞাসা করা হয়নি।</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (দেখা যায়নি)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>দ্রুততর</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>ধীরতর</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>একই রকম</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 থেকে %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>কোনো অনুশীলন নেই</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>পৃষ্ঠা %1 / %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>অগ্রগতি</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>সাবলীল, এবং সারণিতে ✓: যে তথ্যগুলোর শেষ তিনটি সঠিক উত্তর প্রতিটি %1 সেকেন্ডের মধ্যে ছিল, সাম্প্রতিক কোনোটি ভুল নয়।</translation>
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
        <translation>তোমার নাম লেখো, তারপর শুরু করতে ENTER চাপো।</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>বাকি অঙ্ক: %1!d!।  ভুল: %2!d!।<byte value="xd"/>
এ পর্যন্ত সময়: %3!d! সেকেন্ড।</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>তুমি কি সত্যিই বেরিয়ে যেতে চাও?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>তুমি কি সত্যিই আবার শুরু করতে চাও?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>অনুগ্রহ করে অন্য একটি ব্যবহারকারীর নাম লেখো।  খালি নাম, এবং &quot;/\&lt;&gt;|*?.: চিহ্নগুলোর কোনোটি আছে এমন নাম চলবে না।</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     %4!d! নয়</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 সিগমা</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
আবার খেলতে ESC চাপো।</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>অন্তত একটি নামতা বেছে নিতে হবে।</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>অনুগ্রহ করে একটি পূর্ণসংখ্যা লেখো।</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>অনুগ্রহ করে %1 থেকে %2-এর মধ্যে একটি পূর্ণসংখ্যা লেখো।</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>কোনো ত্রুটি হয়নি।</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 ব্যবহার করার সময় একটি অজানা ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>পড়ার জন্য খোলা %1-এ লেখার চেষ্টা করা হয়েছে।</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1-এর শেষের পরে পৌঁছানোর চেষ্টা করা হয়েছে।</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>লেখার জন্য খোলা %1 থেকে পড়ার চেষ্টা করা হয়েছে।</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1-এর বিন্যাস ভুল।</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1-এ একটি অপ্রত্যাশিত বস্তু ছিল।</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1-এ একটি ভুল স্কিমা আছে।</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1-এ একটি অবৈধ পথ আছে।</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 খোলা যায়নি, কারণ অনেক বেশি ফাইল খোলা আছে।</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 ব্যবহারের অনুমতি দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1-এর সঙ্গে একটি অবৈধ ফাইল হ্যান্ডেল যুক্ত ছিল।</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 সরানো যায়নি, কারণ এটি বর্তমান ফোল্ডার।</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 তৈরি করা যায়নি, কারণ ফোল্ডারটি পূর্ণ।</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1-এ অবস্থান বদলানো ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 ব্যবহার করার সময় হার্ডওয়্যারের ইনপুট/আউটপুট ত্রুটি জানানো হয়েছে।</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 ব্যবহার করার সময় ভাগাভাগি-ব্যবহারের নিয়ম ভঙ্গ হয়েছে।</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 ব্যবহার করার সময় লকের নিয়ম ভঙ্গ হয়েছে।</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 ব্যবহার করার সময় ডিস্ক পূর্ণ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>নামহীন একটি ফাইল</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Pelmora সম্পর্কে</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>দেখো তো, নামতার সেরাদের তালিকায় উঠতে পারো কি না: দেওয়া অঙ্কগুলো যতটা সম্ভব নির্ভুলভাবে সমাধান করো।  প্রতিটি ভুল উত্তরে পনেরো সেকেন্ড শাস্তি যোগ হয়।</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>প্রোগ্রামটি তার ফলাফল ফোল্ডারে যে লগ ফাইল তৈরি করে সেগুলো খুলে তুমি পিছনে ফিরে দেখতেও পারো, কেমন করলে।  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>প্রতিটি ধরনের নামতার (গুণ, ভাগ ইত্যাদি) এবং বেছে নেওয়া নামতার প্রতিটি দলের জন্য আলাদা সেরা দশের তালিকা রাখা হয়।</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>প্রোগ্রামটি প্রতিটি উত্তরের সময় লিখে রাখে, আর সঠিক উত্তরগুলোর পরিসংখ্যানগত বিশ্লেষণ করে দেখায় কোথায় তুমি ধীর।</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 সংস্করণ %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
সর্বস্বত্ব সংরক্ষিত</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>%2-এ Numerals=%1 এই মানগুলোর কোনোটি নয়: %3। 0 থেকে 9 অঙ্ক দেখানো হচ্ছে।</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>%2-এ FluentSeconds=%1, %3 থেকে %4-এর মধ্যে কোনো সংখ্যা নয়: %5 সেকেন্ড ধরা হচ্ছে।</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>বাছাই(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>দেখাও(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>প্রক্রিয়া(&amp;O)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>প্রোগ্রামের তথ্য...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>সেরাদের তালিকা...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>সংরক্ষিত ফলাফল...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>অগ্রগতি...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>সব নামতা(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>কোনো নামতা নয়(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>শুধু একটি নামতা(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>শেষ অনুশীলনের ফলাফল(&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>ভুলের পরে সঠিক উত্তর দেখাও(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>কার্ড বিন্যাস(&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>সঠিক উত্তর হলো:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>পরের</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>আবার শুরু</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>1-এর নামতা</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1-এর নামতা</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>অঙ্ক</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>চিহ্ন</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 যোগ %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 গুণ %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 বিয়োগ %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 ভাগ %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 সমান %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>%1-এর ফলাফলের লগ পড়া হচ্ছে...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>আগে তোমার নাম লেখো, তারপর অনুশীলন বেছে নাও।</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
বেছে নেওয়া নামতার তথ্য দিয়ে অনুশীলন শুরু হচ্ছে।</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>অনুশীলন(&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>রাউন্ড %1 শেষ: %2।
পরের রাউন্ডের জন্য ENTER চাপো।</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%n-টির মধ্যে %1-টি তথ্য এখন %2 সেকেন্ডের মধ্যে</numerusform>
            <numerusform>%n-টির মধ্যে %1-টি তথ্য এখন %2 সেকেন্ডের মধ্যে</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>সেরা দশটি সময়</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 সেকেন্ড</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, সংরক্ষিত হয়নি</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (সংরক্ষিত হয়নি)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>ফলাফল দেখতে একটি ফাইলে ক্লিক করো</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>এগুলো ভুল ছিল(&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>এগুলো ধীর ছিল(&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>প্রতি অঙ্কে গড় সময় (সেকেন্ড):</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>আদর্শ বিচ্যুতি (সেকেন্ড)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, ভুল: উত্তর ছিল %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, ধীর: গড়ের চেয়ে %2 আদর্শ বিচ্যুতি ধীর</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>সাজানোর ভিত্তি</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>সাজানোর ভিত্তি(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>বড় থেকে ছোট(&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>সবচেয়ে বড় মান থেকে নিচের দিকে সাজায়</translation>
    </message>
    <message>
        <source> days</source>
        <translation> দিন</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>এত দিন দেখা যায়নি এমন শিক্ষার্থী চিহ্নিত করো</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>এই প্রক্রিয়ার শেষ অনুশীলন অন্তত এত দিন আগের হলে শিক্ষার্থী চিহ্নিত হয়</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>এত দিন দেখা যায়নি(&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>শ্রেণি</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>প্রতি শিক্ষার্থীর একটি সারি; Enter শিক্ষার্থীর অঙ্ক-মানচিত্র খোলে। প্রতিটি নামতার ঘরে তার সঠিক উত্তরের সেকেন্ডের মধ্যমা, সঙ্গে ভুল উত্তরের সংখ্যা।</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1-এর নামতা: সঠিক উত্তরের সেকেন্ডের মধ্যমা; ✗ ভুল উত্তর</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>শিক্ষার্থী</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>অনুশীলন</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>শেষ অনুশীলন</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>সেকেন্ড</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>প্রবণতা</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>ভুল</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (দেখা যায়নি)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, %2 দিন দেখা যায়নি</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1 দিন দেখা যায়নি</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>দ্রুততর</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>একই রকম</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>ধীরতর</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, %2-এর নামতা: জিজ্ঞাসা করা হয়নি</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, %2-এর নামতা: মধ্যমা %3 সেকেন্ড, %5টির মধ্যে %4টি উত্তর ভুল</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>শেষ অনুশীলন %1, আজকের পরের তারিখ</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>শেষ অনুশীলন %1, %2 দিন আগে</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>শেষ অনুশীলনে প্রতি অঙ্কে %1 সেকেন্ড</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>আগের কোনো অনুশীলন নেই</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>আগের অনুশীলনগুলোর চেয়ে %1, %2 সেকেন্ড</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%2টির মধ্যে %1টি উত্তর ভুল</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>যে তথ্যগুলোর শেষ তিনটি সঠিক উত্তর প্রতিটি %1 সেকেন্ডের মধ্যে ছিল, সাম্প্রতিক কোনো উত্তর ভুল নয়</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, 10টির মধ্যে %2টি তথ্য সাবলীল</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>শুধু চর্চা, কোনো অনুশীলন নেই</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>কোনো অনুশীলন নেই</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%2টির মধ্যে %1টি তথ্য সাবলীল</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>সাবলীল</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ সাবলীল তথ্য</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>ভুল উত্তর (ডানে)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>দেখানোর মতো কোনো অনুশীলন নেই।</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 সে.</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>প্রতি অঙ্কে গড় সেকেন্ড (বাঁয়ে)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>ধীরতর;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>মাঝখানে শিক্ষার্থীর মধ্যমা, %1 সে.</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>ধীরতর</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n বার ভুল উত্তর</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>দ্রুত হচ্ছে</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>ধীর হচ্ছে (শেষ তিনটি উত্তর)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>এখনও জিজ্ঞাসা করা হয়নি; প্রতিটি ঘর: সঠিক উত্তরের সেকেন্ডের মধ্যমা</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>দ্রুততর</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>সাবলীল: শেষ তিনটি সঠিক উত্তর %1 সেকেন্ডের মধ্যে, সম্প্রতি কোনো ভুল নেই</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 সে.</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>এখনও জিজ্ঞাসা করা হয়নি</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1 বার জিজ্ঞাসা, %1 ভুল</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n বার জিজ্ঞাসা, %1 ভুল</numerusform>
            <numerusform>%n বার জিজ্ঞাসা, %1 ভুল</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>মধ্যমা %1, সেরা %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>শেষ তিনটি %1, আগের %2-এর তুলনায়: ধীরতর</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>শেষ তিনটি %1, আগের %2-এর তুলনায়: দ্রুততর</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>শেষ তিনটি %1, আগের %2-এর তুলনায়</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  ভুল</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>অঙ্ক</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, এখনও জিজ্ঞাসা করা হয়নি</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>কোনো সঠিক উত্তর নেই</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>মধ্যমা %1 সেকেন্ড</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>একবার ভুল</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>দুবার ভুল</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1 বার ভুল</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>দ্রুত হচ্ছে</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>ধীর হচ্ছে</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  ভুল  (চর্চা)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (চর্চা)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>সাবলীল</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>অগ্রগতি</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>ফলাফলের লগ পড়া হচ্ছে</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>ফলাফলের লগ খোঁজা হচ্ছে...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%nটির মধ্যে %1টি লগ পড়া হয়েছে</numerusform>
            <numerusform>%nটির মধ্যে %1টি লগ পড়া হয়েছে</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>একজন শিক্ষার্থী</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>পুরো শ্রেণি</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>একজন শিক্ষার্থীর অঙ্ক-মানচিত্র ও অনুশীলন, অথবা শ্রেণির প্রতিটি শিক্ষার্থীর একটি সারি</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>দৃশ্য(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>শিক্ষার্থী(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>প্রক্রিয়া(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>ছবি সংরক্ষণ করো(&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>ছাপাও(&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>দেখানো শিক্ষার্থী বা শ্রেণি ছাপায়</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>PDF হিসেবে সংরক্ষণ(&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>দেখানো শিক্ষার্থী বা শ্রেণিকে ছাপার জন্য PDF ফাইলে সংরক্ষণ করে</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%nটি ফাইল পড়া যায়নি: %1: %2</numerusform>
            <numerusform>%nটি ফাইল পড়া যায়নি, তার মধ্যে %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>এবং আরও %nটি</numerusform>
            <numerusform>এবং আরও %nটি</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>%1-এ এখনও কোনো ফলাফলের লগ নেই।</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: এখনও কোনো অনুশীলন নেই</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 থেকে %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: কোনো অনুশীলন নেই</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>ছবি সংরক্ষণ</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG ছবি (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>ছবিটি %1 নামে সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>প্রতিবেদনটি ছাপানো যায়নি।</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF নথি (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>শ্রেণি %1 অগ্রগতি.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 অগ্রগতি.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>প্রতিবেদনটি %1 নামে সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1টি অনুশীলন</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%nটি অনুশীলন</numerusform>
            <numerusform>%nটি অনুশীলন</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>ফলাফল ফোল্ডারটি পড়া যায়নি: যথেষ্ট মেমরি নেই।</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>ফলাফল ফোল্ডারটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করো(&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>যে তথ্যগুলোর শেষ তিনটি সঠিক উত্তর প্রতিটি %1 সেকেন্ডের মধ্যে ছিল, সাম্প্রতিক কোনো উত্তর ভুল নয়</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>সাবলীল: %2টির মধ্যে %1টি</translation>
    </message>
</context>
</TS>
