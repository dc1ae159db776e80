<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Penjumlahan</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Perkalian</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Pengurangan</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Pembagian</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>penjumlahan</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>perkalian</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>pengurangan</translation>
    </message>
    <message>
        <source>division</source>
        <translation>pembagian</translation>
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
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tabel %1: belum ditanyakan</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tabel %1: median %2 dtk, %3 dari %4 jawaban salah</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Soal yang paling lambat</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: median %2 dtk, ditanyakan %3 kali, %4 salah, terbaik %5 dtk</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: kelas, %2 murid</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Detik: per soal pada latihan terakhir. Tabel: median detik jawaban benar, diwarnai dibandingkan median murid itu sendiri, ✗ jawaban salah, · belum ditanyakan.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (tidak muncul)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>lebih cepat</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>lebih lambat</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 sampai %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>tidak ada latihan</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Halaman %1 dari %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Kemajuan</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Lancar, dan ✓ pada tabel: fakta yang tiga jawaban benar terakhirnya masing-masing dalam %1 dtk, tanpa jawaban salah di antara yang terakhir.</translation>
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
        <translation>Ketik namamu, lalu tekan ENTER untuk mulai.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Sisa soal: %1!d!.  Salah: %2!d!.<byte value="xd"/>
Waktu sejauh ini: %3!d! detik.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Kamu yakin ingin keluar?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Kamu yakin ingin mulai lagi?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Masukkan nama pengguna lain.  Nama kosong, dan nama yang berisi salah satu karakter &quot;/\&lt;&gt;|*?.: tidak diperbolehkan.</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     bukan %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Tekan ESC untuk bermain lagi.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Kamu harus memilih paling sedikit satu tabel.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Masukkan bilangan bulat.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Masukkan bilangan bulat antara %1 dan %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Tidak ada kesalahan.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Terjadi kesalahan yang tidak dikenal saat mengakses %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Ada upaya menulis ke %1 yang dibuka untuk dibaca.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Ada upaya mengakses %1 melewati akhirnya.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Ada upaya membaca dari %1 yang dibuka untuk ditulis.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>Format %1 tidak valid.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 berisi objek yang tidak diharapkan.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 berisi skema yang salah.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 tidak ditemukan.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 berisi jalur yang tidak valid.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 tidak dapat dibuka karena terlalu banyak berkas yang terbuka.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Akses ke %1 ditolak.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Handle berkas yang tidak valid terkait dengan %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>%1 tidak dapat dihapus karena merupakan folder saat ini.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>%1 tidak dapat dibuat karena foldernya penuh.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Gagal berpindah posisi di %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Kesalahan masukan/keluaran perangkat keras dilaporkan saat mengakses %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Terjadi pelanggaran berbagi saat mengakses %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Terjadi pelanggaran penguncian saat mengakses %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disk penuh saat mengakses %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>berkas tanpa nama</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Tentang Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Coba lihat apakah kamu bisa masuk daftar juara dengan menyelesaikan soal-soal yang diberikan setepat mungkin.  Setiap jawaban salah dikenai hukuman lima belas detik.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Kamu juga bisa melihat kembali dan menganalisis hasilmu dengan membuka berkas catatan yang dibuat program di folder hasilnya.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Daftar sepuluh terbaik disimpan terpisah untuk setiap jenis tabel (perkalian, pembagian, dll.) dan untuk setiap pilihan tabel.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>Program mencatat semua waktu jawaban, dan menganalisis jawaban yang benar secara statistik untuk menunjukkan di mana kamu lambat.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Versi %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Hak cipta dilindungi undang-undang</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 di %2 bukan salah satu dari %3: yang ditampilkan angka 0 sampai 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 di %2 bukan angka dari %3 sampai %4: dipakai %5 detik.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Pilih</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Tampilkan</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Operasi</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informasi Program...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Daftar Juara...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Hasil Tersimpan...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Kemajuan...</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Semua Tabel</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>Tidak &amp;Ada Tabel</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Hanya Satu Tabel</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Hasil Latihan &amp;Terakhir...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Tampilkan &amp;Jawaban Benar Setelah Salah</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Tampilan &amp;Kartu</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>Jawaban yang benar:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai Lagi</translation>
    </message>
    <message>
        <source>1s table</source>
        <translation>Tabel 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tabel %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Soal</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Jawaban</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 tambah %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 kali %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 kurang %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 bagi %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 sama dengan %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Membaca log hasil milik %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Ketik namamu dulu, lalu pilih Latihan.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
Latihan dimulai dengan soal dari tabel yang dipilih.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Latihan</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Putaran %1 selesai: %2.
Tekan ENTER untuk putaran berikutnya.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 dari %n soal kini dalam %2 detik</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Sepuluh Waktu Terbaik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 detik</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, tidak disimpan</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (tidak disimpan)</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Klik sebuah berkas untuk melihat hasilnya</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>Yang &amp;salah...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>Yang &amp;lambat...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Kecepatan Rata-rata (detik) per Soal:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Simpangan Baku (detik)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, salah: dijawab %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, lambat: %2 simpangan baku lebih lambat dari rata-rata</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Urutkan menurut</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Urutkan me&amp;nurut:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Men&amp;urun</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Mengurutkan dari angka terbesar ke bawah</translation>
    </message>
    <message>
        <source> days</source>
        <translation> hari</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Tandai murid yang tidak muncul selama</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Murid yang latihan terakhirnya untuk operasi ini paling sedikit sebanyak ini hari yang lalu akan ditandai</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>Tan&amp;dai murid yang tidak muncul selama:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Kelas</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Satu baris per murid; Enter membuka peta soal murid itu. Setiap sel tabel berisi median detik jawaban benarnya, dengan jumlah jawaban salah.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tabel %1: median detik jawaban benarnya; ✗ jawaban salah</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Murid</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Latihan</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Latihan terakhir</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Salah</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (tidak muncul)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, tidak muncul selama %2 hari</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Tidak muncul selama %1 hari</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>lebih cepat</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>lebih lambat</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tabel %2: belum ditanyakan</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tabel %2: median %3 detik, %4 dari %5 jawaban salah</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>latihan terakhir %1, setelah hari ini</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>latihan terakhir %1, %2 hari yang lalu</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 detik per soal pada latihan terakhir</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>tidak ada latihan sebelumnya</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 dibandingkan latihan sebelumnya, %2 detik</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 dari %2 jawaban salah</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Fakta yang tiga jawaban benar terakhirnya masing-masing dalam %1 detik, tanpa jawaban salah di antara jawaban terakhir</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 dari 10 fakta lancar</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>hanya pengulangan, tanpa latihan</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>tanpa latihan</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 dari %2 fakta lancar</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Lancar</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ fakta lancar</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>jawaban salah (kanan)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Tidak ada latihan untuk ditampilkan.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>rata-rata detik per soal (kiri)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>lebih lambat;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>bagian tengah adalah median murid, %1 dtk</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>lebih lambat</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: dijawab salah n kali</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>makin cepat</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>makin lambat (tiga jawaban terakhir)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>belum ditanyakan; setiap sel: median detik jawaban benar</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>lebih cepat</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>lancar: tiga jawaban benar terakhir dalam %1 dtk, akhir-akhir ini tidak ada yang salah</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>belum ditanyakan</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>ditanyakan 1 kali, %1 salah</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>ditanyakan %n kali, %1 salah</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>median %1, terbaik %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>tiga terakhir %1 dibanding %2 sebelumnya: lebih lambat</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>tiga terakhir %1 dibanding %2 sebelumnya: lebih cepat</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>tiga terakhir %1 dibanding %2 sebelumnya</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  salah</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Soal</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, belum ditanyakan</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>tidak ada jawaban benar</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>median %1 detik</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>salah sekali</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>salah dua kali</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>salah %1 kali</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>makin cepat</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>makin lambat</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  salah  (pengulangan)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (pengulangan)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>lancar</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Kemajuan</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Membaca catatan hasil</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Mencari catatan hasil...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 dari %n catatan dibaca</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Satu murid</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>Seluruh kelas</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>Peta soal dan latihan satu murid, atau satu baris untuk setiap murid di kelas</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Tampilan:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Murid:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operasi:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Simpan Gambar...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Ceta&amp;k...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Mencetak murid yang ditampilkan, atau kelasnya</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Simpan PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Menyimpan murid yang ditampilkan, atau kelasnya, sebagai berkas PDF untuk dicetak</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n berkas tidak dapat dibaca, di antaranya %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>dan %n lainnya</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Belum ada catatan hasil di %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: belum ada latihan</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, %2 sampai %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: tidak ada latihan</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Simpan Gambar</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Gambar PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Gambar tidak dapat disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Laporan tidak dapat dicetak.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Simpan PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumen PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>kelas %1 kemajuan.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 kemajuan.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Laporan tidak dapat disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 latihan</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n latihan</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Folder hasil tidak dapat dibaca: memori tidak cukup.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Folder hasil tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Tutu&amp;p</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Fakta yang tiga jawaban benar terakhirnya masing-masing dalam %1 detik, tanpa jawaban salah di antara jawaban terakhir</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>lancar: %1 dari %2</translation>
    </message>
</context>
</TS>
