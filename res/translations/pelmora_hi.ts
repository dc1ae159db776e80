<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>division</source>
        <translation>भाग</translation>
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
        <translation>तालिकाएँ</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>तालिका %1: नहीं पूछी गई</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>तालिका %1: माध्यिका %2 से॰, %4 में से %3 उत्तर गलत</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>सबसे धीमे सवाल</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: माध्यिका %2 से॰, %3 बार पूछा गया, %4 गलत, सबसे अच्छा %5 से॰</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: कक्षा, %2 विद्यार्थी</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>सेकंड: पिछले अभ्यास में प्रति सवाल। तालिकाएँ: सही उत्तरों के सेकंड की माध्यिका, विद्यार्थी की अपनी माध्यिका की तुलना में रंगी हुई, ✗ गलत उत्तर, · नहीं पूछा गया।</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (दिखाई नहीं दिया)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>धीमा</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>एक जैसा</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 से %2 तक</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>कोई अभ्यास नहीं</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पृष्ठ %1 / %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>धाराप्रवाह, और तालिका में ✓: वे तथ्य जिनके अंतिम तीन सही उत्तर हर एक %1 सेकंड के भीतर थे, और हाल के किसी उत्तर में गलती नहीं।</translation>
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
        <translation>अपना नाम लिखो, फिर शुरू करने के लिए ENTER दबाओ।</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>बचे सवाल: %1!d!.  गलतियाँ: %2!d!.<byte value="xd"/>
अब तक का समय: %3!d! सेकंड।</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>क्या तुम सच में बाहर निकलना चाहते हो?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>क्या तुम सच में फिर से शुरू करना चाहते हो?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>कृपया कोई दूसरा उपयोगकर्ता नाम लिखो।  खाली नाम, और ऐसे नाम जिनमें &quot;/\&lt;&gt;|*?.: में से कोई भी चिह्न हो, मान्य नहीं हैं।</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     %4!d! नहीं</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 सिग्मा</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
फिर से खेलने के लिए ESC दबाओ।</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>तुम्हें कम से कम एक तालिका चुननी होगी।</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>कृपया एक पूर्णांक लिखो।</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>कृपया %1 और %2 के बीच का एक पूर्णांक लिखो।</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>कोई त्रुटि नहीं हुई।</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 तक पहुँचते समय एक अज्ञात त्रुटि हुई।</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>पढ़ने के लिए खुली %1 में लिखने का प्रयास किया गया।</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1 के अंत से आगे पहुँचने का प्रयास किया गया।</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>लिखने के लिए खुली %1 से पढ़ने का प्रयास किया गया।</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 का प्रारूप गलत है।</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 में एक अनपेक्षित वस्तु थी।</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 में गलत स्कीमा है।</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 नहीं मिली।</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 में अमान्य पथ है।</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 नहीं खुल सकी क्योंकि बहुत सारी फ़ाइलें खुली हैं।</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 तक पहुँच अस्वीकार कर दी गई।</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 के साथ एक अमान्य फ़ाइल हैंडल जुड़ा था।</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 हटाई नहीं जा सकी क्योंकि यह वर्तमान फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 बनाई नहीं जा सकी क्योंकि फ़ोल्डर भरा हुआ है।</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1 में स्थिति बदलना विफल रहा</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 तक पहुँचते समय हार्डवेयर इनपुट/आउटपुट त्रुटि की सूचना मिली।</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 तक पहुँचते समय साझा उपयोग का उल्लंघन हुआ।</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 तक पहुँचते समय लॉक का उल्लंघन हुआ।</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 तक पहुँचते समय डिस्क भर गई।</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>बिना नाम की फ़ाइल</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Pelmora के बारे में</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>देखो, क्या तुम सम्मान सूची में पहुँच सकते हो: दिए गए सवाल जितना हो सके उतनी सही तरह से हल करो।  हर गलत उत्तर पर पंद्रह सेकंड जुड़ते हैं।</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>तुम पीछे मुड़कर भी देख सकते हो कि तुमने कैसा किया: प्रोग्राम अपने परिणाम फ़ोल्डर में जो लॉग फ़ाइलें बनाता है, उन्हें खोलो।  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>हर प्रकार की तालिका (गुणा, भाग आदि) और चुनी गई तालिकाओं के हर समूह के लिए अलग सर्वश्रेष्ठ दस सूची रखी जाती है।</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>प्रोग्राम हर उत्तर का समय दर्ज करता है, और सही उत्तरों का सांख्यिकीय विश्लेषण करके बताता है कि तुम कहाँ धीमे हो।</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 संस्करण %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
सर्वाधिकार सुरक्षित</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>%2 में Numerals=%1, %3 में से कोई नहीं है: 0 से 9 तक के अंक दिखाए जाते हैं।</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>%2 में FluentSeconds=%1, %3 से %4 तक की कोई संख्या नहीं है: %5 सेकंड लिए जाते हैं।</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>चुनें(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>दिखाएँ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>संक्रिया(&amp;O)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>प्रोग्राम की जानकारी...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>सम्मान सूची...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>सहेजे गए परिणाम...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>प्रगति...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>सभी तालिकाएँ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>कोई तालिका नहीं(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>केवल एक तालिका(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>पिछले अभ्यास के परिणाम(&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>गलती के बाद सही उत्तर दिखाएँ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>कार्ड रूप(&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>सही उत्तर है:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>फिर से शुरू</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>तालिका 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>तालिका %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>सवाल</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>संक्रिया चिह्न</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 धन %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 गुणा %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 ऋण %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 भाग %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 बराबर %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>%1 के परिणाम लॉग पढ़े जा रहे हैं...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>पहले अपना नाम लिखो, फिर अभ्यास चुनो।</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
अभ्यास चुनी गई तालिकाओं के सवालों से शुरू होता है।</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>अभ्यास(&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>दौर %1 पूरा: %2।
अगले दौर के लिए ENTER दबाओ।</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%n में से %1 सवाल अब %2 सेकंड के भीतर</numerusform>
            <numerusform>%n में से %1 सवाल अब %2 सेकंड के भीतर</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>दस सबसे अच्छे समय</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 सेकंड</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, सहेजा नहीं गया</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (सहेजा नहीं गया)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>परिणाम देखने के लिए किसी फ़ाइल पर क्लिक करो</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>ये गलत थे(&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>ये धीमे थे(&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>प्रति सवाल औसत समय (सेकंड):</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>मानक विचलन (सेकंड)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, गलत: उत्तर दिया %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, धीमा: औसत से %2 मानक विचलन धीमा</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>इसके अनुसार क्रम</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>इसके अनुसार क्रम(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>घटते क्रम में(&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>सबसे बड़े मान से नीचे की ओर क्रम देता है</translation>
    </message>
    <message>
        <source> days</source>
        <translation> दिन</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>इतने दिनों से न दिखे विद्यार्थियों को चिह्नित करें</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>जिन विद्यार्थियों का इस संक्रिया का पिछला अभ्यास कम से कम इतने दिन पुराना है, वे चिह्नित होते हैं</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>इतने दिनों से न दिखे(&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>कक्षा</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>हर विद्यार्थी की एक पंक्ति; Enter विद्यार्थी का सवाल-मानचित्र खोलता है। हर तालिका के खाने में उसके सही उत्तरों के सेकंड की माध्यिका है, और गलत उत्तर गिने जाते हैं।</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>तालिका %1: सही उत्तरों के सेकंड की माध्यिका; ✗ गलत उत्तर</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>विद्यार्थी</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>पिछला अभ्यास</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>सेकंड</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>रुझान</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>गलत</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (दिखाई नहीं दिया)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, %2 दिनों से दिखाई नहीं दिया</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1 दिनों से दिखाई नहीं दिया</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>एक जैसा</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>धीमा</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, तालिका %2: नहीं पूछी गई</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, तालिका %2: माध्यिका %3 सेकंड, %5 में से %4 उत्तर गलत</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>पिछला अभ्यास %1, आज के बाद की तारीख</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>पिछला अभ्यास %1, %2 दिन पहले</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>पिछले अभ्यास में प्रति सवाल %1 सेकंड</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>कोई पहले का अभ्यास नहीं</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>पहले के अभ्यासों की तुलना में %1, %2 सेकंड</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%2 में से %1 उत्तर गलत</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>वे तथ्य जिनके अंतिम तीन सही उत्तर हर एक %1 सेकंड के भीतर थे, और हाल का कोई उत्तर गलत नहीं</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, 10 में से %2 तथ्य धाराप्रवाह</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>केवल दोहराई, कोई अभ्यास नहीं</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>कोई अभ्यास नहीं</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%2 में से %1 तथ्य धाराप्रवाह</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>धाराप्रवाह</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ धाराप्रवाह तथ्य</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>गलत उत्तर (दाएँ)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>दिखाने के लिए कोई अभ्यास नहीं।</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 से॰</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>प्रति सवाल औसत सेकंड (बाएँ)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>धीमा;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>बीच में विद्यार्थी की माध्यिका है, %1 से॰</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>धीमा</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n बार गलत उत्तर दिया</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>तेज़ हो रहा है</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>धीमा हो रहा है (पिछले तीन उत्तर)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>अभी तक नहीं पूछा गया; हर खाना: सही उत्तरों के सेकंड की माध्यिका</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>धाराप्रवाह: अंतिम तीन सही उत्तर %1 सेकंड के भीतर, हाल में कोई गलती नहीं</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 से॰</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>अभी तक नहीं पूछा गया</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1 बार पूछा गया, %1 गलत</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n बार पूछा गया, %1 गलत</numerusform>
            <numerusform>%n बार पूछा गया, %1 गलत</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>माध्यिका %1, सबसे अच्छा %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>पिछले तीन %1, पहले के %2 की तुलना में: धीमा</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>पिछले तीन %1, पहले के %2 की तुलना में: तेज़</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>पिछले तीन %1, पहले के %2 की तुलना में</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  गलत</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>सवाल</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, अभी तक नहीं पूछा गया</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>कोई सही उत्तर नहीं</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>माध्यिका %1 सेकंड</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>एक बार गलत</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>दो बार गलत</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1 बार गलत</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>तेज़ हो रहा है</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>धीमा हो रहा है</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  गलत  (दोहराई)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (दोहराई)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>धाराप्रवाह</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>परिणाम लॉग पढ़े जा रहे हैं</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>परिणाम लॉग खोजे जा रहे हैं...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%n में से %1 लॉग पढ़ा गया</numerusform>
            <numerusform>%n में से %1 लॉग पढ़े गए</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>एक विद्यार्थी</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>पूरी कक्षा</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>एक विद्यार्थी का सवाल-मानचित्र और अभ्यास, या कक्षा के हर विद्यार्थी की एक पंक्ति</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>दृश्य(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>विद्यार्थी(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>संक्रिया(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>चित्र सहेजें(&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>छापें(&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>दिखाए गए विद्यार्थी या कक्षा को छापता है</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>PDF के रूप में सहेजें(&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>दिखाए गए विद्यार्थी या कक्षा को छापने के लिए PDF फ़ाइल में सहेजता है</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n फ़ाइल पढ़ी नहीं जा सकी: %1: %2</numerusform>
            <numerusform>%n फ़ाइलें पढ़ी नहीं जा सकीं, इनमें %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>और %n</numerusform>
            <numerusform>और %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>%1 में अभी कोई परिणाम लॉग नहीं है।</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: अभी कोई अभ्यास नहीं</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 से %3 तक</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: कोई अभ्यास नहीं</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>चित्र सहेजें</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>चित्र %1 के रूप में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>रिपोर्ट छापी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF के रूप में सहेजें</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>कक्षा %1 प्रगति.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 प्रगति.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>रिपोर्ट %1 के रूप में सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 अभ्यास</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n अभ्यास</numerusform>
            <numerusform>%n अभ्यास</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>परिणाम फ़ोल्डर पढ़ा नहीं जा सका: पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>परिणाम फ़ोल्डर पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>वे तथ्य जिनके अंतिम तीन सही उत्तर हर एक %1 सेकंड के भीतर थे, और हाल का कोई उत्तर गलत नहीं</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>धाराप्रवाह: %2 में से %1</translation>
    </message>
</context>
</TS>
