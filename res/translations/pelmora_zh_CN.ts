<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>division</source>
        <translation>除法</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>各表</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1 的表：未问过</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1 的表：中位数 %2 秒，%4 个答案中错 %3 个</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>最慢的口诀</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1：中位数 %2 秒，问过 %3 次，错 %4 次，最佳 %5 秒</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1：全班，%2 名学生</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>秒：最后一次练习每题用时。各表：正确答案的秒数中位数，按该学生自己的中位数着色，✗ 错误答案，· 未问过。</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation>（未出现）</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>更快</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>更慢</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>持平</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>没有练习</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>熟练，以及表中的 ✓：最后三次正确答案每次都在 %1 秒以内、最近的答案没有错误的算式。</translation>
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
        <translation>输入你的名字，然后按 ENTER 键开始。</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>还剩 %1!d! 道题。你答错了 %2!d! 道。<byte value="xd"/>
已用时 %3!d! 秒。</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>你真的要退出吗？</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>你真的要重新开始吗？</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>请输入其他用户名。不允许使用空名字，也不允许名字中包含以下任一字符：&quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     不是 %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 个标准差</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
按 ESC 键再玩一次。</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>你必须至少选择一个表。</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入一个介于 %1 和 %2 之间的整数。</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>未发生错误。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>访问 %1 时发生未知错误。</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>试图写入以读取方式打开的 %1。</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>试图越过 %1 的末尾进行访问。</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>试图读取以写入方式打开的 %1。</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 的格式不正确。</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 包含意外的对象。</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 包含不正确的架构。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 包含无效的路径。</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>无法打开 %1，因为打开的文件太多。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>拒绝访问 %1。</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>与 %1 关联的文件句柄无效。</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>无法删除 %1，因为它是当前目录。</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>无法创建 %1，因为目录已满。</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>在 %1 中定位失败</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>访问 %1 时报告了硬件 I/O 错误。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>访问 %1 时发生共享冲突。</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>访问 %1 时发生锁定冲突。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>访问 %1 时磁盘已满。</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>未命名的文件</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>关于 Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>尽量准确地解答题目，看看你能否进入排行榜。每答错一题罚时十五秒。</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>你还可以打开程序在结果目录中创建的记录文件，回顾并分析自己的表现。</translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>每种运算（乘法、除法等）及所选的每组表都有各自的前十名榜单。</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>程序会记录所有的答题时间，并对答对的题目进行统计分析，指出你在哪些地方较慢。</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
保留所有权利</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>%2 中的 Numerals=%1 不是 %3 中的任何一个：显示数字 0 到 9。</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>%2 中的 FluentSeconds=%1 不是 %3 到 %4 之间的数：使用 %5 秒。</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>1 的表</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1 的表</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>显示(&amp;D)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>程序信息...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>排行榜...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>已保存的结果...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>进步情况...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一题</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>运算(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>全部表(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>不选表(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>只选一个表(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>上次练习的结果(&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>答错后显示正确答案(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>卡片布局(&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>正确答案是：</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>运算符</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1加%2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1乘以%2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1减%2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1除以%2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1等于%2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>正在读取 %1 的结果记录...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>请先输入你的名字，然后选择练习。</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
练习从所选表的题目开始。</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>练习(&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>第 %1 轮完成：%2。
按 ENTER 键进入下一轮。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%n 道题中有 %1 道现在在 %2 秒以内</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>十佳成绩</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  （未保存）</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2，%3 秒</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1，未保存</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>单击文件以显示结果</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>答错的题(&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>较慢的题(&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>每题平均用时（秒）：</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>标准差（秒）</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1，错误：回答了 %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1，慢：比平均值慢 %2 个标准差</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>排序依据(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>降序(&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>从最大的数值往下排序</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>标记多少天未出现的学生</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>该运算最后一次练习距今至少这么多天的学生会被标记</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>标记未出现天数(&amp;M)：</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>班级</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>每个学生一行；按 Enter 打开该学生的口诀图。每个表的单元格是其正确答案的秒数中位数，并计入错误答案的个数。</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1 的表：正确答案的秒数中位数；✗ 错误答案</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>最后练习</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1（未出现）</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1，已 %2 天未出现</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>已 %1 天未出现</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>更快</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>持平</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>更慢</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1，%2 的表：未问过</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1，%2 的表：中位数 %3 秒，%5 个答案中错 %4 个</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>最后练习 %1，晚于今天</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>最后练习 %1，%2 天前</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>最后一次练习每题 %1 秒</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>没有更早的练习</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>与更早的练习相比%1，%2 秒</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%2 个答案中错 %1 个</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>最后三次正确答案每次都在 %1 秒以内、最近的答案没有错误的算式</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1，10 道算式中熟练 %2 道</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>只有复习，没有练习</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>没有练习</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%2 道算式中熟练 %1 道</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>熟练</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ 熟练的算式</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>答错题数（右轴）</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>没有可显示的练习。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>每题平均秒数（左轴）</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>较慢；</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>中间为该学生的中位数，%1 秒</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>较慢</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n：答错 n 次</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>越来越快</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>越来越慢（最近三次回答）</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>尚未出题；每格：答对用时的中位数（秒）</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>较快</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>熟练：最后三次正确答案在 %1 秒以内，最近没有答错</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>算式</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>最近三次 %1，之前 %2：变慢</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>尚未出题</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>出题 1 次，答错 %1 次</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>出题 %n 次，答错 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>中位数 %1，最佳 %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>最近三次 %1，之前 %2：变快</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>最近三次 %1，之前 %2</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  答错</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1，还没问过</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>没有正确答案</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>中位数 %1 秒</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>错一次</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>错两次</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>错 %1 次</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>越来越快</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>越来越慢</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  答错  （复习）</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  （复习）</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>熟练</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>进步情况</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>学生(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>运算(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>保存图片(&amp;S)...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>有 %n 个文件无法读取，其中包括 %1：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>%1 中还没有结果记录。</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1：还没有练习</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>：%1，%2 至 %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>：没有练习</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>无法将图片保存为 %1。</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 次练习</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n 次练习</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>一个学生</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>全班</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>一个学生的口诀图和练习，或者班上每个学生一行</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>视图(&amp;V)：</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>打印(&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>打印所显示的学生或全班</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>保存为 PDF(&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>将所显示的学生或全班保存为可打印的 PDF 文件</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>无法打印报告。</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>班级 %1 进度.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 进度.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>无法将报告保存为 %1。</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>正在读取结果记录</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>正在查找结果记录...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>已读取 %n 个记录中的 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>无法读取结果文件夹：内存不足。</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>无法读取结果文件夹：%1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>最后三次正确答案每次都在 %1 秒以内、最近的答案没有错误的算式</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>熟练：%2 道中 %1 道</translation>
    </message>
</context>
</TS>
