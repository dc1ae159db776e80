<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>나눗셈</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>division</source>
        <translation>나눗셈</translation>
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
        <translation>단</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1단: 출제 안 됨</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1단: 중앙값 %2초, 답 %4개 중 %3개 틀림</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>가장 느린 문제</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: 중앙값 %2초, %3번 출제, %4번 틀림, 최고 %5초</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: 학급, 학생 %2명</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>초: 마지막 연습의 문제당 시간. 단: 맞힌 답의 초 중앙값, 학생 자신의 중앙값과 비교한 색, ✗ 틀린 답, · 출제 안 됨.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (오랫동안 안 옴)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>빨라짐</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>느려짐</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>비슷함</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1부터 %2까지</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>연습 없음</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2쪽 중 %1쪽</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>실력 변화</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>숙달, 단의 ✓: 마지막 세 번의 정답이 각각 %1초 이내이고 최근 답에 틀린 것이 없는 문제.</translation>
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
        <translation>이름을 입력하고 ENTER 키를 누르면 시작해요.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>남은 문제: %1!d!개.  틀린 문제: %2!d!개.<byte value="xd"/>
걸린 시간: %3!d!초.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>정말 끝낼까요?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>정말 처음부터 다시 할까요?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>다른 사용자 이름을 입력하세요.  빈 이름이나 &quot;/\&lt;&gt;|*?.: 중 어떤 문자라도 들어 있는 이름은 쓸 수 없어요.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     (%4!d! 아님)</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 시그마</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
다시 하려면 ESC 키를 누르세요.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>단을 하나 이상 골라야 해요.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>정수를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1부터 %2 사이의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>오류가 없습니다.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1에 접근하는 중 알 수 없는 오류가 생겼습니다.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>읽기용으로 연 %1에 쓰려고 했습니다.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1의 끝을 넘어 접근하려고 했습니다.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>쓰기용으로 연 %1에서 읽으려고 했습니다.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1의 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1에 예상하지 못한 개체가 있었습니다.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1의 스키마가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1의 경로가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>열린 파일이 너무 많아 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1에 대한 접근이 거부되었습니다.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1에 잘못된 파일 핸들이 연결되어 있었습니다.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1은(는) 현재 폴더라서 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>폴더가 가득 차서 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1에서 위치 이동에 실패했습니다</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1에 접근하는 중 하드웨어 입출력 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1에 접근하는 중 공유 위반이 생겼습니다.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1에 접근하는 중 잠금 위반이 생겼습니다.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1에 접근하는 중 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>이름 없는 파일</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Pelmora 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>주어진 문제를 최대한 정확하게 풀어서 명예의 전당에 들어갈 수 있는지 도전해 보세요.  틀린 답 하나마다 15초가 더해집니다.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>프로그램이 결과 폴더에 만드는 기록 파일을 열어 지난 연습을 돌아보고 어땠는지 분석할 수도 있어요.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>계산 종류(곱셈, 나눗셈 등)마다, 그리고 고른 단의 조합마다 따로 상위 10위 목록이 있습니다.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>프로그램은 모든 답의 시간을 기록하고, 맞힌 답을 통계로 분석해서 어디에서 느린지 알려 줍니다.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 버전 %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
모든 권리 보유</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>%2의 Numerals=%1 값은 %3 중 어느 것도 아닙니다. 숫자 0~9로 표시합니다.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>%2의 FluentSeconds=%1 값은 %3에서 %4 사이의 숫자가 아닙니다. %5초를 사용합니다.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>보기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>계산(&amp;O)</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>프로그램 정보...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>명예의 전당...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>저장된 결과...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>실력 변화...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>모든 단(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>단 선택 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>한 단만(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>마지막 연습 결과(&amp;L)...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>틀리면 정답 보여 주기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>카드 보기(&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>정답:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>1단</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1단</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>연산 기호</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 더하기 %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 곱하기 %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 빼기 %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 나누기 %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1의 답은 %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>%1의 결과 기록을 읽는 중...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>먼저 이름을 입력한 다음 연습을 고르세요.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
고른 단의 문제로 연습을 시작해요.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>연습(&amp;P)</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>%1라운드 끝: %2.
다음 라운드는 ENTER 키를 누르세요.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%n문제 중 %1문제가 이제 %2초 이내</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>최고 기록 10</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3초</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, 저장 안 됨</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (저장 안 됨)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>파일을 누르면 결과가 보여요</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>틀린 문제(&amp;W)...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>느린 문제(&amp;S)...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>문제당 평균 시간(초):</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>표준 편차(초)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, 틀림: 쓴 답 %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, 느림: 평균보다 표준 편차 %2배만큼 느림</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>정렬 기준(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>내림차순(&amp;D)</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>가장 큰 값부터 정렬합니다</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 일</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>오랫동안 안 온 학생 표시</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>이 계산의 마지막 연습이 적어도 이만큼 지난 학생을 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>안 온 날짜 수(&amp;M):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>학급</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>학생마다 한 줄. Enter 키로 학생의 문제 지도를 엽니다. 각 단의 칸은 맞힌 답의 초 중앙값이며 틀린 답의 수도 셉니다.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1단: 맞힌 답의 초 중앙값; ✗ 틀린 답</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>학생</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>연습</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>마지막 연습</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>추세</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>틀림</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (오랫동안 안 옴)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, %2일 동안 안 옴</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1일 동안 안 옴</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>빨라짐</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>비슷함</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>느려짐</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, %2단: 출제 안 됨</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, %2단: 중앙값 %3초, 답 %5개 중 %4개 틀림</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>마지막 연습 %1, 오늘보다 나중 날짜</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>마지막 연습 %1, %2일 전</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>마지막 연습에서 문제당 %1초</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>이전 연습 없음</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>이전 연습보다 %1, %2초</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>답 %2개 중 %1개 틀림</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>마지막 세 번의 정답이 각각 %1초 이내이고 최근 답에 틀린 것이 없는 문제</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, 10문제 중 %2문제 숙달</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>복습만, 연습 없음</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>연습 없음</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%2문제 중 %1문제 숙달</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>숙달</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ 숙달한 문제</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>틀린 답 (오른쪽)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>보여 줄 연습이 없습니다.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>문제당 평균 초 (왼쪽)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>느림;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>가운데는 학생의 중앙값, %1초</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>느려짐</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n번 틀림</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>빨라지는 중</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>느려지는 중 (마지막 세 답)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>아직 출제 안 됨; 각 칸: 맞힌 답의 초 중앙값</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>빨라짐</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>숙달: 마지막 세 번의 정답이 %1초 이내, 최근 틀림 없음</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>아직 출제 안 됨</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1번 출제, %1번 틀림</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n번 출제, %1번 틀림</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>중앙값 %1, 최고 %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>마지막 세 번 %1, 그 전 %2: 느려짐</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>마지막 세 번 %1, 그 전 %2: 빨라짐</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>마지막 세 번 %1, 그 전 %2</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  틀림</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, 아직 출제 안 됨</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>맞힌 답 없음</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>중앙값 %1초</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>한 번 틀림</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>두 번 틀림</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1번 틀림</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>빨라지는 중</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>느려지는 중</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  틀림  (복습)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (복습)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>숙달</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>실력 변화</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>결과 기록을 읽는 중</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>결과 기록을 찾는 중...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>기록 %n개 중 %1개 읽음</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>학생 한 명</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>학급 전체</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>학생 한 명의 문제 지도와 연습, 또는 학급의 학생마다 한 줄</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>보기(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>학생(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>계산(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>그림 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>인쇄(&amp;R)...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>보이는 학생이나 학급을 인쇄합니다</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>PDF로 저장(&amp;F)...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>보이는 학생이나 학급을 인쇄용 PDF 파일로 저장합니다</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>파일 %n개를 읽을 수 없습니다. 그중 %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>%1에 아직 결과 기록이 없습니다.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: 아직 연습 없음</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2부터 %3까지</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: 연습 없음</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>그림 저장</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 그림 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>그림을 %1(으)로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>보고서를 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 문서 (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>학급 %1 실력 변화.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 실력 변화.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>보고서를 %1(으)로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>연습 1회</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>연습 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>결과 폴더를 읽을 수 없습니다: 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>결과 폴더를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>마지막 세 번의 정답이 각각 %1초 이내이고 최근 답에 틀린 것이 없는 문제</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>숙달: %2문제 중 %1문제</translation>
    </message>
</context>
</TS>
