<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicación</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>resta</translation>
    </message>
    <message>
        <source>division</source>
        <translation>división</translation>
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
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tabla del %1: no preguntada</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tabla del %1: mediana %2 s, %3 de %4 respuestas incorrectas</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Los datos más lentos</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: mediana %2 s, preguntado %3 veces, %4 incorrectas, mejor %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: la clase, %2 alumnos</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Segundos: por problema en el último ejercicio. Tablas: mediana de segundos de las respuestas correctas, coloreada frente a la mediana propia del alumno, ✗ respuestas incorrectas, · no preguntado.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (sin verse)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>más rápido</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>más lento</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>sin ejercicios</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Dominadas, y ✓ en una tabla: las operaciones cuyas tres últimas respuestas correctas fueron cada una de %1 s o menos, sin ninguna incorrecta entre las últimas.</translation>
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
        <translation>Escribe tu nombre y pulsa INTRO para empezar.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Problemas restantes: %1!d!.  Errores: %2!d!.<byte value="xd"/>
Tiempo empleado: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>¿De verdad quieres salir?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>¿De verdad quieres empezar de nuevo?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Escribe otro nombre de usuario.  No se admiten los nombres vacíos ni los que contienen alguno de estos caracteres: &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     no %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Pulsa ESC para jugar otra vez.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Debes elegir al menos una tabla.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escribe un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escribe un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>No se ha producido ningún error.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Se produjo un error desconocido al acceder a %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Se intentó escribir en %1, abierto para lectura.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Se intentó acceder más allá del final de %1.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Se intentó leer de %1, abierto para escritura.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 tiene un formato incorrecto.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 contenía un objeto inesperado.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 contiene un esquema incorrecto.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Había un identificador de archivo no válido asociado a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>No se pudo eliminar %1 porque es la carpeta actual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>No se pudo crear %1 porque la carpeta está llena.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Error al posicionarse en %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Se notificó un error de E/S del hardware al acceder a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de bloqueo al acceder a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>un archivo sin nombre</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Acerca de Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Intenta entrar en el cuadro de honor de las tablas resolviendo los problemas con la mayor precisión posible.  Cada respuesta incorrecta se penaliza con quince segundos.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>También puedes repasar y analizar cómo te fue abriendo los registros que el programa crea en su carpeta de resultados.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Se lleva una lista de los diez mejores para cada tipo de tabla (multiplicación, división, etc.) y para cada selección de tablas.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>El programa registra todos los tiempos de respuesta y, para las respuestas correctas, hace un análisis estadístico que señala dónde eres lento.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Todos los derechos reservados</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 en %2 no es ninguno de %3: se muestran las cifras del 0 al 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 en %2 no es un número de %3 a %4: se usan %5 segundos.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Tabla del 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Información del programa...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Cuadro de honor...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Resultados guardados...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progreso...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Operación</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Todas las tablas</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Ninguna tabla</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Solo una tabla</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Resultados del ú&amp;ltimo ejercicio...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Mostrar la respuesta &amp;correcta tras un error</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Vista de &amp;tarjetas</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>La respuesta correcta es:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 es igual a %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Leyendo los registros de resultados de %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Escribe primero tu nombre y luego elige Practicar.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
La práctica empieza con las operaciones de las tablas elegidas.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Ronda %1 terminada: %2.
Pulsa INTRO para la siguiente ronda.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 de %n operación ahora en %2 segundos o menos</numerusform>
            <numerusform>%1 de %n operaciones ahora en %2 segundos o menos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Los diez mejores tiempos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (no guardado)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 segundos</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, no guardado</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Haz clic en un archivo para ver los resultados</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Incorrectas...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Lentas...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Tiempo medio (segundos) por problema:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Desviación típica (segundos)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, incorrecto: respondió %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, lento: %2 desviaciones típicas más lento que la media</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassView</name>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Orde&amp;nar por:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Ordena de la cifra mayor a la menor</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Marcar alumnos sin verse desde hace</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>Se marcan los alumnos cuyo último ejercicio de la operación tiene al menos estos días</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Marcar alumnos sin verse desde hace:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Una fila por alumno; Intro abre el mapa de datos del alumno. Cada celda de una tabla es la mediana de segundos de sus respuestas correctas, con las respuestas incorrectas contadas.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tabla del %1: mediana de segundos de las respuestas correctas; ✗ respuestas incorrectas</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Último ejercicio</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (sin verse)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, sin verse desde hace %2 días</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Sin verse desde hace %1 días</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>más rápido</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>más lento</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tabla del %2: no preguntada</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tabla del %2: mediana %3 segundos, %4 de %5 respuestas incorrectas</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>último ejercicio el %1, posterior a hoy</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>último ejercicio el %1, hace %2 días</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 segundos por problema en el último ejercicio</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>no hay ejercicios anteriores</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 que en los ejercicios anteriores, %2 segundos</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 de %2 respuestas incorrectas</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Operaciones cuyas tres últimas respuestas correctas fueron cada una de %1 segundos o menos, sin ninguna incorrecta entre las últimas respuestas</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 de 10 operaciones dominadas</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>solo práctica, ningún ejercicio</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>ningún ejercicio</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 de %2 operaciones dominadas</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Dominadas</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ operaciones dominadas</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>respuestas incorrectas (derecha)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>No hay ejercicios que mostrar.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>segundos medios por problema (izquierda)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>más lento;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>el centro es la mediana del alumno, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>más lento</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: respondida mal n veces</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>cada vez más rápido</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>cada vez más lento (últimas tres respuestas)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>aún no preguntado; cada casilla: mediana en segundos de las respuestas correctas</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>más rápido</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>dominada: las tres últimas respuestas correctas en %1 s o menos, ninguna mal últimamente</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>últimas tres %1 frente a %2 antes: más lento</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>aún no preguntado</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>preguntado 1 vez, errores: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>preguntado %n vez, errores: %1</numerusform>
            <numerusform>preguntado %n veces, errores: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>mediana %1, mejor %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>últimas tres %1 frente a %2 antes: más rápido</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>últimas tres %1 frente a %2 antes</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  mal</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, aún no preguntado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>ninguna respuesta correcta</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>mediana %1 segundos</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>incorrecto una vez</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>incorrecto dos veces</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>incorrecto %1 veces</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>cada vez más rápido</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>cada vez más lento</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  mal  (práctica)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (práctica)</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>dominada</translation>
    </message>
</context>
<context>
    <name>pelmora::ProgressDlg</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operación:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n archivo no se pudo leer: %1: %2</numerusform>
            <numerusform>%n archivos no se pudieron leer, entre ellos %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Todavía no hay registros de resultados en %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: aún no hay ejercicios</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, del %2 al %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: ningún ejercicio</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>No se pudo guardar la imagen como %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 ejercicio</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n ejercicio</numerusform>
            <numerusform>%n ejercicios</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Un alumno</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>La clase</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>El mapa de datos y los ejercicios de un alumno, o una fila para cada alumno de la clase</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vista:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Imprime el alumno mostrado, o la clase</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Guardar como PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Guarda el alumno mostrado, o la clase, como archivo PDF para imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>clase %1 progreso.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 progreso.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>No se pudo guardar el informe como %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Leyendo los registros de resultados</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Buscando registros de resultados...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 de %n registro leído</numerusform>
            <numerusform>%1 de %n registros leídos</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>No se pudo leer la carpeta de resultados: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>No se pudo leer la carpeta de resultados: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Operaciones cuyas tres últimas respuestas correctas fueron cada una de %1 segundos o menos, sin ninguna incorrecta entre las últimas respuestas</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>dominadas: %1 de %2</translation>
    </message>
</context>
</TS>
