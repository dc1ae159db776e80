<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Phép cộng</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Phép nhân</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Phép trừ</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Phép chia</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>phép cộng</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>phép nhân</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>phép trừ</translation>
    </message>
    <message>
        <source>division</source>
        <translation>phép chia</translation>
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
        <translation>Bảng</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Bảng %1: chưa được hỏi</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Bảng %1: trung vị %2 giây, sai %3 trong %4 câu trả lời</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Những phép tính chậm nhất</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: trung vị %2 giây, hỏi %3 lần, sai %4, tốt nhất %5 giây</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: cả lớp, %2 học sinh</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Giây: cho mỗi bài trong lần luyện tập gần nhất. Bảng: trung vị số giây của các câu trả lời đúng, tô màu so với trung vị của chính học sinh, ✗ câu trả lời sai, · chưa được hỏi.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (vắng mặt)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>nhanh hơn</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>chậm hơn</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>ổn định</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>chưa có lần luyện tập nào</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Trang %1 / %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Tiến bộ</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Thành thạo, và ✓ trong một bảng: các phép tính có ba câu trả lời đúng gần nhất đều trong vòng %1 giây và không có câu sai nào gần đây.</translation>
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
        <translation>Nhập tên của em, rồi nhấn ENTER để bắt đầu.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Còn lại %1!d! bài.  Sai %2!d! bài.<byte value="xd"/>
Đã qua %3!d! giây.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Em có thật sự muốn thoát không?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Em có thật sự muốn bắt đầu lại không?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Hãy nhập tên người dùng khác.  Không được dùng tên trống, hoặc tên có bất kỳ ký tự nào trong số &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     không phải %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Nhấn ESC để chơi lại.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Em phải chọn ít nhất một bảng.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Hãy nhập một số nguyên.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Hãy nhập một số nguyên từ %1 đến %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Không có lỗi nào.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Đã xảy ra lỗi không xác định khi truy cập %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Đã có lệnh ghi vào %1 đang mở để đọc.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Đã có lệnh truy cập %1 vượt quá phần cuối.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Đã có lệnh đọc từ %1 đang mở để ghi.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 có định dạng không hợp lệ.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 chứa một đối tượng không mong đợi.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 chứa lược đồ không đúng.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Không tìm thấy %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 chứa đường dẫn không hợp lệ.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Không thể mở %1 vì có quá nhiều tệp đang mở.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Truy cập %1 bị từ chối.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Một handle tệp không hợp lệ gắn với %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Không thể xoá %1 vì đó là thư mục hiện tại.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Không thể tạo %1 vì thư mục đã đầy.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Dời vị trí trong %1 thất bại</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Có lỗi vào/ra phần cứng khi truy cập %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Đã xảy ra vi phạm chia sẻ khi truy cập %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Đã xảy ra vi phạm khoá khi truy cập %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Đĩa đầy khi truy cập %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>một tệp không tên</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Giới thiệu Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Thử xem em có vào được bảng vàng không: hãy giải các bài được đưa ra càng chính xác càng tốt.  Mỗi câu trả lời sai bị phạt mười lăm giây.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Em cũng có thể xem lại và phân tích kết quả của mình bằng cách mở các tệp nhật ký mà chương trình tạo ra trong thư mục kết quả.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Mỗi loại bảng (nhân, chia, v.v.) và mỗi cách chọn bảng có một danh sách mười người giỏi nhất riêng.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Chương trình ghi lại mọi thời gian trả lời, và phân tích thống kê các câu trả lời đúng để chỉ ra chỗ em còn chậm.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Phiên bản %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Giữ mọi quyền</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 trong %2 không thuộc %3: hiển thị các chữ số từ 0 đến 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 trong %2 không phải là số từ %3 đến %4: dùng %5 giây.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Chọn</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Hiển thị</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Phép tính</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Thông tin chương trình...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Bảng vàng...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Kết quả đã lưu...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Tiến bộ...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Tất cả các bảng</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Không chọn bảng nào</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>Chỉ &amp;một bảng</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Kết quả lần luyện tập &amp;trước...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Hiện câu trả lời đ&amp;úng sau khi sai</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Dạng thẻ (&amp;C)</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Câu trả lời đúng là:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Bảng 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Bảng %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Bài</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Dấu phép tính</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Câu trả lời</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 cộng %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 nhân %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 trừ %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 chia %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 bằng %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Đang đọc nhật ký kết quả của %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Hãy nhập tên của em trước, rồi chọn Luyện tập.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Luyện tập bắt đầu với các phép tính của những bảng đã chọn.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Luyện tập</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Xong vòng %1: %2.
Nhấn ENTER để sang vòng tiếp theo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 trên %n phép tính giờ đã trong vòng %2 giây</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Mười thời gian tốt nhất</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 giây</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, chưa lưu</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (chưa lưu)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Bấm vào một tệp để xem kết quả</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>Các bài &amp;sai...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>Các bài &amp;chậm...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Tốc độ trung bình (giây) mỗi bài:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Độ lệch chuẩn (giây)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, sai: đã trả lời %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, chậm: chậm hơn trung bình %2 độ lệch chuẩn</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sắp xếp theo</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sắp xếp &amp;theo:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Giảm dần</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Sắp xếp từ số lớn nhất trở xuống</translation>
    </message>
    <message>
        <source> days</source>
        <translation> ngày</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Đánh dấu học sinh vắng mặt</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Đánh dấu học sinh có lần luyện tập gần nhất của phép tính này cách đây ít nhất chừng ấy ngày</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Đánh &amp;dấu học sinh vắng mặt:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Lớp</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Mỗi học sinh một dòng; Enter mở bản đồ phép tính của học sinh. Ô của mỗi bảng là trung vị số giây của các câu trả lời đúng, kèm số câu sai.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Bảng %1: trung vị số giây của các câu trả lời đúng; ✗ câu trả lời sai</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Học sinh</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Lần luyện tập</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Lần gần nhất</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Xu hướng</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (vắng mặt)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, vắng mặt %2 ngày</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Vắng mặt %1 ngày</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>nhanh hơn</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>ổn định</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>chậm hơn</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, bảng %2: chưa được hỏi</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, bảng %2: trung vị %3 giây, sai %4 trong %5 câu trả lời</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>lần gần nhất %1, sau ngày hôm nay</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>lần gần nhất %1, cách đây %2 ngày</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 giây mỗi bài trong lần luyện tập gần nhất</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>không có lần luyện tập nào trước đó</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 so với các lần trước, %2 giây</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>sai %1 trong %2 câu trả lời</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Các phép tính có ba câu trả lời đúng gần nhất đều trong vòng %1 giây và không có câu trả lời sai nào gần đây</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, thành thạo %2 trong 10 phép tính</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>chỉ ôn tập, không có lần luyện tập</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>không có lần luyện tập</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>thành thạo %1 trong %2 phép tính</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Thành thạo</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ phép tính thành thạo</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>câu trả lời sai (bên phải)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Chưa có lần luyện tập nào để hiển thị.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>số giây trung bình mỗi bài (bên trái)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>chậm hơn;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>ở giữa là trung vị của học sinh, %1 giây</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>chậm hơn</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: trả lời sai n lần</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>đang nhanh lên</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>đang chậm đi (ba câu trả lời gần nhất)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>chưa được hỏi; mỗi ô: trung vị số giây của các câu trả lời đúng</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>nhanh hơn</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>thành thạo: ba câu trả lời đúng gần nhất trong vòng %1 giây, gần đây không sai</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>chưa được hỏi</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>hỏi 1 lần, sai %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>hỏi %n lần, sai %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>trung vị %1, tốt nhất %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>ba lần gần nhất %1 so với %2 trước đó: chậm hơn</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>ba lần gần nhất %1 so với %2 trước đó: nhanh hơn</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>ba lần gần nhất %1 so với %2 trước đó</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  sai</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Phép tính</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, chưa được hỏi</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>không có câu trả lời đúng</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>trung vị %1 giây</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>sai một lần</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>sai hai lần</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>sai %1 lần</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>đang nhanh lên</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>đang chậm đi</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  sai  (ôn tập)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (ôn tập)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>thành thạo</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Tiến bộ</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Đang đọc các nhật ký kết quả</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Đang tìm các nhật ký kết quả...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>Đã đọc %1 trong %n nhật ký</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Một học sinh</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Cả lớp</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Bản đồ phép tính và các lần luyện tập của một học sinh, hoặc mỗi học sinh trong lớp một dòng</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Xem:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Học sinh:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Phép tính:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Lưu hình...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;In...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>In học sinh đang hiện, hoặc cả lớp</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Lưu PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Lưu học sinh đang hiện, hoặc cả lớp, thành tệp PDF để in</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>Không đọc được %n tệp, trong đó có %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>và %n tệp khác</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Chưa có nhật ký kết quả nào trong %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: chưa có lần luyện tập nào</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 đến %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: chưa có lần luyện tập nào</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Lưu hình</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Hình PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Không thể lưu hình thành %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Không thể in báo cáo.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Lưu PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Tài liệu PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>lớp %1 tiến bộ.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 tiến bộ.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Không thể lưu báo cáo thành %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 lần luyện tập</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n lần luyện tập</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Không đọc được thư mục kết quả: không đủ bộ nhớ.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Không đọc được thư mục kết quả: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Đóng</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Các phép tính có ba câu trả lời đúng gần nhất đều trong vòng %1 giây và không có câu trả lời sai nào gần đây</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>thành thạo: %1 trong %2</translation>
    </message>
</context>
</TS>
