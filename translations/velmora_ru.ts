<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation>О программе </translation>
    </message>
    <message>
        <source>Application is testing and enhancing manual abilities indispensable for better piano playing .</source>
        <translation>Программа проверяет и развивает навыки рук, без которых невозможна хорошая игра на фортепиано.</translation>
    </message>
    <message>
        <source>Velmora is made by the Velmora team for pianists who want both hands to be equally free. Practise a little every day.</source>
        <translation>Velmora создана командой Velmora для пианистов, которые хотят, чтобы обе руки были одинаково свободны. Занимайтесь понемногу каждый день.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Сведения о системе...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>The program&apos;s picture: a hand</source>
        <translation>Картинка программы: рука</translation>
    </message>
    <message>
        <source>The program&apos;s name</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Версия этой программы</translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation>Для чего эта программа</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Закрывает это окно</translation>
    </message>
    <message>
        <source>Starts the system&apos;s own information program</source>
        <translation>Запускает системную программу сведений</translation>
    </message>
</context>
<context>
    <name>AccessibleText</name>
    <message>
        <source>Keeps what is chosen and closes the dialog</source>
        <translation>Сохраняет выбор и закрывает окно</translation>
    </message>
    <message>
        <source>Closes the dialog; what was chosen before stays</source>
        <translation>Закрывает окно; прежний выбор остаётся</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 you chose holds until Velmora is closed, but it could not be remembered for the next start: the file
&quot;%2&quot;
cannot be written. Check that it and its folder are yours and not read-only.</source>
        <translation>Ваш выбор (%1) действует до закрытия Velmora, но не может быть сохранён до следующего запуска: файл
«%2»
нельзя записать. Проверьте, что он и его папка принадлежат вам и не доступны только для чтения.</translation>
    </message>
</context>
<context>
    <name>ChoosePracticeDialog</name>
    <message>
        <source>Choose your exercise</source>
        <translation>Выберите упражнение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The Hanon exercises, each with its fingers: left hand, then right hand</source>
        <translation>Упражнения Hanon, каждое со своими пальцами: левая рука, затем правая</translation>
    </message>
</context>
<context>
    <name>ConfidenceBars</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time of its right answers (the newest count most; not the median of the table), shown in ms, against its target: the rest of its hand&apos;s, 10% slower. A bar reaching the dashed line is at its target; the framed finger (◀) is in focus; — not judged yet (fewer than ten answers, or no other finger of the hand judged).</source>
        <translation>Сглаженное время верных ответов каждого пальца (новейшие весят больше всего; не медиана из таблицы), в мс, против его цели: времени остальных пальцев руки, на 10% медленнее. Полоса, дошедшая до пунктирной линии, — у цели; палец в рамке (◀) — в фокусе; — ещё не оценён (меньше десяти ответов или ни один другой палец руки не оценён).</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Choose number of tasks</source>
        <translation>Число заданий</translation>
    </message>
    <message>
        <source>Choose number of tasks for each hand from list :</source>
        <translation>Выберите из списка число заданий для каждой руки :</translation>
    </message>
    <message>
        <source>Choose number of sequences</source>
        <translation>Число последовательностей</translation>
    </message>
    <message>
        <source>Choose number of sequences :</source>
        <translation>Выберите число последовательностей :</translation>
    </message>
    <message>
        <source>Choose number of memory tasks</source>
        <translation>Число заданий на память</translation>
    </message>
    <message>
        <source>Choose number of memory tasks :</source>
        <translation>Выберите число заданий на память :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please choose a number from %1 to %2.</source>
        <translation>Выберите число от %1 до %2.</translation>
    </message>
    <message>
        <source>Type a number or choose one from the list</source>
        <translation>Введите число или выберите его из списка</translation>
    </message>
</context>
<context>
    <name>Evenness</name>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>большой палец</translation>
    </message>
    <message>
        <source>index finger</source>
        <translation>указательный палец</translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation>средний палец</translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation>безымянный палец</translation>
    </message>
    <message>
        <source>little finger</source>
        <translation>мизинец</translation>
    </message>
    <message>
        <source>%1 of %2 notes right, %3 wrong, %4 missing</source>
        <translation>верных нот %1 из %2, неверных %3, пропущено %4</translation>
    </message>
    <message>
        <source>too few notes to judge (at least %1 needed).</source>
        <translation>слишком мало нот для оценки (нужно не меньше %1).</translation>
    </message>
    <message>
        <source>  Timing spread %1 (%2% of a note), %3 (audible from %4); tempo %5 notes/s, set %6.</source>
        <translation>  Разброс по времени %1 (%2% длительности ноты), %3 (слышно от %4); темп %5 нот/с, задан %6.</translation>
    </message>
    <message>
        <source>even enough to sound even</source>
        <translation>на слух ровно</translation>
    </message>
    <message>
        <source>audibly uneven</source>
        <translation>слышно неровно</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>вовремя</translation>
    </message>
    <message>
        <source>audibly late</source>
        <translation>слышно запаздывает</translation>
    </message>
    <message>
        <source>audibly early</source>
        <translation>слышно спешит</translation>
    </message>
    <message>
        <source>  %1 %2 %3, spread %4</source>
        <translation>  %1: %2, %3, разброс %4</translation>
    </message>
    <message>
        <source>as loud as the rest</source>
        <translation>так же громко, как остальные</translation>
    </message>
    <message>
        <source>audibly louder</source>
        <translation>слышно громче</translation>
    </message>
    <message>
        <source>audibly softer</source>
        <translation>слышно тише</translation>
    </message>
    <message>
        <source>; velocity %1 (%2 units, %3; audible from %4), spread %5</source>
        <translation>; сила удара %1 (%2 ед., %3; слышно от %4), разброс %5</translation>
    </message>
    <message>
        <source>together</source>
        <translation>вместе</translation>
    </message>
    <message>
        <source>right hand audibly behind</source>
        <translation>правая рука слышно запаздывает</translation>
    </message>
    <message>
        <source>right hand audibly ahead</source>
        <translation>правая рука слышно спешит</translation>
    </message>
    <message>
        <source>Hands: right minus left %1, %2 (audible from %3), spread %4.</source>
        <translation>Руки: правая минус левая %1, %2 (слышно от %3), разброс %4.</translation>
    </message>
    <message>
        <source>Hands: too few notes played together to judge.</source>
        <translation>Руки: слишком мало нот, сыгранных вместе, для оценки.</translation>
    </message>
</context>
<context>
    <name>EvennessView</name>
    <message>
        <source>Count-in</source>
        <translation>Отсчёт</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играйте</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>Each note against its hand&apos;s line (ms; later is up)</source>
        <translation>Каждая нота относительно линии своей руки (мс; позже — выше)</translation>
    </message>
    <message>
        <source>Right ■</source>
        <translation>Правая ■</translation>
    </message>
    <message>
        <source>Left ●</source>
        <translation>Левая ●</translation>
    </message>
</context>
<context>
    <name>EvennessWindow</name>
    <message>
        <source>Evenness at tempo</source>
        <translation>Ровность в темпе</translation>
    </message>
    <message>
        <source>The piano went away: the run ended with the notes played before.</source>
        <translation>Фортепиано отключилось: подход закончен на нотах, сыгранных до этого.</translation>
    </message>
    <message>
        <source>%1 notes a second</source>
        <translation>Нот в секунду: %1</translation>
    </message>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>&amp;Случайные упражнения</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>&amp;Последовательные упражнения</translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation>&amp;Упражнение на память</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>P&amp;attern</source>
        <translation>Р&amp;исунок</translation>
    </message>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Темп</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>Ру&amp;ки</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Левая</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Правая</translation>
    </message>
    <message>
        <source>&amp;Both together</source>
        <translation>&amp;Обе вместе</translation>
    </message>
    <message>
        <source>&amp;Notes per hand</source>
        <translation>&amp;Нот на руку</translation>
    </message>
    <message>
        <source>&amp;Click</source>
        <translation>Метр&amp;оном</translation>
    </message>
    <message>
        <source>This pattern is not in the exercise database.</source>
        <translation>Этого рисунка нет в базе упражнений.</translation>
    </message>
    <message>
        <source>The run&apos;s time was up: these are the notes played.</source>
        <translation>Время подхода вышло: вот сыгранные ноты.</translation>
    </message>
    <message>
        <source>Velmora could not write to the results log
&quot;%1&quot;:
%2</source>
        <translation>Velmora не удалось записать в журнал результатов
«%1»:
%2</translation>
    </message>
    <message>
        <source>The exercise of this window</source>
        <translation>Упражнение этого окна</translation>
    </message>
    <message>
        <source>Pattern and results</source>
        <translation>Рисунок и результаты</translation>
    </message>
    <message>
        <source>While playing: each hand&apos;s pattern with the finger to play next and the beat; after the run: each note&apos;s deviation from the hand&apos;s even line, by finger</source>
        <translation>Во время игры: рисунок каждой руки со следующим пальцем и долей; после подхода: отклонение каждой ноты от ровной линии руки, по пальцам</translation>
    </message>
    <message>
        <source>The pattern</source>
        <translation>рисунок</translation>
    </message>
    <message>
        <source>The tempo</source>
        <translation>темп</translation>
    </message>
    <message>
        <source>The number of notes</source>
        <translation>число нот</translation>
    </message>
    <message>
        <source>The choice of hands</source>
        <translation>выбор рук</translation>
    </message>
    <message>
        <source>The click setting</source>
        <translation>метроном</translation>
    </message>
</context>
<context>
    <name>ExerciseCore</name>
    <message>
        <source>End of exercise</source>
        <translation>Конец упражнения</translation>
    </message>
    <message>
        <source>Velmora could not write this result to the results log
&quot;%1&quot;:
%2

The exercise goes on, but this result is not saved.</source>
        <translation>Velmora не удалось записать этот результат в журнал результатов
«%1»:
%2

Упражнение продолжается, но этот результат не сохранён.</translation>
    </message>
</context>
<context>
    <name>ExerciseLabels</name>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Heading of the left hand&apos;s finger</source>
        <translation>Заголовок пальца левой руки</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>Heading of the right hand&apos;s finger</source>
        <translation>Заголовок пальца правой руки</translation>
    </message>
    <message>
        <source>Left hand finger</source>
        <translation>Палец левой руки</translation>
    </message>
    <message>
        <source>The finger the left hand plays now: %1</source>
        <translation>Палец, которым левая рука играет сейчас: %1</translation>
    </message>
    <message>
        <source>Right hand finger</source>
        <translation>Палец правой руки</translation>
    </message>
    <message>
        <source>The finger the right hand plays now: %1</source>
        <translation>Палец, которым правая рука играет сейчас: %1</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Всего очков</translation>
    </message>
    <message>
        <source>Heading of both hands&apos; points</source>
        <translation>Заголовок очков обеих рук</translation>
    </message>
    <message>
        <source>Points of both hands in this run: %1</source>
        <translation>Очки обеих рук в этом подходе: %1</translation>
    </message>
    <message>
        <source>Left hand score</source>
        <translation>Очки левой руки</translation>
    </message>
    <message>
        <source>Heading of the left hand&apos;s points</source>
        <translation>Заголовок очков левой руки</translation>
    </message>
    <message>
        <source>Points of the left hand in this run: %1</source>
        <translation>Очки левой руки в этом подходе: %1</translation>
    </message>
    <message>
        <source>Left hand points on offer</source>
        <translation>Очки, доступные левой руке</translation>
    </message>
    <message>
        <source>Points the left hand&apos;s answer earns if given now: %1</source>
        <translation>Очки, которые ответ левой руки принесёт сейчас: %1</translation>
    </message>
    <message>
        <source>Right hand score</source>
        <translation>Очки правой руки</translation>
    </message>
    <message>
        <source>Heading of the right hand&apos;s points</source>
        <translation>Заголовок очков правой руки</translation>
    </message>
    <message>
        <source>Points of the right hand in this run: %1</source>
        <translation>Очки правой руки в этом подходе: %1</translation>
    </message>
    <message>
        <source>Right hand points on offer</source>
        <translation>Очки, доступные правой руке</translation>
    </message>
    <message>
        <source>Points the right hand&apos;s answer earns if given now: %1</source>
        <translation>Очки, которые ответ правой руки принесёт сейчас: %1</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>The exercise of this window: %1</source>
        <translation>Упражнение этого окна: %1</translation>
    </message>
    <message>
        <source>Hanon exercise</source>
        <translation>Упражнение Hanon</translation>
    </message>
    <message>
        <source>The Hanon exercise played, left hand then right hand: %1</source>
        <translation>Играемое упражнение Hanon, левая рука, затем правая: %1</translation>
    </message>
    <message>
        <source>Left hand task</source>
        <translation>Задание левой руки</translation>
    </message>
    <message>
        <source>What the left hand does now: %1</source>
        <translation>Что левая рука делает сейчас: %1</translation>
    </message>
    <message>
        <source>Right hand task</source>
        <translation>Задание правой руки</translation>
    </message>
    <message>
        <source>What the right hand does now: %1</source>
        <translation>Что правая рука делает сейчас: %1</translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Random test</source>
        <translation>Случайный тест</translation>
    </message>
    <message>
        <source>Sequential exercises</source>
        <translation>Последовательные упражнения</translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation>Тест на память</translation>
    </message>
    <message>
        <source>Evenness at tempo</source>
        <translation>Ровность в темпе</translation>
    </message>
    <message>
        <source>&amp;Evenness at tempo</source>
        <translation>&amp;Ровность в темпе</translation>
    </message>
    <message>
        <source>Still fingers</source>
        <translation>Неподвижные пальцы</translation>
    </message>
    <message>
        <source>S&amp;till fingers</source>
        <translation>Непо&amp;движные пальцы</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>No results have been logged yet. The results log
&quot;%1&quot;
is written when an exercise ends.</source>
        <translation>Результатов пока нет. Журнал результатов
«%1»
записывается, когда упражнение заканчивается.</translation>
    </message>
    <message>
        <source>Velmora could not start a text editor to show the results log
&quot;%1&quot;.</source>
        <translation>Velmora не удалось запустить текстовый редактор, чтобы показать журнал результатов
«%1».</translation>
    </message>
    <message>
        <source>Played while away</source>
        <translation>Сыграно, пока окно было скрыто</translation>
    </message>
    <message>
        <source>How many notes from the piano were played into this exercise while its window was minimised or hidden</source>
        <translation>Сколько нот с пианино было сыграно в этом упражнении, пока его окно было свёрнуто или скрыто</translation>
    </message>
    <message numerus="yes">
        <source>%n piano note was played while this window was out of sight.</source>
        <translation>
            <numerusform>%n нота на пианино была сыграна, пока это окно было скрыто.</numerusform>
            <numerusform>%n ноты на пианино были сыграны, пока это окно было скрыто.</numerusform>
            <numerusform>%n нот на пианино было сыграно, пока это окно было скрыто.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n piano notes were played while this window was out of sight.</source>
        <translation>
            <numerusform>%n нота на пианино была сыграна, пока это окно было скрыто.</numerusform>
            <numerusform>%n ноты на пианино были сыграны, пока это окно было скрыто.</numerusform>
            <numerusform>%n нот на пианино было сыграно, пока это окно было скрыто.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept without a name</source>
        <translation>Сохраняется без имени</translation>
    </message>
    <message>
        <source>Kept for %1</source>
        <translation>Сохраняется для %1</translation>
    </message>
    <message>
        <source>Whose practice the history keeps</source>
        <translation>Чьи занятия хранит история</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to a name…</source>
        <translation>&amp;Добавить занятия без имени к имени…</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to %1…</source>
        <translation>&amp;Добавить занятия без имени к %1…</translation>
    </message>
    <message>
        <source>No program on this desktop could open the results log. It is the file
&quot;%1&quot;
Open it with a text editor.</source>
        <translation>Ни одна программа этого рабочего стола не смогла открыть журнал результатов. Это файл
«%1»
Откройте его в текстовом редакторе.</translation>
    </message>
    <message>
        <source>Your results are in two files. This session&apos;s go to
&quot;%1&quot;
and earlier ones are also in
&quot;%2&quot;.</source>
        <translation>Ваши результаты лежат в двух файлах. Результаты этого сеанса записываются в
«%1»,
а более ранние есть также в
«%2».</translation>
    </message>
</context>
<context>
    <name>ExerciseWindows</name>
    <message>
        <source>Velmora could not remember the name in
&quot;%1&quot;.

This session&apos;s practice is kept under it; at the next start the history&apos;s name is the one remembered before.</source>
        <translation>Velmora не удалось запомнить имя в
&quot;%1&quot;.

Занятия этого сеанса сохраняются под ним; при следующем запуске имя истории будет прежним запомненным.</translation>
    </message>
    <message>
        <source>Add unnamed practice</source>
        <translation>Добавить занятия без имени</translation>
    </message>
    <message>
        <source>The history keeps no practice without a name.</source>
        <translation>В истории нет занятий без имени.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) kept without a name will count as %1&apos;s practice, in the statistics and in the practice that follows the weak fingers.

This cannot be undone. Add them to %1?</source>
        <translation>
            <numerusform>%n подход, сохранённый без имени, будет засчитан как занятия %1 — в статистике и в практике, следующей за слабыми пальцами.

Отменить это нельзя. Добавить к %1?</numerusform>
            <numerusform>%n подхода, сохранённых без имени, будут засчитаны как занятия %1 — в статистике и в практике, следующей за слабыми пальцами.

Отменить это нельзя. Добавить к %1?</numerusform>
            <numerusform>%n подходов, сохранённых без имени, будут засчитаны как занятия %1 — в статистике и в практике, следующей за слабыми пальцами.

Отменить это нельзя. Добавить к %1?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FingerCombinationDialog</name>
    <message>
        <source>1,2,3,4,5</source>
        <translation>1,2,3,4,5</translation>
    </message>
    <message>
        <source>1,2,3,4</source>
        <translation>1,2,3,4</translation>
    </message>
    <message>
        <source>2,3,4,5</source>
        <translation>2,3,4,5</translation>
    </message>
    <message>
        <source>1,2,3</source>
        <translation>1,2,3</translation>
    </message>
    <message>
        <source>2,3,4</source>
        <translation>2,3,4</translation>
    </message>
    <message>
        <source>3,4,5</source>
        <translation>3,4,5</translation>
    </message>
    <message>
        <source>1,2</source>
        <translation>1,2</translation>
    </message>
    <message>
        <source>2,3</source>
        <translation>2,3</translation>
    </message>
    <message>
        <source>3,4</source>
        <translation>3,4</translation>
    </message>
    <message>
        <source>4,5</source>
        <translation>4,5</translation>
    </message>
    <message>
        <source>Left hand finger combinations</source>
        <translation>Комбинации пальцев левой руки</translation>
    </message>
    <message>
        <source>Right hand finger combinations</source>
        <translation>Комбинации пальцев правой руки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HandsPicture</name>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>Left hand: %1</source>
        <translation>Левая рука: %1</translation>
    </message>
    <message>
        <source>Right hand: %1</source>
        <translation>Правая рука: %1</translation>
    </message>
</context>
<context>
    <name>HeldFingersDialog</name>
    <message>
        <source>Held fingers</source>
        <translation>Удерживаемые пальцы</translation>
    </message>
    <message>
        <source>&amp;Neighbours of the striking finger (3 and 5 hold while 4 strikes)</source>
        <translation>&amp;Соседи ударяющего пальца (3 и 5 держат, пока ударяет 4)</translation>
    </message>
    <message>
        <source>&amp;All the others</source>
        <translation>&amp;Все остальные</translation>
    </message>
    <message>
        <source>&amp;These fingers hold; the others strike in turn:</source>
        <translation>&amp;Эти пальцы держат, остальные ударяют по очереди:</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>левой руки</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>правой руки</translation>
    </message>
    <message>
        <source>Choose at least one finger of the %1 to hold.</source>
        <translation>Выберите хотя бы один палец %1, который будет держать.</translation>
    </message>
    <message>
        <source>Leave at least one finger of the %1 free to strike.</source>
        <translation>Оставьте хотя бы один палец %1 свободным для удара.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Velmora Help</source>
        <translation>Справка Velmora</translation>
    </message>
    <message>
        <source>The help&apos;s text; its links lead to its topics</source>
        <translation>Текст справки; его ссылки ведут к её разделам</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Velmora could not write this run to the history of answers</source>
        <translation>Velmora не удалось записать этот подход в историю ответов</translation>
    </message>
    <message>
        <source>The exercise goes on, but its answers are not kept.</source>
        <translation>Упражнение продолжается, но его ответы не сохраняются.</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started with this run&apos;s answers.</source>
        <translation>История ответов
«%1»
была удалена или заменена, пока Velmora с ней работала. Начата новая история с ответами этого подхода.</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started.</source>
        <translation>История ответов
«%1»
была удалена или заменена, пока Velmora с ней работала. Начата новая история.</translation>
    </message>
    <message>
        <source>Velmora could not write an answer to the history of answers</source>
        <translation>Velmora не удалось записать ответ в историю ответов</translation>
    </message>
    <message>
        <source>The exercise goes on; this run is kept as unfinished.</source>
        <translation>Упражнение продолжается; этот подход сохраняется как незавершённый.</translation>
    </message>
    <message>
        <source>Velmora could not write the end of this run to the history of answers</source>
        <translation>Velmora не удалось записать конец этого подхода в историю ответов</translation>
    </message>
    <message>
        <source>The run is kept as unfinished.</source>
        <translation>Подход сохраняется как незавершённый.</translation>
    </message>
    <message>
        <source>Velmora could not keep this run in the history of answers in</source>
        <translation>Velmora не удалось сохранить этот подход в истории ответов</translation>
    </message>
    <message>
        <source>The run is shown but not kept.</source>
        <translation>Подход показан, но не сохранён.</translation>
    </message>
    <message>
        <source>This run&apos;s answers are kept in the new history.</source>
        <translation>Ответы этого подхода сохранены в новой истории.</translation>
    </message>
    <message>
        <source>Velmora could not add the practice without a name to %1 in the history of answers</source>
        <translation>Velmora не удалось добавить занятия без имени к %1 в истории ответов</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>it was written by a newer version of Velmora (history version %1; this version reads up to %2). It is left as it is.</source>
        <translation>он записан более новой версией Velmora (версия истории %1; эта версия читает до %2). Он оставлен как есть.</translation>
    </message>
    <message>
        <source>Velmora cannot keep the history of answers in
&quot;%1&quot;:
%2</source>
        <translation>Velmora не может хранить историю ответов в
«%1»:
%2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>это папка, а не файл.</translation>
    </message>
    <message>
        <source>it cannot be read (Permission denied).</source>
        <translation>его нельзя прочитать (доступ запрещён).</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
is damaged (%2). It will be set aside and a new history started at the next Start of an exercise.</source>
        <translation>История ответов
«%1»
повреждена (%2). При следующем запуске упражнения она будет отложена и начата новая история.</translation>
    </message>
    <message>
        <source>its folder cannot be created.</source>
        <translation>его папку нельзя создать.</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1).</source>
        <translation>в его папку нельзя записывать (%1).</translation>
    </message>
    <message>
        <source>it cannot be written (Permission denied).</source>
        <translation>в него нельзя записывать (доступ запрещён).</translation>
    </message>
    <message>
        <source>its companion file &quot;%1&quot; cannot be written (Permission denied).</source>
        <translation>его сопутствующий файл «%1» нельзя записать (доступ запрещён).</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was damaged (%2). It was set aside as
&quot;%3&quot;
and a new history was started.</source>
        <translation>История ответов
«%1»
была повреждена (%2). Она отложена как
«%3»,
и начата новая история.</translation>
    </message>
    <message>
        <source>it is damaged (%1) and could not be set aside.</source>
        <translation>он повреждён (%1), и его не удалось отложить.</translation>
    </message>
    <message>
        <source>it was emptied to 0 bytes while Velmora was writing to it</source>
        <translation>она была опустошена до 0 байт, пока Velmora в неё записывала</translation>
    </message>
    <message>
        <source>it was cut short while Velmora was writing to it</source>
        <translation>она была обрезана, пока Velmora в неё записывала</translation>
    </message>
    <message>
        <source>its beginning was overwritten while Velmora was writing to it</source>
        <translation>её начало было перезаписано, пока Velmora в неё записывала</translation>
    </message>
    <message>
        <source>its write-ahead log was overwritten while Velmora was writing to it</source>
        <translation>её журнал упреждающей записи (write-ahead log) был перезаписан, пока Velmora в неё записывала</translation>
    </message>
</context>
<context>
    <name>InfoWindows</name>
    <message>
        <source>Piano keys :</source>
        <translation>Клавиши фортепиано :</translation>
    </message>
    <message>
        <source>Piano keys, once &quot;%1&quot; is connected :</source>
        <translation>Клавиши фортепиано, когда «%1» подключено :</translation>
    </message>
</context>
<context>
    <name>KeyLayoutWindow</name>
    <message>
        <source>Key disposition</source>
        <translation>Расположение клавиш</translation>
    </message>
    <message>
        <source>Key disposition :</source>
        <translation>Расположение клавиш :</translation>
    </message>
    <message>
        <source>Left hand: thumb on the space bar, index finger on %1, middle finger on %2, ring finger on %3, little finger on %4. Right hand: thumb on Page Down, index finger on Num Lock, middle finger on the keypad&apos;s /, ring finger on its *, little finger on its -.</source>
        <translation>Левая рука: большой палец на пробеле, указательный на %1, средний на %2, безымянный на %3, мизинец на %4. Правая рука: большой палец на Page Down, указательный на Num Lock, средний на / цифрового блока, безымянный на его *, мизинец на его -.</translation>
    </message>
</context>
<context>
    <name>KeyboardPicture</name>
    <message>
        <source>L</source>
        <comment>left hand, on a piano key</comment>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <comment>right hand, on a piano key</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Клавиатура фортепиано</translation>
    </message>
    <message>
        <source>%1: %2 finger %3</source>
        <translation>%1: палец %3 %2</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>левой руки</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>правой руки</translation>
    </message>
    <message>
        <source>No key is placed yet</source>
        <translation>Ни одна клавиша ещё не назначена</translation>
    </message>
</context>
<context>
    <name>LevelDialog</name>
    <message>
        <source>Absolute beginner</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Начинающий</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Продвинутый</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Профи</translation>
    </message>
    <message>
        <source>Select level for the test</source>
        <translation>Выберите уровень теста</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1 (a tick every %2 ms)</source>
        <translation>%1 (такт каждые %2 мс)</translation>
    </message>
    <message>
        <source>Level %1 kept: the last run had no answers.</source>
        <translation>Уровень остаётся: %1; в прошлом подходе не было ответов.</translation>
    </message>
    <message>
        <source>Next run: %1, one level faster. The last run was %2 right and half the answers came within %3 ms, well before the first tick.</source>
        <translation>Следующий подход: %1, на уровень быстрее. В прошлом подходе верно %2, и половина ответов уложилась в %3 мс, задолго до первого такта.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right and quick, and there is no faster level.</source>
        <translation>Следующий подход: снова %1. В прошлом подходе верно %2 и быстро, а более быстрого уровня нет.</translation>
    </message>
    <message>
        <source>Next run: %1, one level slower. The last run was %2 right, under 80%.</source>
        <translation>Следующий подход: %1, на уровень медленнее. В прошлом подходе верно %2, меньше 80%.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right, under 80%, and there is no slower level.</source>
        <translation>Следующий подход: снова %1. В прошлом подходе верно %2, меньше 80%, а более медленного уровня нет.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right, but half the answers took longer than %3 ms (half a tick).</source>
        <translation>Следующий подход: снова %1. В прошлом подходе верно %2, но половина ответов заняла больше %3 мс (полтакта).</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right: between 80% and 95%, the right place to practise.</source>
        <translation>Следующий подход: снова %1. В прошлом подходе верно %2: от 80% до 95%, как раз то, что нужно для занятий.</translation>
    </message>
</context>
<context>
    <name>MemoryCore</name>
    <message>
        <source>MEMORIZE</source>
        <translation>ЗАПОМНИТЕ</translation>
    </message>
    <message>
        <source>REPEAT</source>
        <translation>ПОВТОРИТЕ</translation>
    </message>
</context>
<context>
    <name>MemoryWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>&amp;Случайные упражнения</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>&amp;Последовательные упражнения</translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation>&amp;Упражнение на память</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>&amp;Выбор упражнения</translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation>&amp;Число заданий</translation>
    </message>
    <message>
        <source>&amp;Number of memory tasks</source>
        <translation>Число заданий на па&amp;мять</translation>
    </message>
    <message>
        <source>Notes per task</source>
        <translation>Нот в задании</translation>
    </message>
</context>
<context>
    <name>MidiInputDialog</name>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-вход</translation>
    </message>
    <message>
        <source>&amp;Play the exercises on:</source>
        <translation>&amp;Играть упражнения на:</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не подключено)</translation>
    </message>
    <message>
        <source>The computer cannot hear a piano yet. Connect the piano to the computer with its USB cable, switch it on and open this dialog again. If it is still not listed, the computer&apos;s MIDI service needs to be started (see Help, &quot;Playing on a digital piano&quot;). Until then the computer keys answer as always.</source>
        <translation>Компьютер пока не слышит ни одного фортепиано. Подключите фортепиано к компьютеру USB-кабелем, включите его и откройте это окно снова. Если его всё ещё нет в списке, нужно запустить службу MIDI компьютера (см. справку, «Игра на цифровом фортепиано»). До тех пор, как всегда, отвечают клавиши компьютера.</translation>
    </message>
    <message>
        <source>Details: no MIDI system answered (neither the ALSA sequencer nor a JACK server is running).</source>
        <translation>Подробности: ни одна система MIDI не ответила (не запущены ни секвенсор ALSA, ни сервер JACK).</translation>
    </message>
    <message>
        <source>No MIDI source was found (looked in: %1). Connect the piano and switch it on, then open this dialog again.</source>
        <translation>Источник MIDI не найден (искали в: %1). Подключите фортепиано и включите его, затем откройте это окно снова.</translation>
    </message>
    <message>
        <source>None (computer keyboard only)</source>
        <translation>Нет (только клавиатура компьютера)</translation>
    </message>
    <message>
        <source>The MIDI sources the computer offers, and the computer keyboard alone</source>
        <translation>Источники MIDI, которые предлагает компьютер, и одна клавиатура компьютера</translation>
    </message>
    <message>
        <source>What the computer found</source>
        <translation>Что нашёл компьютер</translation>
    </message>
    <message>
        <source>For whoever helps: the MIDI systems asked</source>
        <translation>Для того, кто помогает: опрошенные системы MIDI</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Enter your name to personify result log</source>
        <translation>Введите своё имя для журнала результатов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Written with each result in the results log; left empty, the name is Anonymous</source>
        <translation>Записывается с каждым результатом в журнал результатов; если поле пустое, имя будет Anonymous</translation>
    </message>
</context>
<context>
    <name>PianoCommands</name>
    <message>
        <source>The piano &quot;%1&quot; is no longer connected (unplugged, switched off, or its MIDI server stopped).
The computer keys go on answering; the piano answers again as soon as it is back.</source>
        <translation>Фортепиано «%1» больше не подключено (отсоединено, выключено или его сервер MIDI остановлен).
Клавиши компьютера продолжают отвечать; фортепиано снова ответит, как только вернётся.</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
</context>
<context>
    <name>PianoInput</name>
    <message>
        <source>The MIDI input</source>
        <translation>MIDI-вход</translation>
    </message>
    <message>
        <source>The placement of your hands</source>
        <translation>расстановка рук</translation>
    </message>
</context>
<context>
    <name>PlaceHandsDialog</name>
    <message>
        <source>Place hands</source>
        <translation>Расстановка рук</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>S&amp;tandard placement</source>
        <translation>&amp;Стандартная расстановка</translation>
    </message>
    <message>
        <source>No piano is chosen: choose one under Options &gt; MIDI input… first.</source>
        <translation>Фортепиано не выбрано: сначала выберите его в меню Настройки &gt; MIDI-вход…</translation>
    </message>
    <message>
        <source>The piano &quot;%1&quot; is not connected: switch it on or plug it in, and play once this line has gone.</source>
        <translation>Фортепиано «%1» не подключено: включите или подсоедините его и играйте, когда эта строка исчезнет.</translation>
    </message>
    <message>
        <source>Done. OK keeps this placement.</source>
        <translation>Готово. OK сохраняет эту расстановку.</translation>
    </message>
    <message>
        <source>Play the key for the %1&apos;s finger %2 (%3).</source>
        <translation>Сыграйте клавишу для пальца %2 %1 (%3).</translation>
    </message>
    <message>
        <source>%1 is already finger %2 of the %3: play another key.</source>
        <translation>%1 уже занята пальцем %2 %3: сыграйте другую клавишу.</translation>
    </message>
    <message>
        <source>The key to play next</source>
        <translation>Клавиша, которую нужно сыграть следующей</translation>
    </message>
    <message>
        <source>Why the key played was not taken</source>
        <translation>Почему сыгранная клавиша не принята</translation>
    </message>
    <message>
        <source>Why no key can be played in yet</source>
        <translation>Почему пока нельзя назначить клавиши</translation>
    </message>
    <message>
        <source>Forgets the keys played in this time and asks again from the left thumb</source>
        <translation>Забывает сыгранные в этот раз клавиши и снова спрашивает, начиная с большого пальца левой руки</translation>
    </message>
    <message>
        <source>The left hand on C3 to G3, the right hand on C4 to G4</source>
        <translation>Левая рука на C3–G3, правая рука на C4–G4</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>%1, finger %2: no right answer yet, against %3% right for the rest of the hand</source>
        <translation>%1, палец %2: ещё ни одного верного ответа, против %3% верных у остальных пальцев руки</translation>
    </message>
    <message>
        <source>%1, finger %2: smoothed time %3 ms against %4 ms for the rest of the hand, %5% right against %6%</source>
        <translation>%1, палец %2: сглаженное время %3 мс против %4 мс у остальных пальцев руки, %5% верных против %6%</translation>
    </message>
    <message>
        <source>%1: none yet (a finger is judged after ten answers, against the other fingers of its hand, and is asked as often as the others until then)</source>
        <translation>%1: пока никакой (палец оценивается после десяти ответов, против других пальцев своей руки, а до тех пор его спрашивают так же часто, как остальные)</translation>
    </message>
    <message>
        <source>%1: none (every finger judged keeps up with the rest of the hand)</source>
        <translation>%1: никакой (каждый оценённый палец не отстаёт от остальных пальцев руки)</translation>
    </message>
    <message>
        <source>In focus, asked most until it keeps up with the rest of its hand: %1.</source>
        <translation>В фокусе, чаще всего спрашивается, пока не догонит остальные пальцы руки: %1.</translation>
    </message>
    <message>
        <source>At the rate of its last %1 runs it is about at its target now.</source>
        <translation>В темпе его последних %1 подходов он сейчас примерно у своей цели.</translation>
    </message>
    <message>
        <source>At the rate of its last %1 runs (%2 ms faster a run), about %3 more runs until it keeps up with the rest of its hand (%4 ms).</source>
        <translation>В темпе его последних %1 подходов (на %2 мс быстрее за подход) ещё примерно %3 подходов, пока он не догонит остальные пальцы руки (%4 мс).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>left hand :</source>
        <translation>левая рука :</translation>
    </message>
    <message>
        <source>right hand :</source>
        <translation>правая рука :</translation>
    </message>
    <message>
        <source>Total score :</source>
        <translation>Всего очков :</translation>
    </message>
    <message>
        <source>Left hand - score :</source>
        <translation>Левая рука – очки :</translation>
    </message>
    <message>
        <source>Right hand - score :</source>
        <translation>Правая рука – очки :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>С&amp;брос</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Тест</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Пользователь</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;View results</source>
        <translation>&amp;Просмотр результатов</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Статистика</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Key dispositon</source>
        <translation>&amp;Расположение клавиш</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;MIDI input…</source>
        <translation>&amp;MIDI-вход…</translation>
    </message>
    <message>
        <source>&amp;Place hands…</source>
        <translation>&amp;Расставить руки…</translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation>Тест на память</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>большой палец</translation>
    </message>
    <message>
        <source>index finger</source>
        <translation>указательный палец</translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation>средний палец</translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation>безымянный палец</translation>
    </message>
    <message>
        <source>little finger</source>
        <translation>мизинец</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>левой руки</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>правой руки</translation>
    </message>
    <message>
        <source>Random test</source>
        <translation>Случайный тест</translation>
    </message>
    <message>
        <source>Sequential    exercise :</source>
        <translation>Последовательное упражнение :</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation>&amp;Левая рука: комбинации</translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation>&amp;Правая рука: комбинации</translation>
    </message>
    <message>
        <source>Still fingers</source>
        <translation>Неподвижные пальцы</translation>
    </message>
    <message>
        <source>Blue: hold down (dashed: not yet down). Orange: strike. Red: lifted.</source>
        <translation>Синий: держать нажатой (пунктир: ещё не нажата). Оранжевый: удар. Красный: поднят.</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to a name…</source>
        <translation>&amp;Добавить занятия без имени к имени…</translation>
    </message>
</context>
<context>
    <name>RandomWindow</name>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>&amp;Случайные</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>&amp;Последовательные упражнения</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>&amp;Упражнения на память</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>&amp;Выбор упражнения</translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation>&amp;Число заданий</translation>
    </message>
    <message>
        <source>N&amp;umber of sequences</source>
        <translation>Число по&amp;следовательностей</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation>&amp;Левая рука: комбинации</translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation>&amp;Правая рука: комбинации</translation>
    </message>
    <message>
        <source>Follow my &amp;weak fingers</source>
        <translation>&amp;Отслеживать слабые пальцы</translation>
    </message>
    <message>
        <source>&amp;Adjust the level to me</source>
        <translation>Под&amp;бирать уровень под меня</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot;</source>
        <translation>настройка «%1»</translation>
    </message>
</context>
<context>
    <name>RecordCursor</name>
    <message>
        <source>No database file is set to read table &quot;%1&quot; from</source>
        <translation>Не задан файл базы данных, из которого читать таблицу «%1»</translation>
    </message>
    <message>
        <source>Database file &quot;%1&quot; is missing from %2</source>
        <translation>Файл базы данных «%1» отсутствует в %2</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 не является файлом базы данных</translation>
    </message>
    <message>
        <source>Database file %1 is empty</source>
        <translation>Файл базы данных %1 пуст</translation>
    </message>
    <message>
        <source>No table is set to read from %1</source>
        <translation>Не задана таблица для чтения из %1</translation>
    </message>
    <message>
        <source>Database file %1 cannot be read: %2</source>
        <translation>Файл базы данных %1 нельзя прочитать: %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is missing from %2</source>
        <translation>Таблица «%1» отсутствует в %2</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is missing from table &quot;%2&quot; in %3</source>
        <translation>Столбец «%1» отсутствует в таблице «%2» в %3</translation>
    </message>
</context>
<context>
    <name>ResultsLog</name>
    <message>
        <source>The results log beside the program
&quot;%1&quot;
cannot be written (%2). This session&apos;s results are written to
&quot;%3&quot;
instead, and View results opens that file.</source>
        <translation>Журнал результатов рядом с программой
«%1»
нельзя записать (%2). Результаты этого сеанса записываются вместо него в
«%3»,
и «Просмотр результатов» открывает этот файл.</translation>
    </message>
</context>
<context>
    <name>SequentialWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>&amp;Случайные упражнения</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>&amp;Последовательные упражнения</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>&amp;Упражнения на память</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>&amp;Выбор упражнения</translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation>&amp;Число заданий</translation>
    </message>
    <message>
        <source>&amp;Number of sequences</source>
        <translation>Число по&amp;следовательностей</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Too few answers yet to name the weakest finger.</source>
        <translation>Пока слишком мало ответов, чтобы назвать самый слабый палец.</translation>
    </message>
    <message>
        <source>Only one finger of a hand has answers enough: nothing to compare it with yet.</source>
        <translation>Достаточно ответов только у одного пальца руки: сравнивать его пока не с чем.</translation>
    </message>
    <message>
        <source>No finger stands out: each is as fast and as sure as the rest of its hand, within chance.</source>
        <translation>Ни один палец не выделяется: каждый, в пределах случайности, так же быстр и точен, как остальные пальцы его руки.</translation>
    </message>
    <message>
        <source>%1, finger %2</source>
        <translation>%1, палец %2</translation>
    </message>
    <message>
        <source>%1% wrong</source>
        <translation>%1% ошибок</translation>
    </message>
    <message>
        <source>%1: no correct answer; %2</source>
        <translation>%1: ни одного верного ответа; %2</translation>
    </message>
    <message>
        <source>%1: median %2 ms</source>
        <translation>%1: медиана %2 мс</translation>
    </message>
    <message>
        <source>, %1 ms slower than the rest of the hand</source>
        <translation>, на %1 мс медленнее остальных пальцев руки</translation>
    </message>
    <message>
        <source>, %1 ms faster than the rest of the hand</source>
        <translation>, на %1 мс быстрее остальных пальцев руки</translation>
    </message>
    <message>
        <source>, as fast as the rest of the hand</source>
        <translation>, так же быстр, как остальные пальцы руки</translation>
    </message>
    <message numerus="yes">
        <source>No finger moved in place of another in %n answer.</source>
        <translation>
            <numerusform>Ни разу за %n ответ ни один палец не двинулся вместо другого.</numerusform>
            <numerusform>Ни разу за %n ответа ни один палец не двинулся вместо другого.</numerusform>
            <numerusform>Ни разу за %n ответов ни один палец не двинулся вместо другого.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No finger moved in place of another in %n answers.</source>
        <translation>
            <numerusform>Ни разу за %n ответ ни один палец не двинулся вместо другого.</numerusform>
            <numerusform>Ни разу за %n ответа ни один палец не двинулся вместо другого.</numerusform>
            <numerusform>Ни разу за %n ответов ни один палец не двинулся вместо другого.</numerusform>
        </translation>
    </message>
    <message>
        <source>once</source>
        <translation>один раз</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: when %2 was asked, %3 moved %4</source>
        <translation>%1: когда требовался %2, двигался %3 %4</translation>
    </message>
    <message>
        <source>; as often, %1: %2 for %3</source>
        <translation>; столь же часто %1: %2 вместо %3</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>подход %1</translation>
    </message>
    <message>
        <source>runs %1–%2</source>
        <translation>подходы %1–%2</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&lt;b&gt;No answers here yet.&lt;/b&gt; Open an exercise from the Test menu, choose Start and answer with the finger keys: every answer is kept and shown here, finger by finger. A good answer comes within the level&apos;s pace: before the first tick it earns all 5 points, and each tick costs one. &lt;a href=&quot;help&quot;&gt;How to read the statistics&lt;/a&gt;</source>
        <translation>&lt;b&gt;Здесь пока нет ответов.&lt;/b&gt; Откройте упражнение в меню Тест, выберите Начать и отвечайте клавишами пальцев: каждый ответ сохраняется и показывается здесь, палец за пальцем. Хороший ответ укладывается в темп уровня: до первого такта он приносит все 5 очков, каждый такт отнимает одно. &lt;a href=&quot;help&quot;&gt;Как читать статистику&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>% correct</source>
        <translation>% верных</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Медиана, мс</translation>
    </message>
    <message>
        <source>Spread ms</source>
        <translation>Разброс, мс</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Сила удара</translation>
    </message>
    <message>
        <source>Velocity spread</source>
        <translation>Разброс силы удара</translation>
    </message>
    <message>
        <source>Median time of the correct answers. A good one is within the level&apos;s pace: an answer before the first tick earns all 5 points, one less for each tick.</source>
        <translation>Медианное время верных ответов. Хорошее укладывается в темп уровня: ответ до первого такта приносит все 5 очков, каждый такт — на одно меньше.</translation>
    </message>
    <message>
        <source>Interquartile range of the correct answers&apos; times</source>
        <translation>Межквартильный размах времени верных ответов</translation>
    </message>
    <message>
        <source>Mean points per answer. The last task of a random run earns nothing by the rules; it is left out here (marked last_task in the exported file).</source>
        <translation>Среднее число очков за ответ. Последнее задание случайного подхода по правилам ничего не приносит; здесь оно не учитывается (в экспортированном файле помечено last_task).</translation>
    </message>
    <message>
        <source>Mean velocity (1-127) of the correct answers played on a piano</source>
        <translation>Средняя сила удара (1-127) верных ответов, сыгранных на фортепиано</translation>
    </message>
    <message>
        <source>Standard deviation of those velocities: the smaller, the more even the finger&apos;s touch (from two answers on)</source>
        <translation>Стандартное отклонение силы удара: чем оно меньше, тем ровнее туше пальца (от двух ответов)</translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation>Левая %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Правая %1</translation>
    </message>
    <message>
        <source>no finger</source>
        <translation>не палец</translation>
    </message>
    <message>
        <source>Rows: the finger asked. Columns: the finger whose key was released.</source>
        <translation>Строки: требуемый палец. Столбцы: палец, чья клавиша была отпущена.</translation>
    </message>
    <message>
        <source>Each finger</source>
        <translation>Каждый палец</translation>
    </message>
    <message>
        <source>Which finger moved (rows: asked; columns: released)</source>
        <translation>Какой палец двинулся (строки: требуемый; столбцы: отпущенный)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Упражнение:</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Рука:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Период:</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Цвет по:</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Чтение истории…</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Все упражнения</translation>
    </message>
    <message>
        <source>Both hands</source>
        <translation>Обе руки</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Последний подход</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>Median reaction time</source>
        <translation>Медиана времени реакции</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Разброс</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>&amp;Экспорт CSV…</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v из %m подходов</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 за %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answer</source>
        <translation>
            <numerusform>%n ответ</numerusform>
            <numerusform>%n ответа</numerusform>
            <numerusform>%n ответов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n ответ</numerusform>
            <numerusform>%n ответа</numerusform>
            <numerusform>%n ответов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run</source>
        <translation>
            <numerusform>%n подход</numerusform>
            <numerusform>%n подхода</numerusform>
            <numerusform>%n подходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n подход</numerusform>
            <numerusform>%n подхода</numerusform>
            <numerusform>%n подходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier run from the results log</source>
        <translation>
            <numerusform>; %n более ранний подход из журнала результатов</numerusform>
            <numerusform>; %n более ранних подхода из журнала результатов</numerusform>
            <numerusform>; %n более ранних подходов из журнала результатов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier runs from the results log</source>
        <translation>
            <numerusform>; %n более ранний подход из журнала результатов</numerusform>
            <numerusform>; %n более ранних подхода из журнала результатов</numerusform>
            <numerusform>; %n более ранних подходов из журнала результатов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n key while a memory pattern showed, not counted</source>
        <translation>
            <numerusform>; %n клавиша во время показа образца на память, не засчитана</numerusform>
            <numerusform>; %n клавиши во время показа образца на память, не засчитаны</numerusform>
            <numerusform>; %n клавиш во время показа образца на память, не засчитаны</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n keys while a memory pattern showed, not counted</source>
        <translation>
            <numerusform>; %n клавиша во время показа образца на память, не засчитана</numerusform>
            <numerusform>; %n клавиши во время показа образца на память, не засчитаны</numerusform>
            <numerusform>; %n клавиш во время показа образца на память, не засчитаны</numerusform>
        </translation>
    </message>
    <message>
        <source>: light is best, dark is worst</source>
        <translation>: светлое — лучше всего, тёмное — хуже всего</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Подходы</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Подход</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>Л%1</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>П%1</translation>
    </message>
    <message>
        <source>Median reaction time per finger (correct answers)</source>
        <translation>Медиана времени реакции по пальцам (верные ответы)</translation>
    </message>
    <message>
        <source>Accuracy per finger</source>
        <translation>Точность по пальцам</translation>
    </message>
    <message>
        <source>Each run&apos;s points, left hand</source>
        <translation>Очки каждого подхода, левая рука</translation>
    </message>
    <message>
        <source>Each run&apos;s points, right hand</source>
        <translation>Очки каждого подхода, правая рука</translation>
    </message>
    <message>
        <source>Each run&apos;s total</source>
        <translation>Итог каждого подхода</translation>
    </message>
    <message>
        <source> (where there are many, each dot is the mean of consecutive runs)</source>
        <translation> (когда их много, каждая точка — среднее подряд идущих подходов)</translation>
    </message>
    <message>
        <source>points</source>
        <translation>очки</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (импорт)</translation>
    </message>
    <message>
        <source>The answers could not be written to &quot;%1&quot;: %2</source>
        <translation>Не удалось записать ответы в «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answer written to &quot;%1&quot;</source>
        <translation>
            <numerusform>%n ответ записан в «%1»</numerusform>
            <numerusform>%n ответа записаны в «%1»</numerusform>
            <numerusform>%n ответов записаны в «%1»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to &quot;%1&quot;</source>
        <translation>
            <numerusform>%n ответ записан в «%1»</numerusform>
            <numerusform>%n ответа записаны в «%1»</numerusform>
            <numerusform>%n ответов записаны в «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>Export answers</source>
        <translation>Экспорт ответов</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>What the figures count</source>
        <translation>Что учитывают цифры</translation>
    </message>
    <message>
        <source>What to do first</source>
        <translation>Что сделать сначала</translation>
    </message>
    <message>
        <source>Reading the history</source>
        <translation>Чтение истории</translation>
    </message>
    <message>
        <source>Runs read so far</source>
        <translation>Прочитано подходов</translation>
    </message>
    <message>
        <source>The finger that stands out from the rest of its hand</source>
        <translation>Палец, который выделяется среди остальных пальцев своей руки</translation>
    </message>
    <message>
        <source>One row per finger: answers, share correct, median and spread of the times, points, velocity</source>
        <translation>По строке на палец: ответы, доля верных, медиана и разброс времени, очки, сила удара</translation>
    </message>
    <message>
        <source>The most frequent confusion, in words</source>
        <translation>Самая частая путаница, словами</translation>
    </message>
    <message>
        <source>One line per finger, by day or by run; the table Each finger holds its figures</source>
        <translation>По линии на палец, по дням или подходам; цифры есть в таблице «Каждый палец»</translation>
    </message>
    <message>
        <source>One mark per run, its shape telling the exercise</source>
        <translation>По отметке на подход, её форма указывает упражнение</translation>
    </message>
    <message>
        <source>Whose answers are counted: the name given under User &gt; New</source>
        <translation>Чьи ответы учитываются: имя, введённое в меню Пользователь &gt; Новый</translation>
    </message>
    <message>
        <source>Which exercise&apos;s answers are counted</source>
        <translation>Ответы какого упражнения учитываются</translation>
    </message>
    <message>
        <source>Which hand&apos;s answers are counted</source>
        <translation>Ответы какой руки учитываются</translation>
    </message>
    <message>
        <source>Since when answers are counted</source>
        <translation>С какого времени учитываются ответы</translation>
    </message>
    <message>
        <source>What shades the fingertips in the picture of the hands</source>
        <translation>Что определяет цвет кончиков пальцев на рисунке рук</translation>
    </message>
    <message>
        <source>Writes the answers counted here to a CSV file</source>
        <translation>Записывает учтённые здесь ответы в файл CSV</translation>
    </message>
    <message>
        <source>Each finger against the target</source>
        <translation>Каждый палец против цели</translation>
    </message>
    <message>
        <source>The fingers the random test asks more often</source>
        <translation>Пальцы, которые случайный тест спрашивает чаще</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>The evenness runs counted below</source>
        <translation>Учтённые ниже прогоны ровности</translation>
    </message>
    <message>
        <source>Timing spread per day</source>
        <translation>Разброс по времени по дням</translation>
    </message>
    <message>
        <source>One line per hand: the standard deviation of the intervals between notes, by day, and the line at 10 ms from which unevenness is heard</source>
        <translation>Одна линия на руку: стандартное отклонение интервалов между нотами по дням и линия 10 мс, с которой неровность слышна</translation>
    </message>
    <message>
        <source>Each finger&apos;s lateness per day, against its hand&apos;s line (bold: 10 ms or more, enough to hear)</source>
        <translation>Запаздывание каждого пальца по дням относительно линии его руки (жирным: 10 мс и больше, слышно)</translation>
    </message>
    <message>
        <source>Each finger&apos;s lateness per day</source>
        <translation>Запаздывание каждого пальца по дням</translation>
    </message>
    <message>
        <source>One row per day, one column per finger: its mean lateness in ms against its hand&apos;s line, + late, − early</source>
        <translation>Строка на день, столбец на палец: среднее запаздывание в мс относительно линии его руки, + позже, − раньше</translation>
    </message>
    <message>
        <source>The tasks with keys held counted below</source>
        <translation>Учтённые ниже задания с удержанием клавиш</translation>
    </message>
    <message>
        <source>Per finger: its median strike with the others held minus its median in the random test, where nothing is held (the tie: the more, the more the finger is tied to its neighbours), and its lifts per 100 tasks in which it held. Per day; per week when the runs span more than two weeks.</source>
        <translation>Для каждого пальца: медиана удара, когда остальные держат, минус его медиана в случайном тесте, где ничего не удерживается (связь: чем больше, тем сильнее палец связан с соседями), и его подъёмы на 100 заданий, в которых он держал. По дням; по неделям, если прогоны охватывают больше двух недель.</translation>
    </message>
    <message>
        <source>How to read the ties</source>
        <translation>Как читать связи</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Ties between fingers</source>
        <translation>Связи между пальцами</translation>
    </message>
    <message>
        <source>One row per day or week, one column per finger: the tie in ms and the lifts per 100 tasks held</source>
        <translation>Строка на день или неделю, столбец на палец: связь в мс и подъёмы на 100 заданий с удержанием</translation>
    </message>
    <message>
        <source>Timing spread per day (SD of the intervals between notes)</source>
        <translation>Разброс по времени по дням (стандартное отклонение интервалов между нотами)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <translation>П</translation>
    </message>
    <message>
        <source>Audible from 10 ms</source>
        <translation>Слышно от 10 мс</translation>
    </message>
    <message>
        <source>Evenness at tempo over time (runs: %1)</source>
        <translation>Ровность в темпе со временем (прогонов: %1)</translation>
    </message>
    <message>
        <source>Audibly late</source>
        <translation>Слышно запаздывает</translation>
    </message>
    <message>
        <source>Audibly early</source>
        <translation>Слышно спешит</translation>
    </message>
    <message>
        <source>Ties between fingers (tasks: %1)</source>
        <translation>Связи между пальцами (заданий: %1)</translation>
    </message>
    <message>
        <source>%1 lifts/100</source>
        <translation>%1 подъёмов/100</translation>
    </message>
    <message>
        <source>With the others held: median %1 ms of %2 clean strikes. Nothing held (the free tasks of the same runs): median %3 ms of %4 strikes. Tie: held − free; negative means faster with the others held. Noise: ±%7 ms; in bold only when the tie is larger. Lifts: %5 in %6 tasks held.</source>
        <translation>Когда остальные держат: медиана %1 мс из %2 чистых ударов. Ничего не удерживается (свободные задания тех же прогонов): медиана %3 мс из %4 ударов. Связь: с удержанием − свободно; отрицательная значит быстрее, когда остальные держат. Шум: ±%7 мс; жирным, только если связь больше. Подъёмы: %5 в %6 заданиях с удержанием.</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time against its target, the rest of its hand&apos;s</source>
        <translation>Сглаженное время каждого пальца против его цели — времени остальных пальцев руки</translation>
    </message>
    <message>
        <source>How many more runs until the weakest finger keeps up with its hand, at this rate</source>
        <translation>Сколько ещё подходов, пока самый слабый палец в этом темпе не догонит свою руку</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time against the rest of its hand (all exercises of this name)</source>
        <translation>Сглаженное время каждого пальца против остальных пальцев руки (все упражнения этого имени)</translation>
    </message>
</context>
<context>
    <name>StatisticsWorker</name>
    <message>
        <source>The export was stopped.</source>
        <translation>Экспорт остановлен.</translation>
    </message>
</context>
<context>
    <name>StillCore</name>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Lifted %1: hold it down again</source>
        <translation>Палец %1 поднят: снова нажмите его</translation>
    </message>
    <message>
        <source>Lifted %1: hold them again</source>
        <translation>Пальцы %1 подняты: снова нажмите их</translation>
    </message>
    <message>
        <source>Hold %1 down</source>
        <translation>Нажмите и держите: %1</translation>
    </message>
    <message>
        <source>Held again: no points this task</source>
        <translation>Снова нажат: за это задание очков нет</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Держат: %1</translation>
    </message>
    <message>
        <source>The keys of finger %1 did not arrive while other keys did: this computer keyboard cannot report that many keys held together (it reported at most %2 at once).

Still fingers needs a keyboard that reports every key held (&quot;n-key rollover&quot;), or a piano: Options &gt; MIDI input….</source>
        <translation>Клавиши держащих пальцев (%1) не пришли, хотя другие клавиши пришли: эта клавиатура компьютера не может сообщить о стольких одновременно нажатых клавишах (она сообщала не больше %2 сразу).

Для упражнения «Неподвижные пальцы» нужна клавиатура, сообщающая о каждой нажатой клавише (NKRO), или фортепиано: Настройки &gt; MIDI-вход….</translation>
    </message>
    <message>
        <source>Let go of %1</source>
        <translation>Отпустите %1</translation>
    </message>
    <message>
        <source>Free: no key held</source>
        <translation>Свободно: ни одна клавиша не удерживается</translation>
    </message>
</context>
<context>
    <name>StillWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>&amp;Случайные упражнения</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>&amp;Последовательные упражнения</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>&amp;Упражнения на память</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Held fingers…</source>
        <translation>У&amp;держиваемые пальцы…</translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation>&amp;Число заданий</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>The results of this run could not be read from the history of answers:
%1</source>
        <translation>Результаты этого подхода не удалось прочитать из истории ответов:
%1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>This run: 1 task.</source>
        <translation>В этом подходе 1 задание.</translation>
    </message>
    <message>
        <source>This run: %1 tasks.</source>
        <translation>Заданий в этом подходе: %1.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Median, others held</source>
        <translation>Медиана, другие держат</translation>
    </message>
    <message>
        <source>Median, nothing held</source>
        <translation>Медиана, без удержания</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Lifts per 100 tasks held</source>
        <translation>Подъёмов на 100 заданий с удержанием</translation>
    </message>
    <message>
        <source>left</source>
        <translation>левая</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правая</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Условные обозначения</translation>
    </message>
    <message>
        <source>What the marks on the fingertips mean</source>
        <translation>Что означают отметки на кончиках пальцев</translation>
    </message>
    <message>
        <source>The tie is how much slower a finger strikes while the others hold than in this run&apos;s free tasks (nothing held, timed the same way); a negative tie: faster with the others held. In bold where it is larger than its noise (two standard errors).</source>
        <translation>Связь — насколько медленнее палец ударяет, когда остальные держат, чем в свободных заданиях этого прогона (ничего не удерживается, время измеряется так же); отрицательная связь: быстрее, когда остальные держат. Жирным там, где она больше своего шума (две стандартные ошибки).</translation>
    </message>
    <message>
        <source>The setting of held fingers</source>
        <translation>удерживаемые пальцы</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora trains the independence of a pianist&apos;s ten fingers.</source>
        <translation>Velmora тренирует независимость десяти пальцев пианиста.</translation>
    </message>
</context>
</TS>
