<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Operations</name>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>adição</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicação</translation>
    </message>
    <message>
        <source>subtraction</source>
        <translation>subtração</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisão</translation>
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
        <translation>Tabuadas</translation>
    </message>
    <message>
        <source>Table %1: not asked</source>
        <translation>Tabuada do %1: não perguntada</translation>
    </message>
    <message>
        <source>Table %1: median %2 s, %3 of %4 answers wrong</source>
        <translation>Tabuada do %1: mediana %2 s, %3 de %4 respostas erradas</translation>
    </message>
    <message>
        <source>The slowest facts</source>
        <translation>Os fatos mais lentos</translation>
    </message>
    <message>
        <source>%1: median %2 s, asked %3 times, %4 wrong, best %5 s</source>
        <translation>%1: mediana %2 s, perguntado %3 vezes, %4 erradas, melhor %5 s</translation>
    </message>
    <message>
        <source>%1: the class, %2 pupils</source>
        <translation>%1: a turma, %2 alunos</translation>
    </message>
    <message>
        <source>Seconds: per problem in the last drill. Tables: median seconds of the right answers, coloured against the pupil&apos;s own median, ✗ wrong answers, · not asked.</source>
        <translation>Segundos: por problema no último exercício. Tabuadas: mediana dos segundos das respostas certas, colorida em relação à mediana do próprio aluno, ✗ respostas erradas, · não perguntado.</translation>
    </message>
    <message>
        <source> (not seen)</source>
        <translation> (não visto)</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>mais rápido</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>mais lento</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>no drills</source>
        <translation>nenhum exercício</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Fluent, and ✓ in a table: the facts whose last three right answers were each within %1 s, none of the latest wrong.</source>
        <translation>Dominadas, e ✓ numa tabuada: as contas cujas três últimas respostas certas levaram cada uma até %1 s, sem nenhuma errada entre as últimas.</translation>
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
        <translation>Digite seu nome e depois pressione ENTER para começar.</translation>
    </message>
    <message>
        <source>There are %1!d! problems left.  You made %2!d! mistakes.<byte value="xd"/>
You have taken %3!d! seconds.</source>
        <translation>Problemas restantes: %1!d!.  Erros: %2!d!.<byte value="xd"/>
Tempo decorrido: %3!d! s.</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>Você quer mesmo sair?</translation>
    </message>
    <message>
        <source>Do you really want to restart?</source>
        <translation>Você quer mesmo recomeçar?</translation>
    </message>
    <message>
        <source>Please enter another user name.  Empty names, and those containing any of the characters &quot;/\&lt;&gt;|*?.: are not allowed.</source>
        <translation>Digite outro nome de usuário.  Não são permitidos nomes vazios nem nomes com algum destes caracteres: &quot;/\&lt;&gt;|*?.:</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!     not %4!d!</source>
        <translation>%1 %2 = %3!d!     não %4!d!</translation>
    </message>
    <message>
        <source>%1 %2 = %3!d!    %4 sigma</source>
        <translation>%1 %2 = %3!d!    %4 sigma</translation>
    </message>
    <message>
        <source>
Press ESC to play again.</source>
        <translation>
Pressione ESC para jogar de novo.</translation>
    </message>
    <message>
        <source>You must select some tables.</source>
        <translation>Você precisa escolher pelo menos uma tabuada.</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <source>No error occurred.</source>
        <translation>Nenhum erro ocorreu.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Ocorreu um erro desconhecido ao acessar %1.</translation>
    </message>
    <message>
        <source>An attempt was made to write to the reading %1.</source>
        <translation>Houve uma tentativa de gravar em %1, aberto para leitura.</translation>
    </message>
    <message>
        <source>An attempt was made to access %1 past its end.</source>
        <translation>Houve uma tentativa de acessar %1 além do seu fim.</translation>
    </message>
    <message>
        <source>An attempt was made to read from the writing %1.</source>
        <translation>Houve uma tentativa de ler de %1, aberto para gravação.</translation>
    </message>
    <message>
        <source>%1 has a bad format.</source>
        <translation>%1 tem um formato inválido.</translation>
    </message>
    <message>
        <source>%1 contained an unexpected object.</source>
        <translation>%1 continha um objeto inesperado.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect schema.</source>
        <translation>%1 contém um esquema incorreto.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contém um caminho inválido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Não foi possível abrir %1 porque há arquivos abertos demais.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <source>An invalid file handle was associated with %1.</source>
        <translation>Um identificador de arquivo inválido estava associado a %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed because it is the current directory.</source>
        <translation>Não foi possível remover %1 porque é a pasta atual.</translation>
    </message>
    <message>
        <source>%1 could not be created because the directory is full.</source>
        <translation>Não foi possível criar %1 porque a pasta está cheia.</translation>
    </message>
    <message>
        <source>Seek failed on %1</source>
        <translation>Falha ao posicionar em %1</translation>
    </message>
    <message>
        <source>A hardware I/O error was reported while accessing %1.</source>
        <translation>Um erro de E/S de hardware foi relatado ao acessar %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de compartilhamento ao acessar %1.</translation>
    </message>
    <message>
        <source>A locking violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de bloqueio ao acessar %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco cheio ao acessar %1.</translation>
    </message>
    <message>
        <source>an unnamed file</source>
        <translation>um arquivo sem nome</translation>
    </message>
</context>
<context>
    <name>pelmora::CAboutDlg</name>
    <message>
        <source>About Pelmora</source>
        <translation>Sobre o Pelmora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>See if you can get into the tables hall of fame, by solving the problems presented as accurately as possible.  Incorrect answers are penalized fifteen seconds.</source>
        <translation>Veja se você consegue entrar no quadro de honra das tabuadas resolvendo os problemas com o máximo de precisão.  Cada resposta errada custa quinze segundos.</translation>
    </message>
    <message>
        <source>You can also look back, and analyze how you did, by opening the log files created by the program in its results directory.  </source>
        <translation>Você também pode rever e analisar como se saiu abrindo os registros que o programa cria na sua pasta de resultados.  </translation>
    </message>
    <message>
        <source>Separate top ten lists are kept for each type of table (multiplication, division, etc) and for the sections of the table selected.</source>
        <translation>Há uma lista dos dez melhores para cada tipo de tabuada (multiplicação, divisão etc.) e para cada seleção de tabuadas.</translation>
    </message>
    <message>
        <source>The program records all of the response times, and for correct answers performs statistical analysis to point out where you are slow.</source>
        <translation>O programa registra todos os tempos de resposta e, para as respostas certas, faz uma análise estatística que mostra onde você é lento.</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 versão %2</translation>
    </message>
    <message>
        <source>%1
%2
All rights reserved</source>
        <translation>%1
%2
Todos os direitos reservados</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillApp</name>
    <message>
        <source>Numerals=%1 in %2 is none of %3: the digits 0 to 9 are shown.</source>
        <translation>Numerals=%1 em %2 não é nenhum de %3: são mostrados os algarismos de 0 a 9.</translation>
    </message>
    <message>
        <source>FluentSeconds=%1 in %2 is not a number from %3 to %4: %5 seconds are used.</source>
        <translation>FluentSeconds=%1 em %2 não é um número de %3 a %4: são usados %5 segundos.</translation>
    </message>
</context>
<context>
    <name>pelmora::CDrillDlg</name>
    <message>
        <source>1s table</source>
        <translation>Tabuada do 1</translation>
    </message>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tabuada do %1</translation>
    </message>
    <message>
        <source>Pelmora</source>
        <translation>Pelmora</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Selecionar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Program Information...</source>
        <translation>Informações do programa...</translation>
    </message>
    <message>
        <source>Hall of Fame...</source>
        <translation>Quadro de honra...</translation>
    </message>
    <message>
        <source>Saved Results...</source>
        <translation>Resultados salvos...</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progresso...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>&amp;Operação</translation>
    </message>
    <message>
        <source>&amp;All Tables</source>
        <translation>&amp;Todas as tabuadas</translation>
    </message>
    <message>
        <source>&amp;No Tables</source>
        <translation>&amp;Nenhuma tabuada</translation>
    </message>
    <message>
        <source>&amp;Only One Table</source>
        <translation>&amp;Só uma tabuada</translation>
    </message>
    <message>
        <source>&amp;Last Drill&apos;s Results...</source>
        <translation>Resultados do ú&amp;ltimo exercício...</translation>
    </message>
    <message>
        <source>Show the &amp;Right Answer After a Mistake</source>
        <translation>Mostrar a resposta &amp;certa após um erro</translation>
    </message>
    <message>
        <source>&amp;Card Layout</source>
        <translation>Layout de &amp;cartões</translation>
    </message>
    <message>
        <source>The right answer is:</source>
        <translation>A resposta certa é:</translation>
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
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 mais %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido por %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 é igual a %2</translation>
    </message>
    <message>
        <source>Reading the results logs of %1...</source>
        <translation>Lendo os registros de resultados de %1...</translation>
    </message>
    <message>
        <source>Type your name first, and then choose Practice.</source>
        <translation>Digite primeiro seu nome e depois escolha Praticar.</translation>
    </message>
    <message>
        <source>%1
Practice starts with the facts of the tables chosen.</source>
        <translation>%1
A prática começa com as contas das tabuadas escolhidas.</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
    </message>
    <message>
        <source>Round %1 done: %2.
Press Enter for the next round.</source>
        <translation>Rodada %1 concluída: %2.
Pressione ENTER para a próxima rodada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n facts now within %2 seconds</source>
        <translation>
            <numerusform>%1 de %n conta agora em até %2 segundos</numerusform>
            <numerusform>%1 de %n contas agora em até %2 segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::CHallOfFameDlg</name>
    <message>
        <source>Top Ten Best times</source>
        <translation>Os dez melhores tempos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  (not saved)</source>
        <translation>  (não salvo)</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconds</source>
        <translation>%1. %2, %3 segundos</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, não salvo</translation>
    </message>
</context>
<context>
    <name>pelmora::CResultsFileDlg</name>
    <message>
        <source>Click on files to display results</source>
        <translation>Clique em um arquivo para ver os resultados</translation>
    </message>
    <message>
        <source>These were &amp;wrong...</source>
        <translation>&amp;Erradas...</translation>
    </message>
    <message>
        <source>These were &amp;slow...</source>
        <translation>&amp;Lentas...</translation>
    </message>
    <message>
        <source>Average Speed (seconds) per Problem:</source>
        <translation>Tempo médio (segundos) por problema:</translation>
    </message>
    <message>
        <source>Standard Deviation (seconds)</source>
        <translation>Desvio padrão (segundos)</translation>
    </message>
    <message>
        <source>%1, wrong: answered %2</source>
        <translation>%1, errado: respondeu %2</translation>
    </message>
    <message>
        <source>%1, slow: %2 standard deviations slower than the mean</source>
        <translation>%1, lento: %2 desvios-padrão mais lento que a média</translation>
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
        <translation>Ordenar &amp;por:</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Sorts from the largest figure down</source>
        <translation>Ordena do maior valor para o menor</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source>Mark pupils not seen for</source>
        <translation>Marcar alunos não vistos há</translation>
    </message>
    <message>
        <source>Pupils whose last drill of the operation is at least this many days old are marked</source>
        <translation>São marcados os alunos cujo último exercício da operação tem pelo menos este número de dias</translation>
    </message>
    <message>
        <source>&amp;Mark pupils not seen for:</source>
        <translation>&amp;Marcar alunos não vistos há:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>One row per pupil; Enter opens the pupil&apos;s fact map. Each table&apos;s cell is the median seconds of its right answers, with the wrong answers counted.</source>
        <translation>Uma linha por aluno; Enter abre o mapa de fatos do aluno. Cada célula de uma tabuada é a mediana dos segundos das respostas certas, com as respostas erradas contadas.</translation>
    </message>
    <message>
        <source>Table %1: median seconds of its right answers; ✗ wrong answers</source>
        <translation>Tabuada do %1: mediana dos segundos das respostas certas; ✗ respostas erradas</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Drills</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Last drill</source>
        <translation>Último exercício</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>%1 (not seen)</source>
        <translation>%1 (não visto)</translation>
    </message>
    <message>
        <source>%1, not seen for %2 days</source>
        <translation>%1, não visto há %2 dias</translation>
    </message>
    <message>
        <source>Not seen for %1 days</source>
        <translation>Não visto há %1 dias</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>mais rápido</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>mais lento</translation>
    </message>
    <message>
        <source>%1, table %2: not asked</source>
        <translation>%1, tabuada do %2: não perguntada</translation>
    </message>
    <message>
        <source>%1, table %2: median %3 seconds, %4 of %5 answers wrong</source>
        <translation>%1, tabuada do %2: mediana %3 segundos, %4 de %5 respostas erradas</translation>
    </message>
    <message>
        <source>last drill %1, later than today</source>
        <translation>último exercício em %1, depois de hoje</translation>
    </message>
    <message>
        <source>last drill %1, %2 days ago</source>
        <translation>último exercício em %1, há %2 dias</translation>
    </message>
    <message>
        <source>%1 seconds per problem in the last drill</source>
        <translation>%1 segundos por problema no último exercício</translation>
    </message>
    <message>
        <source>no earlier drills</source>
        <translation>nenhum exercício anterior</translation>
    </message>
    <message>
        <source>%1 than the earlier drills, %2 seconds</source>
        <translation>%1 em relação aos exercícios anteriores, %2 segundos</translation>
    </message>
    <message>
        <source>%1 of %2 answers wrong</source>
        <translation>%1 de %2 respostas erradas</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Contas cujas três últimas respostas certas levaram cada uma até %1 segundos, sem nenhuma errada entre as últimas respostas</translation>
    </message>
    <message>
        <source>%1, %2 of 10 facts fluent</source>
        <translation>%1, %2 de 10 contas dominadas</translation>
    </message>
    <message>
        <source>only practice, no drill</source>
        <translation>só prática, nenhum exercício</translation>
    </message>
    <message>
        <source>no drill</source>
        <translation>nenhum exercício</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent</source>
        <translation>%1 de %2 contas dominadas</translation>
    </message>
    <message>
        <source>Fluent</source>
        <translation>Dominadas</translation>
    </message>
    <message>
        <source>✓ fluent facts</source>
        <translation>✓ contas dominadas</translation>
    </message>
</context>
<context>
    <name>pelmora::DrillChart</name>
    <message>
        <source>wrong answers (right)</source>
        <translation>respostas erradas (direita)</translation>
    </message>
    <message>
        <source>No drills to show.</source>
        <translation>Nenhum exercício para mostrar.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>mean seconds per problem (left)</source>
        <translation>média de segundos por problema (esquerda)</translation>
    </message>
</context>
<context>
    <name>pelmora::FactLegend</name>
    <message>
        <source>slower;</source>
        <translation>mais lento;</translation>
    </message>
    <message>
        <source>the middle is the pupil&apos;s median, %1 s</source>
        <translation>o meio é a mediana do aluno, %1 s</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>mais lento</translation>
    </message>
    <message>
        <source>n: answered wrongly n times</source>
        <translation>n: respondida errado n vezes</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>cada vez mais rápido</translation>
    </message>
    <message>
        <source>getting slower (last three answers)</source>
        <translation>cada vez mais lento (últimas três respostas)</translation>
    </message>
    <message>
        <source>not asked yet; each cell: median seconds of the right answers</source>
        <translation>ainda não perguntado; cada célula: mediana em segundos das respostas certas</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>mais rápido</translation>
    </message>
    <message>
        <source>fluent: the last three right answers within %1 s, none wrong lately</source>
        <translation>dominada: as três últimas respostas certas em até %1 s, nenhuma errada recentemente</translation>
    </message>
</context>
<context>
    <name>pelmora::FactMapView</name>
    <message>
        <source>Facts</source>
        <translation>Fatos</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: slower</source>
        <translation>últimas três %1 contra %2 antes: mais lento</translation>
    </message>
    <message>
        <source>not asked yet</source>
        <translation>ainda não perguntado</translation>
    </message>
    <message>
        <source>asked 1 time, %1 wrong</source>
        <translation>perguntado 1 vez, erros: %1</translation>
    </message>
    <message numerus="yes">
        <source>asked %n times, %1 wrong</source>
        <translation>
            <numerusform>perguntado %n vez, erros: %1</numerusform>
            <numerusform>perguntado %n vezes, erros: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>median %1, best %2</source>
        <translation>mediana %1, melhor %2</translation>
    </message>
    <message>
        <source>last three %1 against %2 before: faster</source>
        <translation>últimas três %1 contra %2 antes: mais rápido</translation>
    </message>
    <message>
        <source>last three %1 against %2 before</source>
        <translation>últimas três %1 contra %2 antes</translation>
    </message>
    <message>
        <source>%1  %2  wrong</source>
        <translation>%1  %2  errado</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, not asked yet</source>
        <translation>%1, ainda não perguntado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>nenhuma resposta certa</translation>
    </message>
    <message>
        <source>median %1 seconds</source>
        <translation>mediana %1 segundos</translation>
    </message>
    <message>
        <source>wrong once</source>
        <translation>errado uma vez</translation>
    </message>
    <message>
        <source>wrong twice</source>
        <translation>errado duas vezes</translation>
    </message>
    <message>
        <source>wrong %1 times</source>
        <translation>errado %1 vezes</translation>
    </message>
    <message>
        <source>getting faster</source>
        <translation>cada vez mais rápido</translation>
    </message>
    <message>
        <source>getting slower</source>
        <translation>cada vez mais lento</translation>
    </message>
    <message>
        <source>%1  %2  wrong  (practice)</source>
        <translation>%1  %2  errado  (prática)</translation>
    </message>
    <message>
        <source>%1  %2  (practice)</source>
        <translation>%1  %2  (prática)</translation>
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
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Aluno:</translation>
    </message>
    <message>
        <source>&amp;Operation:</source>
        <translation>&amp;Operação:</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salvar imagem...</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files could not be read, among them %1: %2</source>
        <translation>
            <numerusform>%n arquivo não pôde ser lido: %1: %2</numerusform>
            <numerusform>%n arquivos não puderam ser lidos, entre eles %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No results logs in %1 yet.</source>
        <translation>Ainda não há registros de resultados em %1.</translation>
    </message>
    <message>
        <source>%1: no drills yet</source>
        <translation>%1: ainda não há exercícios</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>: %1, %2 to %3</source>
        <translation>: %1, de %2 a %3</translation>
    </message>
    <message>
        <source>: no drills</source>
        <translation>: nenhum exercício</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Não foi possível salvar a imagem como %1.</translation>
    </message>
    <message>
        <source>1 drill</source>
        <translation>1 exercício</translation>
    </message>
    <message numerus="yes">
        <source>%n drills</source>
        <translation>
            <numerusform>%n exercício</numerusform>
            <numerusform>%n exercícios</numerusform>
        </translation>
    </message>
    <message>
        <source>One pupil</source>
        <translation>Um aluno</translation>
    </message>
    <message>
        <source>The class</source>
        <translation>A turma</translation>
    </message>
    <message>
        <source>One pupil&apos;s fact map and drills, or a row for every pupil of the class</source>
        <translation>O mapa de fatos e os exercícios de um aluno, ou uma linha para cada aluno da turma</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Visão:</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Prints the pupil shown, or the class</source>
        <translation>Imprime o aluno mostrado, ou a turma</translation>
    </message>
    <message>
        <source>Save PD&amp;F...</source>
        <translation>Salvar como PD&amp;F...</translation>
    </message>
    <message>
        <source>Saves the pupil shown, or the class, as a PDF file to print</source>
        <translation>Salva o aluno mostrado, ou a turma, como arquivo PDF para imprimir</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Não foi possível imprimir o relatório.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>class %1 progress.pdf</source>
        <translation>turma %1 progresso.pdf</translation>
    </message>
    <message>
        <source>%1 %2 progress.pdf</source>
        <translation>%1 %2 progresso.pdf</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Não foi possível salvar o relatório como %1.</translation>
    </message>
    <message>
        <source>Reading the results logs</source>
        <translation>Lendo os registros de resultados</translation>
    </message>
    <message>
        <source>Looking for results logs...</source>
        <translation>Procurando registros de resultados...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n logs read</source>
        <translation>
            <numerusform>%1 de %n registro lido</numerusform>
            <numerusform>%1 de %n registros lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>The results folder could not be read: not enough memory.</source>
        <translation>Não foi possível ler a pasta de resultados: memória insuficiente.</translation>
    </message>
    <message>
        <source>The results folder could not be read: %1</source>
        <translation>Não foi possível ler a pasta de resultados: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <source>Facts whose last three right answers were each within %1 seconds, none of the latest answers wrong</source>
        <translation>Contas cujas três últimas respostas certas levaram cada uma até %1 segundos, sem nenhuma errada entre as últimas respostas</translation>
    </message>
    <message>
        <source>fluent: %1 of %2</source>
        <translation>dominadas: %1 de %2</translation>
    </message>
</context>
</TS>
