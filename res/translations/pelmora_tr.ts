<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>toplama</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>çarpma</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>çıkarma</translation>
    </message>
    <message>
        <source>division</source>
        <translation>bölme</translation>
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
        <translation>Tablolar</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>%1 tablosu: sorulmadı</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>%1 tablosu: ortanca %2 sn, %4 cevaptan %3 tanesi yanlış</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>En yavaş işlemler</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: ortanca %2 sn, %3 kez soruldu, %4 yanlış, en iyi %5 sn</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: sınıf, %2 öğrenci</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Saniye: son alıştırmada soru başına. Tablolar: doğru cevapların ortanca saniyesi, öğrencinin kendi ortancasına göre renkli, ✗ yanlış cevaplar, · sorulmadı.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (görülmedi)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>daha hızlı</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>daha yavaş</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>aynı</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>alıştırma yok</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Akıcı, ve tabloda ✓: son üç doğru cevabının her biri en çok %1 sn süren ve son cevaplarında yanlış olmayan işlemler.</translation>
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
        <translation>Adını yaz, sonra başlamak için ENTER tuşuna bas.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>%1!d! soru kaldı.  %2!d! hata yaptın.<byte value="xd"/>
%3!d! saniye geçti.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Gerçekten çıkmak istiyor musun?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Gerçekten yeniden başlamak istiyor musun?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Lütfen başka bir kullanıcı adı gir.  Boş adlara ve &quot;/\&lt;&gt;|*?.: karakterlerinden birini içeren adlara izin verilmez.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     %4!d! değil</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Yeniden oynamak için ESC tuşuna bas.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>En az bir tablo seçmelisin.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı gir.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı gir.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Hata oluşmadı.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Okumak için açılmış %1 dosyasına yazılmaya çalışıldı.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>%1 dosyasının sonundan öteye erişilmeye çalışıldı.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Yazmak için açılmış %1 dosyasından okunmaya çalışıldı.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 geçersiz bir biçimde.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 beklenmeyen bir nesne içeriyordu.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 yanlış bir şema içeriyor.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 geçersiz bir yol içeriyor.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Çok fazla dosya açık olduğundan %1 açılamadı.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 dosyasına erişim reddedildi.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>%1 ile geçersiz bir dosya tanıtıcısı ilişkilendirilmişti.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 geçerli klasör olduğundan kaldırılamadı.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Klasör dolu olduğundan %1 oluşturulamadı.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>%1 içinde konumlandırma başarısız oldu</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bir donanım G/Ç hatası bildirildi.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bir paylaşım ihlali oluştu.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken bir kilitleme ihlali oluştu.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 dosyasına erişilirken disk doldu.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>adsız bir dosya</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Pelmora hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Soruları olabildiğince doğru çözerek şeref listesine girip giremeyeceğini gör.  Her yanlış cevap için on beş saniye ceza eklenir.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Programın sonuç klasöründe oluşturduğu kayıt dosyalarını açarak geriye dönüp nasıl yaptığını da inceleyebilirsin.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Her işlem türü (çarpma, bölme vb.) ve seçilen her tablo grubu için ayrı bir en iyi on listesi tutulur.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Program tüm cevap sürelerini kaydeder ve doğru cevaplar üzerinde istatistiksel bir çözümleme yaparak nerede yavaş olduğunu gösterir.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 sürüm %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Tüm hakları saklıdır</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>%2 içindeki Numerals=%1, %3 değerlerinden hiçbiri değil: 0 ile 9 arasındaki rakamlar gösteriliyor.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>%2 içindeki FluentSeconds=%1, %3 ile %4 arasında bir sayı değil: %5 saniye kullanılıyor.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>1 tablosu</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1 tablosu</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seç</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Göster</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Program bilgisi...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Şeref listesi...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Kayıtlı sonuçlar...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>İlerleme...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;İşlem</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Tüm tablolar</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Hiçbir tablo</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Yalnızca bir tablo</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>&amp;Son alıştırmanın sonuçları...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Hatadan sonra &amp;doğru cevabı göster</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>&amp;Kart düzeni</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Doğru cevap:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>İşlem işareti</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 artı %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 çarpı %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 eksi %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 bölü %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 eşittir %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>%1 adlı öğrencinin sonuç kayıtları okunuyor...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Önce adını yaz, sonra Alıştırma&apos;yı seç.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Alıştırma seçilen tabloların işlemleriyle başlıyor.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Alıştırma</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>%1. tur bitti: %2.
Sonraki tur için ENTER tuşuna bas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%n işlemden %1 tanesi artık %2 saniyenin altında</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>En iyi on süre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (kaydedilmedi)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 saniye</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, kaydedilmedi</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Sonuçları görmek için bir dosyaya tıkla</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Yanlışlar...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>Ya&amp;vaşlar...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Soru başına ortalama süre (saniye):</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Standart sapma (saniye)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, yanlış: cevap %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, yavaş: ortalamadan %2 standart sapma daha yavaş</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Sıralama ölçütü</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Sıralama ölçütü:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Azalan</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>En büyük değerden aşağıya sıralar</translation>
    </message>
    <message>
        <source> days</source>
        <translation> gün</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Şu kadar gündür görülmeyen öğrencileri işaretle</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Bu işlemdeki son alıştırması en az bu kadar gün önce olan öğrenciler işaretlenir</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Görülmeyenleri &amp;işaretle (gün):</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Sınıf</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Her öğrenci için bir satır; Enter öğrencinin bilgi haritasını açar. Bir tablonun her hücresi doğru cevaplarının ortanca saniyesidir, yanlış cevaplar da sayılır.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>%1 tablosu: doğru cevapların ortanca saniyesi; ✗ yanlış cevaplar</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Alıştırmalar</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Son alıştırma</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Eğilim</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (görülmedi)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, %2 gündür görülmedi</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>%1 gündür görülmedi</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>daha hızlı</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>aynı</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>daha yavaş</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, %2 tablosu: sorulmadı</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, %2 tablosu: ortanca %3 saniye, %5 cevaptan %4 tanesi yanlış</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>son alıştırma %1, bugünden sonra</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>son alıştırma %1, %2 gün önce</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>son alıştırmada soru başına %1 saniye</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>önceki alıştırma yok</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>önceki alıştırmalara göre %1, %2 saniye</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%2 cevaptan %1 tanesi yanlış</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Son üç doğru cevabının her biri en çok %1 saniye süren ve son cevaplarında yanlış olmayan işlemler</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, 10 işlemden %2 tanesi akıcı</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>yalnızca tekrar, alıştırma yok</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>alıştırma yok</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%2 işlemden %1 tanesi akıcı</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Akıcı</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ akıcı işlemler</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>yanlış cevaplar (sağ)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Gösterilecek alıştırma yok.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>soru başına ortalama saniye (sol)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>daha yavaş;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>orta nokta öğrencinin ortancası, %1 sn</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>daha yavaş</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: n kez yanlış cevaplandı</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>hızlanıyor</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>yavaşlıyor (son üç cevap)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>henüz sorulmadı; her hücre: doğru cevapların ortanca saniyesi</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>daha hızlı</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>akıcı: son üç doğru cevap %1 sn içinde, son zamanlarda yanlış yok</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>son üç %1, önceki %2: daha yavaş</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>henüz sorulmadı</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>1 kez soruldu, yanlış: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>%n kez soruldu, yanlış: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>ortanca %1, en iyi %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>son üç %1, önceki %2: daha hızlı</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>son üç %1, önceki %2</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  yanlış</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, henüz sorulmadı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>doğru cevap yok</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>ortanca %1 saniye</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>bir kez yanlış</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>iki kez yanlış</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>%1 kez yanlış</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>hızlanıyor</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>yavaşlıyor</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  yanlış  (tekrar)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (tekrar)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>akıcı</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>Ö&amp;ğrenci:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>İ&amp;şlem:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Resmi &amp;kaydet...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n dosya okunamadı; bunlardan biri %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>%1 içinde henüz sonuç kaydı yok.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: henüz alıştırma yok</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 - %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: alıştırma yok</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Resim %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 alıştırma</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n alıştırma</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Bir öğrenci</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Sınıf</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Bir öğrencinin bilgi haritası ve alıştırmaları ya da sınıftaki her öğrenci için bir satır</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Görünüm:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Gösterilen öğrenciyi ya da sınıfı yazdırır</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>&amp;PDF olarak kaydet...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Gösterilen öğrenciyi ya da sınıfı yazdırmak için PDF dosyası olarak kaydeder</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Rapor yazdırılamadı.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>sınıf %1 ilerleme.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 ilerleme.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Rapor %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Sonuç kayıtları okunuyor</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Sonuç kayıtları aranıyor...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%n kayıttan %1 tanesi okundu</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Sonuç klasörü okunamadı: yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Sonuç klasörü okunamadı: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Kapa&amp;t</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Son üç doğru cevabının her biri en çok %1 saniye süren ve son cevaplarında yanlış olmayan işlemler</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>akıcı: %2 işlemden %1</translation>
    </message>
</context>
</TS>
