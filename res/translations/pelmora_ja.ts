<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>division</source>
        <translation>わり算</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2: %3</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>段</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1 の段: 出題なし</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1 の段: 中央値 %2 秒、%4 問中 %3 問まちがい</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>いちばん時間がかかった問題</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: 中央値 %2 秒、出題 %3 回、まちがい %4 回、最速 %5 秒</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: クラス、児童 %2 人</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>秒: 前回の練習での 1 問あたり。段: 正しい答えの秒数の中央値 (その子自身の中央値と比べて色分け)、✗ まちがい、· 出題なし。</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (最近来ていない)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>速くなった</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>遅くなった</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>変わらない</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 から %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>練習なし</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>成績の伸び</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>定着、段の ✓: 最後の 3 回の正解がどれも %1 秒以内で、最近の答えにまちがいがない問題。</translation>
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
        <translation>名前を入力して、ENTER キーを押すと始まります。</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>のこり %1!d! 問。まちがい %2!d! 問。<byte value="xd"/>
ここまで %3!d! 秒。</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>本当に終わりますか?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>本当に最初からやり直しますか?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>別のユーザー名を入力してください。  空の名前や、&quot;/\&lt;&gt;|*?.: のどれかの文字をふくむ名前は使えません。</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     (%4!d! ではない)</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 シグマ</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
もう一度やるには ESC キーを押してください。</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>段を少なくとも 1 つ選んでください。</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>エラーは起きませんでした。</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に不明なエラーが起きました。</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>読み取り用に開いた %1 に書き込もうとしました。</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1 の終わりより先にアクセスしようとしました。</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>書き込み用に開いた %1 から読み取ろうとしました。</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 の形式が正しくありません。</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 に予期しないオブジェクトがありました。</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 のスキーマが正しくありません。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 のパスが正しくありません。</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>開いているファイルが多すぎるため、%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 に無効なファイルハンドルが結び付けられていました。</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 は現在のフォルダーなので削除できませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>フォルダーがいっぱいなので %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1 のシークに失敗しました</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 へのアクセス中にハードウェアの入出力エラーが報告されました。</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に共有違反が起きました。</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 へのアクセス中にロック違反が起きました。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 へのアクセス中にディスクがいっぱいになりました。</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>名前のないファイル</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Pelmora について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>出された問題をできるだけ正確に解いて、ランキングに入れるか挑戦しよう。  まちがえると 1 問につき 15 秒が加算されます。</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>プログラムが結果フォルダーに作るログファイルを開けば、あとからふり返って、どうだったかを調べることもできます。  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>ランキングは、計算の種類 (かけ算、わり算など) ごと、選んだ段の組み合わせごとに別々に記録されます。</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>プログラムはすべての答えの時間を記録し、正しい答えを統計的に分析して、時間がかかっているところを教えてくれます。</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
無断複製・転載を禁じます</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>%2 の Numerals=%1 は %3 のどれでもありません。数字 0〜9 で表示します。</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>%2 の FluentSeconds=%1 は %3 から %4 までの数ではありません。%5 秒を使います。</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>計算(&amp;O)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>プログラムの情報...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>ランキング...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>保存された結果...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>成績の伸び...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>すべての段(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>段を選ばない(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>1 つの段だけ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>前回の練習の結果(&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>まちがえたら正しい答えを表示(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>カード表示(&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>正しい答え:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>1 の段</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1 の段</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>演算子</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 たす %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 かける %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 ひく %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 わる %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>%1 の結果ログを読み取っています...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>先に名前を入力してから、練習を選んでください。</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
選んだ段の問題で練習を始めます。</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>練習(&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>ラウンド %1 終了: %2。
ENTER キーで次のラウンドへ。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%n 問中 %1 問が %2 秒以内になりました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>ベスト 10</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2、%3 秒</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1、保存されていません</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (保存されていません)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>ファイルをクリックすると結果が表示されます</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>まちがえた問題(&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>時間がかかった問題(&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>1 問あたりの平均時間 (秒):</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>標準偏差 (秒)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1、まちがい: 答えは %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1、遅い: 平均より標準偏差 %2 個分遅い</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>並べ替え(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>降順(&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>大きい値から順に並べます</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>来ていない日数で児童に印を付ける</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>この計算の最後の練習から少なくともこの日数がたった児童に印が付きます</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>来ていない日数(&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>児童 1 人につき 1 行。Enter でその子の問題マップが開きます。各段のセルは正しい答えの秒数の中央値で、まちがいの数も示します。</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1 の段: 正しい答えの秒数の中央値。✗ まちがい</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>児童</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>最後の練習</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>傾向</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (最近来ていない)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1、%2 日来ていません</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1 日来ていません</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>速くなった</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>変わらない</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>遅くなった</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1、%2 の段: 出題なし</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1、%2 の段: 中央値 %3 秒、%5 問中 %4 問まちがい</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>最後の練習 %1 (今日より後の日付)</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>最後の練習 %1、%2 日前</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>前回の練習で 1 問あたり %1 秒</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>以前の練習はありません</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>以前の練習より %1、%2 秒</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%2 問中 %1 問まちがい</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>最後の 3 回の正解がどれも %1 秒以内で、最近の答えにまちがいがない問題</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1、10 問中 %2 問定着</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>復習のみ、練習なし</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>練習なし</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%2 問中 %1 問定着</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>定着</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ 定着した問題</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>まちがいの数 (右)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>表示する練習がありません。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>1 問あたりの平均秒数 (左)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>遅い。</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>真ん中はその子の中央値、%1 秒</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>遅くなった</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n 回まちがえた</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>速くなっている</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>遅くなっている (最後の 3 回の答え)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>まだ出題なし。各セル: 正しい答えの秒数の中央値</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>速くなった</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>定着: 最後の 3 回の正解が %1 秒以内、最近まちがいなし</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>まだ出題なし</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>出題 1 回、まちがい %1 回</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>出題 %n 回、まちがい %1 回</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>中央値 %1、最速 %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>最後の 3 回 %1、それ以前 %2: 遅くなった</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>最後の 3 回 %1、それ以前 %2: 速くなった</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>最後の 3 回 %1、それ以前 %2</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  まちがい</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1、まだ出題なし</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>正しい答えなし</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>中央値 %1 秒</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>1 回まちがい</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>2 回まちがい</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1 回まちがい</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>速くなっている</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>遅くなっている</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  まちがい  （復習）</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  （復習）</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>定着</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>成績の伸び</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>結果ログを読み取っています</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>結果ログを探しています...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%n 個中 %1 個のログを読み取りました</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>1 人の児童</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>クラス全体</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>1 人の児童の問題マップと練習、またはクラスの児童ごとに 1 行</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>表示(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>児童(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>計算(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>画像を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>印刷(&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>表示中の児童またはクラスを印刷します</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>PDF で保存(&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>表示中の児童またはクラスを、印刷用の PDF ファイルに保存します</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n 個のファイルを読み取れませんでした。その 1 つ %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>%1 にはまだ結果ログがありません。</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: まだ練習がありません</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1、%2 から %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: 練習なし</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>画像を %1 として保存できませんでした。</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>レポートを印刷できませんでした。</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF で保存</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>クラス %1 成績の伸び.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 成績の伸び.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>レポートを %1 として保存できませんでした。</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>練習 1 回</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>練習 %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>結果フォルダーを読み取れませんでした: メモリが足りません。</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>結果フォルダーを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>最後の 3 回の正解がどれも %1 秒以内で、最近の答えにまちがいがない問題</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>定着: %2 問中 %1 問</translation>
    </message>
</context>
</TS>
