<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Application is testing and enhancing manual abilities indispensable for better piano playing .</source>
        <translation>Das Programm prüft und schult die Fertigkeiten der Hände, ohne die kein besseres Klavierspiel möglich ist.</translation>
    </message>
    <message>
        <source>Velmora is made by the Velmora team for pianists who want both hands to be equally free. Practise a little every day.</source>
        <translation>Velmora wird vom Velmora-Team für Pianisten gemacht, die beide Hände gleich frei haben möchten. Üben Sie jeden Tag ein wenig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>The program&apos;s picture: a hand</source>
        <translation>Das Bild des Programms: eine Hand</translation>
    </message>
    <message>
        <source>The program&apos;s name</source>
        <translation>Der Name des Programms</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>Die Version dieses Programms</translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation>Wozu das Programm dient</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Starts the system&apos;s own information program</source>
        <translation>Startet das Informationsprogramm des Systems</translation>
    </message>
</context>
<context>
    <name>AccessibleText</name>
    <message>
        <source>Keeps what is chosen and closes the dialog</source>
        <translation>Übernimmt die Wahl und schließt den Dialog</translation>
    </message>
    <message>
        <source>Closes the dialog; what was chosen before stays</source>
        <translation>Schließt den Dialog; die bisherige Wahl bleibt</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 you chose holds until Velmora is closed, but it could not be remembered for the next start: the file
&quot;%2&quot;
cannot be written. Check that it and its folder are yours and not read-only.</source>
        <translation>Ihre Wahl (%1) gilt, bis Velmora geschlossen wird, konnte aber nicht für den nächsten Start gespeichert werden: Die Datei
„%2“
kann nicht geschrieben werden. Prüfen Sie, ob sie und ihr Ordner Ihnen gehören und nicht schreibgeschützt sind.</translation>
    </message>
</context>
<context>
    <name>ChoosePracticeDialog</name>
    <message>
        <source>Choose your exercise</source>
        <translation>Wählen Sie Ihre Übung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Hanon exercises, each with its fingers: left hand, then right hand</source>
        <translation>Die Hanon-Übungen, jede mit ihren Fingern: linke Hand, dann rechte Hand</translation>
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
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time of its right answers (the newest count most; not the median of the table), shown in ms, against its target: the rest of its hand&apos;s, 10% slower. A bar reaching the dashed line is at its target; the framed finger (◀) is in focus; — not judged yet (fewer than ten answers, or no other finger of the hand judged).</source>
        <translation>Die geglättete Zeit der richtigen Antworten jedes Fingers (die neuesten zählen am meisten; nicht der Median der Tabelle), in ms, gegen sein Ziel: die des Rests seiner Hand, 10% langsamer. Ein Balken, der die gestrichelte Linie erreicht, ist an seinem Ziel; der umrahmte Finger (◀) steht im Fokus; — noch nicht beurteilt (weniger als zehn Antworten oder kein anderer Finger der Hand beurteilt).</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Choose number of tasks</source>
        <translation>Anzahl der Aufgaben wählen</translation>
    </message>
    <message>
        <source>Choose number of tasks for each hand from list :</source>
        <translation>Anzahl der Aufgaben je Hand aus der Liste wählen :</translation>
    </message>
    <message>
        <source>Choose number of sequences</source>
        <translation>Anzahl der Sequenzen wählen</translation>
    </message>
    <message>
        <source>Choose number of sequences :</source>
        <translation>Anzahl der Sequenzen wählen :</translation>
    </message>
    <message>
        <source>Choose number of memory tasks</source>
        <translation>Anzahl der Gedächtnisaufgaben wählen</translation>
    </message>
    <message>
        <source>Choose number of memory tasks :</source>
        <translation>Anzahl der Gedächtnisaufgaben wählen :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose a number from %1 to %2.</source>
        <translation>Bitte wählen Sie eine Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Type a number or choose one from the list</source>
        <translation>Geben Sie eine Zahl ein oder wählen Sie eine aus der Liste</translation>
    </message>
</context>
<context>
    <name>Evenness</name>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>Daumen</translation>
    </message>
    <message>
        <source>index finger</source>
        <translation>Zeigefinger</translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation>Mittelfinger</translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation>Ringfinger</translation>
    </message>
    <message>
        <source>little finger</source>
        <translation>kleiner Finger</translation>
    </message>
    <message>
        <source>%1 of %2 notes right, %3 wrong, %4 missing</source>
        <translation>%1 von %2 Noten richtig, %3 falsch, %4 fehlen</translation>
    </message>
    <message>
        <source>too few notes to judge (at least %1 needed).</source>
        <translation>zu wenige Noten für ein Urteil (mindestens %1 nötig).</translation>
    </message>
    <message>
        <source>  Timing spread %1 (%2% of a note), %3 (audible from %4); tempo %5 notes/s, set %6.</source>
        <translation>  Zeitstreuung %1 (%2% einer Note), %3 (hörbar ab %4); Tempo %5 Noten/s, eingestellt %6.</translation>
    </message>
    <message>
        <source>even enough to sound even</source>
        <translation>gleichmäßig genug, um gleichmäßig zu klingen</translation>
    </message>
    <message>
        <source>audibly uneven</source>
        <translation>hörbar ungleichmäßig</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>pünktlich</translation>
    </message>
    <message>
        <source>audibly late</source>
        <translation>hörbar zu spät</translation>
    </message>
    <message>
        <source>audibly early</source>
        <translation>hörbar zu früh</translation>
    </message>
    <message>
        <source>  %1 %2 %3, spread %4</source>
        <translation>  %1 %2 %3, Streuung %4</translation>
    </message>
    <message>
        <source>as loud as the rest</source>
        <translation>so laut wie die übrigen</translation>
    </message>
    <message>
        <source>audibly louder</source>
        <translation>hörbar lauter</translation>
    </message>
    <message>
        <source>audibly softer</source>
        <translation>hörbar leiser</translation>
    </message>
    <message>
        <source>; velocity %1 (%2 units, %3; audible from %4), spread %5</source>
        <translation>; Anschlag %1 (%2 Einheiten, %3; hörbar ab %4), Streuung %5</translation>
    </message>
    <message>
        <source>together</source>
        <translation>zusammen</translation>
    </message>
    <message>
        <source>right hand audibly behind</source>
        <translation>rechte Hand hörbar hinterher</translation>
    </message>
    <message>
        <source>right hand audibly ahead</source>
        <translation>rechte Hand hörbar voraus</translation>
    </message>
    <message>
        <source>Hands: right minus left %1, %2 (audible from %3), spread %4.</source>
        <translation>Hände: rechts minus links %1, %2 (hörbar ab %3), Streuung %4.</translation>
    </message>
    <message>
        <source>Hands: too few notes played together to judge.</source>
        <translation>Hände: zu wenige zusammen gespielte Noten für ein Urteil.</translation>
    </message>
</context>
<context>
    <name>EvennessView</name>
    <message>
        <source>Count-in</source>
        <translation>Einzählen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Each note against its hand&apos;s line (ms; later is up)</source>
        <translation>Jede Note gegen die Linie ihrer Hand (ms; später ist oben)</translation>
    </message>
    <message>
        <source>Right ■</source>
        <translation>Rechts ■</translation>
    </message>
    <message>
        <source>Left ●</source>
        <translation>Links ●</translation>
    </message>
</context>
<context>
    <name>EvennessWindow</name>
    <message>
        <source>Evenness at tempo</source>
        <translation>Gleichmäßigkeit im Tempo</translation>
    </message>
    <message>
        <source>The piano went away: the run ended with the notes played before.</source>
        <translation>Die Verbindung zum Klavier ist abgebrochen: Der Durchgang endete mit den bis dahin gespielten Noten.</translation>
    </message>
    <message>
        <source>%1 notes a second</source>
        <translation>%1 Noten pro Sekunde</translation>
    </message>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Zu&amp;fallsübungen</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Se&amp;quenzübungen</translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation>&amp;Gedächtnisübung</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>P&amp;attern</source>
        <translation>M&amp;uster</translation>
    </message>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>Hän&amp;de</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Both together</source>
        <translation>&amp;Beide zusammen</translation>
    </message>
    <message>
        <source>&amp;Notes per hand</source>
        <translation>&amp;Noten je Hand</translation>
    </message>
    <message>
        <source>&amp;Click</source>
        <translation>&amp;Klick</translation>
    </message>
    <message>
        <source>This pattern is not in the exercise database.</source>
        <translation>Dieses Muster steht nicht in der Übungsdatenbank.</translation>
    </message>
    <message>
        <source>The run&apos;s time was up: these are the notes played.</source>
        <translation>Die Zeit des Durchgangs war um: Dies sind die gespielten Noten.</translation>
    </message>
    <message>
        <source>Velmora could not write to the results log
&quot;%1&quot;:
%2</source>
        <translation>Velmora konnte nicht in das Ergebnisprotokoll
„%1“ schreiben:
%2</translation>
    </message>
    <message>
        <source>The exercise of this window</source>
        <translation>Die Übung dieses Fensters</translation>
    </message>
    <message>
        <source>Pattern and results</source>
        <translation>Muster und Ergebnisse</translation>
    </message>
    <message>
        <source>While playing: each hand&apos;s pattern with the finger to play next and the beat; after the run: each note&apos;s deviation from the hand&apos;s even line, by finger</source>
        <translation>Beim Spielen: das Muster jeder Hand mit dem nächsten Finger und dem Schlag; nach dem Durchgang: die Abweichung jeder Note von der gleichmäßigen Linie der Hand, nach Fingern</translation>
    </message>
    <message>
        <source>The pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>The tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The number of notes</source>
        <translation>Anzahl der Noten</translation>
    </message>
    <message>
        <source>The choice of hands</source>
        <translation>Wahl der Hände</translation>
    </message>
    <message>
        <source>The click setting</source>
        <translation>Klick</translation>
    </message>
</context>
<context>
    <name>ExerciseCore</name>
    <message>
        <source>End of exercise</source>
        <translation>Ende der Übung</translation>
    </message>
    <message>
        <source>Velmora could not write this result to the results log
&quot;%1&quot;:
%2

The exercise goes on, but this result is not saved.</source>
        <translation>Velmora konnte dieses Ergebnis nicht in das Ergebnisprotokoll
„%1“ schreiben:
%2

Die Übung geht weiter, aber dieses Ergebnis ist nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ExerciseLabels</name>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Heading of the left hand&apos;s finger</source>
        <translation>Überschrift zum Finger der linken Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Heading of the right hand&apos;s finger</source>
        <translation>Überschrift zum Finger der rechten Hand</translation>
    </message>
    <message>
        <source>Left hand finger</source>
        <translation>Finger der linken Hand</translation>
    </message>
    <message>
        <source>The finger the left hand plays now: %1</source>
        <translation>Der Finger, den die linke Hand jetzt spielt: %1</translation>
    </message>
    <message>
        <source>Right hand finger</source>
        <translation>Finger der rechten Hand</translation>
    </message>
    <message>
        <source>The finger the right hand plays now: %1</source>
        <translation>Der Finger, den die rechte Hand jetzt spielt: %1</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>Heading of both hands&apos; points</source>
        <translation>Überschrift zu den Punkten beider Hände</translation>
    </message>
    <message>
        <source>Points of both hands in this run: %1</source>
        <translation>Punkte beider Hände in diesem Durchgang: %1</translation>
    </message>
    <message>
        <source>Left hand score</source>
        <translation>Punkte der linken Hand</translation>
    </message>
    <message>
        <source>Heading of the left hand&apos;s points</source>
        <translation>Überschrift zu den Punkten der linken Hand</translation>
    </message>
    <message>
        <source>Points of the left hand in this run: %1</source>
        <translation>Punkte der linken Hand in diesem Durchgang: %1</translation>
    </message>
    <message>
        <source>Left hand points on offer</source>
        <translation>Mögliche Punkte der linken Hand</translation>
    </message>
    <message>
        <source>Points the left hand&apos;s answer earns if given now: %1</source>
        <translation>Punkte, die eine Antwort der linken Hand jetzt bringt: %1</translation>
    </message>
    <message>
        <source>Right hand score</source>
        <translation>Punkte der rechten Hand</translation>
    </message>
    <message>
        <source>Heading of the right hand&apos;s points</source>
        <translation>Überschrift zu den Punkten der rechten Hand</translation>
    </message>
    <message>
        <source>Points of the right hand in this run: %1</source>
        <translation>Punkte der rechten Hand in diesem Durchgang: %1</translation>
    </message>
    <message>
        <source>Right hand points on offer</source>
        <translation>Mögliche Punkte der rechten Hand</translation>
    </message>
    <message>
        <source>Points the right hand&apos;s answer earns if given now: %1</source>
        <translation>Punkte, die eine Antwort der rechten Hand jetzt bringt: %1</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>The exercise of this window: %1</source>
        <translation>Die Übung dieses Fensters: %1</translation>
    </message>
    <message>
        <source>Hanon exercise</source>
        <translation>Hanon-Übung</translation>
    </message>
    <message>
        <source>The Hanon exercise played, left hand then right hand: %1</source>
        <translation>Die gespielte Hanon-Übung, linke Hand, dann rechte Hand: %1</translation>
    </message>
    <message>
        <source>Left hand task</source>
        <translation>Aufgabe der linken Hand</translation>
    </message>
    <message>
        <source>What the left hand does now: %1</source>
        <translation>Was die linke Hand jetzt tut: %1</translation>
    </message>
    <message>
        <source>Right hand task</source>
        <translation>Aufgabe der rechten Hand</translation>
    </message>
    <message>
        <source>What the right hand does now: %1</source>
        <translation>Was die rechte Hand jetzt tut: %1</translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Random test</source>
        <translation>Zufallstest</translation>
    </message>
    <message>
        <source>Sequential exercises</source>
        <translation>Sequenzübungen</translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation>Gedächtnistest</translation>
    </message>
    <message>
        <source>Evenness at tempo</source>
        <translation>Gleichmäßigkeit im Tempo</translation>
    </message>
    <message>
        <source>&amp;Evenness at tempo</source>
        <translation>Gleichmäßigkeit im &amp;Tempo</translation>
    </message>
    <message>
        <source>Still fingers</source>
        <translation>Ruhige Finger</translation>
    </message>
    <message>
        <source>S&amp;till fingers</source>
        <translation>&amp;Ruhige Finger</translation>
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
        <translation>Es wurden noch keine Ergebnisse protokolliert. Das Ergebnisprotokoll
„%1“
wird geschrieben, wenn eine Übung endet.</translation>
    </message>
    <message>
        <source>Velmora could not start a text editor to show the results log
&quot;%1&quot;.</source>
        <translation>Velmora konnte keinen Texteditor starten, um das Ergebnisprotokoll
„%1“ anzuzeigen.</translation>
    </message>
    <message>
        <source>Played while away</source>
        <translation>Außer Sicht gespielt</translation>
    </message>
    <message>
        <source>How many notes from the piano were played into this exercise while its window was minimised or hidden</source>
        <translation>Wie viele Töne vom Klavier in diese Übung gespielt wurden, während ihr Fenster minimiert oder verborgen war</translation>
    </message>
    <message numerus="yes">
        <source>%n piano note was played while this window was out of sight.</source>
        <translation>
            <numerusform>%n Klavierton wurde gespielt, während dieses Fenster nicht zu sehen war.</numerusform>
            <numerusform>%n Klaviertöne wurden gespielt, während dieses Fenster nicht zu sehen war.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n piano notes were played while this window was out of sight.</source>
        <translation>
            <numerusform>%n Klavierton wurde gespielt, während dieses Fenster nicht zu sehen war.</numerusform>
            <numerusform>%n Klaviertöne wurden gespielt, während dieses Fenster nicht zu sehen war.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept without a name</source>
        <translation>Ohne Namen aufbewahrt</translation>
    </message>
    <message>
        <source>Kept for %1</source>
        <translation>Aufbewahrt für %1</translation>
    </message>
    <message>
        <source>Whose practice the history keeps</source>
        <translation>Wessen Übung der Verlauf aufbewahrt</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to a name…</source>
        <translation>Übung ohne Namen einem Namen &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to %1…</source>
        <translation>Übung ohne Namen zu %1 &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>No program on this desktop could open the results log. It is the file
&quot;%1&quot;
Open it with a text editor.</source>
        <translation>Kein Programm dieses Desktops konnte das Ergebnisprotokoll öffnen. Es ist die Datei
„%1“
Öffnen Sie sie mit einem Texteditor.</translation>
    </message>
    <message>
        <source>Your results are in two files. This session&apos;s go to
&quot;%1&quot;
and earlier ones are also in
&quot;%2&quot;.</source>
        <translation>Ihre Ergebnisse stehen in zwei Dateien. Die dieser Sitzung kommen nach
„%1“,
frühere stehen auch in
„%2“.</translation>
    </message>
</context>
<context>
    <name>ExerciseWindows</name>
    <message>
        <source>Velmora could not remember the name in
&quot;%1&quot;.

This session&apos;s practice is kept under it; at the next start the history&apos;s name is the one remembered before.</source>
        <translation>Velmora konnte sich den Namen nicht merken in
&quot;%1&quot;.

Die Übung dieser Sitzung wird unter ihm aufbewahrt; beim nächsten Start ist der Name des Verlaufs der zuvor gemerkte.</translation>
    </message>
    <message>
        <source>Add unnamed practice</source>
        <translation>Übung ohne Namen hinzufügen</translation>
    </message>
    <message>
        <source>The history keeps no practice without a name.</source>
        <translation>Der Verlauf bewahrt keine Übung ohne Namen auf.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) kept without a name will count as %1&apos;s practice, in the statistics and in the practice that follows the weak fingers.

This cannot be undone. Add them to %1?</source>
        <translation>
            <numerusform>%n ohne Namen aufbewahrter Durchgang zählt dann als Übung von %1, in der Statistik und in der Übung, die den schwachen Fingern folgt.

Das lässt sich nicht rückgängig machen. Zu %1 hinzufügen?</numerusform>
            <numerusform>%n ohne Namen aufbewahrte Durchgänge zählen dann als Übung von %1, in der Statistik und in der Übung, die den schwachen Fingern folgt.

Das lässt sich nicht rückgängig machen. Zu %1 hinzufügen?</numerusform>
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
        <translation>Fingerkombinationen der linken Hand</translation>
    </message>
    <message>
        <source>Right hand finger combinations</source>
        <translation>Fingerkombinationen der rechten Hand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HandsPicture</name>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Left hand: %1</source>
        <translation>Linke Hand: %1</translation>
    </message>
    <message>
        <source>Right hand: %1</source>
        <translation>Rechte Hand: %1</translation>
    </message>
</context>
<context>
    <name>HeldFingersDialog</name>
    <message>
        <source>Held fingers</source>
        <translation>Gehaltene Finger</translation>
    </message>
    <message>
        <source>&amp;Neighbours of the striking finger (3 and 5 hold while 4 strikes)</source>
        <translation>&amp;Nachbarn des anschlagenden Fingers (3 und 5 halten, während 4 anschlägt)</translation>
    </message>
    <message>
        <source>&amp;All the others</source>
        <translation>&amp;Alle anderen</translation>
    </message>
    <message>
        <source>&amp;These fingers hold; the others strike in turn:</source>
        <translation>&amp;Diese Finger halten, die anderen schlagen der Reihe nach an:</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>linken Hand</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechten Hand</translation>
    </message>
    <message>
        <source>Choose at least one finger of the %1 to hold.</source>
        <translation>Wählen Sie mindestens einen Finger der %1 zum Halten.</translation>
    </message>
    <message>
        <source>Leave at least one finger of the %1 free to strike.</source>
        <translation>Lassen Sie mindestens einen Finger der %1 zum Anschlagen frei.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Velmora Help</source>
        <translation>Velmora-Hilfe</translation>
    </message>
    <message>
        <source>The help&apos;s text; its links lead to its topics</source>
        <translation>Der Text der Hilfe; seine Verweise führen zu ihren Themen</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Velmora could not write this run to the history of answers</source>
        <translation>Velmora konnte diesen Durchgang nicht in den Verlauf der Antworten schreiben</translation>
    </message>
    <message>
        <source>The exercise goes on, but its answers are not kept.</source>
        <translation>Die Übung geht weiter, aber ihre Antworten werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started with this run&apos;s answers.</source>
        <translation>Der Verlauf der Antworten
„%1“
wurde gelöscht oder ersetzt, während Velmora ihn benutzte. Ein neuer Verlauf wurde mit den Antworten dieses Durchgangs begonnen.</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started.</source>
        <translation>Der Verlauf der Antworten
„%1“
wurde gelöscht oder ersetzt, während Velmora ihn benutzte. Ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Velmora could not write an answer to the history of answers</source>
        <translation>Velmora konnte eine Antwort nicht in den Verlauf der Antworten schreiben</translation>
    </message>
    <message>
        <source>The exercise goes on; this run is kept as unfinished.</source>
        <translation>Die Übung geht weiter; dieser Durchgang wird als unvollendet aufbewahrt.</translation>
    </message>
    <message>
        <source>Velmora could not write the end of this run to the history of answers</source>
        <translation>Velmora konnte das Ende dieses Durchgangs nicht in den Verlauf der Antworten schreiben</translation>
    </message>
    <message>
        <source>The run is kept as unfinished.</source>
        <translation>Der Durchgang wird als unvollendet aufbewahrt.</translation>
    </message>
    <message>
        <source>Velmora could not keep this run in the history of answers in</source>
        <translation>Velmora konnte diesen Durchgang nicht im Verlauf der Antworten aufbewahren</translation>
    </message>
    <message>
        <source>The run is shown but not kept.</source>
        <translation>Der Durchgang wird gezeigt, aber nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>This run&apos;s answers are kept in the new history.</source>
        <translation>Die Antworten dieses Durchgangs werden im neuen Verlauf aufbewahrt.</translation>
    </message>
    <message>
        <source>Velmora could not add the practice without a name to %1 in the history of answers</source>
        <translation>Velmora konnte die Übung ohne Namen im Verlauf der Antworten nicht %1 zurechnen</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>it was written by a newer version of Velmora (history version %1; this version reads up to %2). It is left as it is.</source>
        <translation>sie wurde von einer neueren Version von Velmora geschrieben (Verlaufsversion %1; diese Version liest bis %2). Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Velmora cannot keep the history of answers in
&quot;%1&quot;:
%2</source>
        <translation>Velmora kann den Verlauf der Antworten nicht in
„%1“ aufbewahren:
%2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it cannot be read (Permission denied).</source>
        <translation>sie kann nicht gelesen werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
is damaged (%2). It will be set aside and a new history started at the next Start of an exercise.</source>
        <translation>Der Verlauf der Antworten
„%1“
ist beschädigt (%2). Er wird beim nächsten Start einer Übung beiseitegelegt und ein neuer Verlauf begonnen.</translation>
    </message>
    <message>
        <source>its folder cannot be created.</source>
        <translation>ihr Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1).</source>
        <translation>in ihren Ordner kann nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>it cannot be written (Permission denied).</source>
        <translation>sie kann nicht geschrieben werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>its companion file &quot;%1&quot; cannot be written (Permission denied).</source>
        <translation>ihre Begleitdatei „%1“ kann nicht geschrieben werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was damaged (%2). It was set aside as
&quot;%3&quot;
and a new history was started.</source>
        <translation>Der Verlauf der Antworten
„%1“
war beschädigt (%2). Er wurde als
„%3“
beiseitegelegt und ein neuer Verlauf begonnen.</translation>
    </message>
    <message>
        <source>it is damaged (%1) and could not be set aside.</source>
        <translation>sie ist beschädigt (%1) und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>it was emptied to 0 bytes while Velmora was writing to it</source>
        <translation>er wurde auf 0 Byte geleert, während Velmora in ihn schrieb</translation>
    </message>
    <message>
        <source>it was cut short while Velmora was writing to it</source>
        <translation>er wurde gekürzt, während Velmora in ihn schrieb</translation>
    </message>
    <message>
        <source>its beginning was overwritten while Velmora was writing to it</source>
        <translation>sein Anfang wurde überschrieben, während Velmora in ihn schrieb</translation>
    </message>
    <message>
        <source>its write-ahead log was overwritten while Velmora was writing to it</source>
        <translation>sein Write-Ahead-Log wurde überschrieben, während Velmora in ihn schrieb</translation>
    </message>
</context>
<context>
    <name>InfoWindows</name>
    <message>
        <source>Piano keys :</source>
        <translation>Klaviertasten :</translation>
    </message>
    <message>
        <source>Piano keys, once &quot;%1&quot; is connected :</source>
        <translation>Klaviertasten, sobald „%1“ verbunden ist :</translation>
    </message>
</context>
<context>
    <name>KeyLayoutWindow</name>
    <message>
        <source>Key disposition</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Key disposition :</source>
        <translation>Tastenbelegung :</translation>
    </message>
    <message>
        <source>Left hand: thumb on the space bar, index finger on %1, middle finger on %2, ring finger on %3, little finger on %4. Right hand: thumb on Page Down, index finger on Num Lock, middle finger on the keypad&apos;s /, ring finger on its *, little finger on its -.</source>
        <translation>Linke Hand: Daumen auf der Leertaste, Zeigefinger auf %1, Mittelfinger auf %2, Ringfinger auf %3, kleiner Finger auf %4. Rechte Hand: Daumen auf Bild ab, Zeigefinger auf Num, Mittelfinger auf / des Ziffernblocks, Ringfinger auf seinem *, kleiner Finger auf seinem -.</translation>
    </message>
</context>
<context>
    <name>KeyboardPicture</name>
    <message>
        <source>L</source>
        <comment>left hand, on a piano key</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <comment>right hand, on a piano key</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>%1: %2 finger %3</source>
        <translation>%1: Finger %3 der %2</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>linken Hand</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechten Hand</translation>
    </message>
    <message>
        <source>No key is placed yet</source>
        <translation>Noch ist keine Taste platziert</translation>
    </message>
</context>
<context>
    <name>LevelDialog</name>
    <message>
        <source>Absolute beginner</source>
        <translation>Blutiger Anfänger</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mittelstufe</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Select level for the test</source>
        <translation>Stufe für den Test wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1 (a tick every %2 ms)</source>
        <translation>%1 (ein Tick alle %2 ms)</translation>
    </message>
    <message>
        <source>Level %1 kept: the last run had no answers.</source>
        <translation>Stufe bleibt %1: Der letzte Durchgang hatte keine Antworten.</translation>
    </message>
    <message>
        <source>Next run: %1, one level faster. The last run was %2 right and half the answers came within %3 ms, well before the first tick.</source>
        <translation>Nächster Durchgang: %1, eine Stufe schneller. Der letzte Durchgang war zu %2 richtig, und die Hälfte der Antworten kam innerhalb von %3 ms, deutlich vor dem ersten Tick.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right and quick, and there is no faster level.</source>
        <translation>Nächster Durchgang: wieder %1. Der letzte Durchgang war zu %2 richtig und schnell, und es gibt keine schnellere Stufe.</translation>
    </message>
    <message>
        <source>Next run: %1, one level slower. The last run was %2 right, under 80%.</source>
        <translation>Nächster Durchgang: %1, eine Stufe langsamer. Der letzte Durchgang war zu %2 richtig, unter 80%.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right, under 80%, and there is no slower level.</source>
        <translation>Nächster Durchgang: wieder %1. Der letzte Durchgang war zu %2 richtig, unter 80%, und es gibt keine langsamere Stufe.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right, but half the answers took longer than %3 ms (half a tick).</source>
        <translation>Nächster Durchgang: wieder %1. Der letzte Durchgang war zu %2 richtig, aber die Hälfte der Antworten brauchte länger als %3 ms (einen halben Tick).</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right: between 80% and 95%, the right place to practise.</source>
        <translation>Nächster Durchgang: wieder %1. Der letzte Durchgang war zu %2 richtig: zwischen 80% und 95%, genau richtig zum Üben.</translation>
    </message>
</context>
<context>
    <name>MemoryCore</name>
    <message>
        <source>MEMORIZE</source>
        <translation>MERKEN</translation>
    </message>
    <message>
        <source>REPEAT</source>
        <translation>WIEDERHOLEN</translation>
    </message>
</context>
<context>
    <name>MemoryWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Zu&amp;fallsübungen</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Se&amp;quenzübungen</translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation>&amp;Gedächtnisübung</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>Übung &amp;wählen</translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation>&amp;Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Number of memory tasks</source>
        <translation>Anzahl der &amp;Gedächtnisaufgaben</translation>
    </message>
    <message>
        <source>Notes per task</source>
        <translation>Noten pro Aufgabe</translation>
    </message>
</context>
<context>
    <name>MidiInputDialog</name>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>&amp;Play the exercises on:</source>
        <translation>Die Übungen &amp;spielen auf:</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message>
        <source>The computer cannot hear a piano yet. Connect the piano to the computer with its USB cable, switch it on and open this dialog again. If it is still not listed, the computer&apos;s MIDI service needs to be started (see Help, &quot;Playing on a digital piano&quot;). Until then the computer keys answer as always.</source>
        <translation>Der Computer hört noch kein Klavier. Verbinden Sie das Klavier über sein USB-Kabel mit dem Computer, schalten Sie es ein und öffnen Sie diesen Dialog erneut. Steht es dann immer noch nicht in der Liste, muss der MIDI-Dienst des Computers gestartet werden (siehe Hilfe, „Auf einem Digitalpiano spielen“). Bis dahin antworten wie immer die Tasten des Computers.</translation>
    </message>
    <message>
        <source>Details: no MIDI system answered (neither the ALSA sequencer nor a JACK server is running).</source>
        <translation>Einzelheiten: Kein MIDI-System hat geantwortet (weder der ALSA-Sequencer noch ein JACK-Server läuft).</translation>
    </message>
    <message>
        <source>No MIDI source was found (looked in: %1). Connect the piano and switch it on, then open this dialog again.</source>
        <translation>Es wurde keine MIDI-Quelle gefunden (gesucht in: %1). Schließen Sie das Klavier an, schalten Sie es ein und öffnen Sie diesen Dialog erneut.</translation>
    </message>
    <message>
        <source>None (computer keyboard only)</source>
        <translation>Keines (nur die Computertastatur)</translation>
    </message>
    <message>
        <source>The MIDI sources the computer offers, and the computer keyboard alone</source>
        <translation>Die MIDI-Quellen, die der Computer anbietet, und die Computertastatur allein</translation>
    </message>
    <message>
        <source>What the computer found</source>
        <translation>Was der Computer gefunden hat</translation>
    </message>
    <message>
        <source>For whoever helps: the MIDI systems asked</source>
        <translation>Für den, der hilft: die befragten MIDI-Systeme</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Enter your name to personify result log</source>
        <translation>Geben Sie Ihren Namen für das Ergebnisprotokoll ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Written with each result in the results log; left empty, the name is Anonymous</source>
        <translation>Wird mit jedem Ergebnis ins Ergebnisprotokoll geschrieben; bleibt das Feld leer, lautet der Name Anonymous</translation>
    </message>
</context>
<context>
    <name>PianoCommands</name>
    <message>
        <source>The piano &quot;%1&quot; is no longer connected (unplugged, switched off, or its MIDI server stopped).
The computer keys go on answering; the piano answers again as soon as it is back.</source>
        <translation>Das Klavier „%1“ ist nicht mehr verbunden (ausgesteckt, ausgeschaltet oder sein MIDI-Server wurde beendet).
Die Computertasten antworten weiter; das Klavier antwortet wieder, sobald es zurück ist.</translation>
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
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>The placement of your hands</source>
        <translation>Lage der Hände</translation>
    </message>
</context>
<context>
    <name>PlaceHandsDialog</name>
    <message>
        <source>Place hands</source>
        <translation>Hände platzieren</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>S&amp;tandard placement</source>
        <translation>S&amp;tandardlage</translation>
    </message>
    <message>
        <source>No piano is chosen: choose one under Options &gt; MIDI input… first.</source>
        <translation>Kein Klavier gewählt: Wählen Sie zuerst eines unter Optionen &gt; MIDI-Eingang…</translation>
    </message>
    <message>
        <source>The piano &quot;%1&quot; is not connected: switch it on or plug it in, and play once this line has gone.</source>
        <translation>Das Klavier „%1“ ist nicht verbunden: Schalten Sie es ein oder stecken Sie es ein, und spielen Sie, sobald diese Zeile verschwunden ist.</translation>
    </message>
    <message>
        <source>Done. OK keeps this placement.</source>
        <translation>Fertig. OK behält diese Lage.</translation>
    </message>
    <message>
        <source>Play the key for the %1&apos;s finger %2 (%3).</source>
        <translation>Spielen Sie die Taste für Finger %2 der %1 (%3).</translation>
    </message>
    <message>
        <source>%1 is already finger %2 of the %3: play another key.</source>
        <translation>%1 ist schon Finger %2 der %3: Spielen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>The key to play next</source>
        <translation>Die Taste, die als Nächstes zu spielen ist</translation>
    </message>
    <message>
        <source>Why the key played was not taken</source>
        <translation>Warum die gespielte Taste nicht übernommen wurde</translation>
    </message>
    <message>
        <source>Why no key can be played in yet</source>
        <translation>Warum noch keine Taste eingespielt werden kann</translation>
    </message>
    <message>
        <source>Forgets the keys played in this time and asks again from the left thumb</source>
        <translation>Vergisst die diesmal gespielten Tasten und fragt wieder ab dem linken Daumen</translation>
    </message>
    <message>
        <source>The left hand on C3 to G3, the right hand on C4 to G4</source>
        <translation>Die linke Hand auf C3 bis G3, die rechte Hand auf C4 bis G4</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>%1, finger %2: no right answer yet, against %3% right for the rest of the hand</source>
        <translation>%1, Finger %2: noch keine richtige Antwort, gegen %3% richtig beim Rest der Hand</translation>
    </message>
    <message>
        <source>%1, finger %2: smoothed time %3 ms against %4 ms for the rest of the hand, %5% right against %6%</source>
        <translation>%1, Finger %2: geglättete Zeit %3 ms gegen %4 ms beim Rest der Hand, %5% richtig gegen %6%</translation>
    </message>
    <message>
        <source>%1: none yet (a finger is judged after ten answers, against the other fingers of its hand, and is asked as often as the others until then)</source>
        <translation>%1: noch keiner (ein Finger wird nach zehn Antworten beurteilt, gegen die anderen Finger seiner Hand, und bis dahin so oft gefragt wie die anderen)</translation>
    </message>
    <message>
        <source>%1: none (every finger judged keeps up with the rest of the hand)</source>
        <translation>%1: keiner (jeder beurteilte Finger hält mit dem Rest der Hand mit)</translation>
    </message>
    <message>
        <source>In focus, asked most until it keeps up with the rest of its hand: %1.</source>
        <translation>Im Fokus, am meisten gefragt, bis er mit dem Rest seiner Hand mithält: %1.</translation>
    </message>
    <message>
        <source>At the rate of its last %1 runs it is about at its target now.</source>
        <translation>Beim Tempo seiner letzten %1 Durchgänge ist er jetzt etwa an seinem Ziel.</translation>
    </message>
    <message>
        <source>At the rate of its last %1 runs (%2 ms faster a run), about %3 more runs until it keeps up with the rest of its hand (%4 ms).</source>
        <translation>Beim Tempo seiner letzten %1 Durchgänge (%2 ms schneller pro Durchgang) noch etwa %3 Durchgänge, bis er mit dem Rest seiner Hand mithält (%4 ms).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>left hand :</source>
        <translation>linke Hand :</translation>
    </message>
    <message>
        <source>right hand :</source>
        <translation>rechte Hand :</translation>
    </message>
    <message>
        <source>Total score :</source>
        <translation>Gesamtpunkte :</translation>
    </message>
    <message>
        <source>Left hand - score :</source>
        <translation>Linke Hand – Punkte :</translation>
    </message>
    <message>
        <source>Right hand - score :</source>
        <translation>Rechte Hand – Punkte :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;View results</source>
        <translation>Ergebnisse &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Key dispositon</source>
        <translation>&amp;Tastenbelegung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;MIDI input…</source>
        <translation>&amp;MIDI-Eingang…</translation>
    </message>
    <message>
        <source>&amp;Place hands…</source>
        <translation>&amp;Hände platzieren…</translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation>Gedächtnistest</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>Daumen</translation>
    </message>
    <message>
        <source>index finger</source>
        <translation>Zeigefinger</translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation>Mittelfinger</translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation>Ringfinger</translation>
    </message>
    <message>
        <source>little finger</source>
        <translation>kleiner Finger</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>linken Hand</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechten Hand</translation>
    </message>
    <message>
        <source>Random test</source>
        <translation>Zufallstest</translation>
    </message>
    <message>
        <source>Sequential    exercise :</source>
        <translation>Sequenzübung :</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation>&amp;Linke Hand: Kombinationen</translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation>&amp;Rechte Hand: Kombinationen</translation>
    </message>
    <message>
        <source>Still fingers</source>
        <translation>Ruhige Finger</translation>
    </message>
    <message>
        <source>Blue: hold down (dashed: not yet down). Orange: strike. Red: lifted.</source>
        <translation>Blau: niederhalten (gestrichelt: noch nicht unten). Orange: anschlagen. Rot: gehoben.</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to a name…</source>
        <translation>Übung ohne Namen einem Namen &amp;hinzufügen…</translation>
    </message>
</context>
<context>
    <name>RandomWindow</name>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>Zu&amp;fall</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Se&amp;quenzübungen</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>&amp;Gedächtnisübungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>Übung &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation>&amp;Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>N&amp;umber of sequences</source>
        <translation>Anzahl der Se&amp;quenzen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation>&amp;Linke Hand: Kombinationen</translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation>&amp;Rechte Hand: Kombinationen</translation>
    </message>
    <message>
        <source>Follow my &amp;weak fingers</source>
        <translation>Meinen schwachen Fingern &amp;folgen</translation>
    </message>
    <message>
        <source>&amp;Adjust the level to me</source>
        <translation>Stufe an mich an&amp;passen</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot;</source>
        <translation>Einstellung „%1“</translation>
    </message>
</context>
<context>
    <name>RecordCursor</name>
    <message>
        <source>No database file is set to read table &quot;%1&quot; from</source>
        <translation>Es ist keine Datenbankdatei angegeben, aus der die Tabelle „%1“ gelesen werden soll</translation>
    </message>
    <message>
        <source>Database file &quot;%1&quot; is missing from %2</source>
        <translation>Die Datenbankdatei „%1“ fehlt in %2</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 ist keine Datenbankdatei</translation>
    </message>
    <message>
        <source>Database file %1 is empty</source>
        <translation>Die Datenbankdatei %1 ist leer</translation>
    </message>
    <message>
        <source>No table is set to read from %1</source>
        <translation>Es ist keine Tabelle angegeben, die aus %1 gelesen werden soll</translation>
    </message>
    <message>
        <source>Database file %1 cannot be read: %2</source>
        <translation>Die Datenbankdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is missing from %2</source>
        <translation>Die Tabelle „%1“ fehlt in %2</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is missing from table &quot;%2&quot; in %3</source>
        <translation>Die Spalte „%1“ fehlt in der Tabelle „%2“ in %3</translation>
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
        <translation>Das Ergebnisprotokoll neben dem Programm
„%1“
kann nicht geschrieben werden (%2). Die Ergebnisse dieser Sitzung werden stattdessen in
„%3“
geschrieben, und „Ergebnisse anzeigen“ öffnet diese Datei.</translation>
    </message>
</context>
<context>
    <name>SequentialWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Zu&amp;fallsübungen</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Se&amp;quenzübungen</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>&amp;Gedächtnisübungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>Übung &amp;wählen</translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation>&amp;Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Number of sequences</source>
        <translation>Anzahl der Se&amp;quenzen</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Too few answers yet to name the weakest finger.</source>
        <translation>Noch zu wenige Antworten, um den schwächsten Finger zu nennen.</translation>
    </message>
    <message>
        <source>Only one finger of a hand has answers enough: nothing to compare it with yet.</source>
        <translation>Nur ein Finger einer Hand hat genug Antworten: Es gibt noch nichts, womit er sich vergleichen ließe.</translation>
    </message>
    <message>
        <source>No finger stands out: each is as fast and as sure as the rest of its hand, within chance.</source>
        <translation>Kein Finger fällt aus dem Rahmen: Jeder ist, im Rahmen des Zufalls, so schnell und sicher wie der Rest seiner Hand.</translation>
    </message>
    <message>
        <source>%1, finger %2</source>
        <translation>%1, Finger %2</translation>
    </message>
    <message>
        <source>%1% wrong</source>
        <translation>%1 % falsch</translation>
    </message>
    <message>
        <source>%1: no correct answer; %2</source>
        <translation>%1: keine richtige Antwort; %2</translation>
    </message>
    <message>
        <source>%1: median %2 ms</source>
        <translation>%1: Median %2 ms</translation>
    </message>
    <message>
        <source>, %1 ms slower than the rest of the hand</source>
        <translation>, %1 ms langsamer als der Rest der Hand</translation>
    </message>
    <message>
        <source>, %1 ms faster than the rest of the hand</source>
        <translation>, %1 ms schneller als der Rest der Hand</translation>
    </message>
    <message>
        <source>, as fast as the rest of the hand</source>
        <translation>, so schnell wie der Rest der Hand</translation>
    </message>
    <message numerus="yes">
        <source>No finger moved in place of another in %n answer.</source>
        <translation>
            <numerusform>In %n Antwort hat sich kein Finger an Stelle eines anderen bewegt.</numerusform>
            <numerusform>In %n Antworten hat sich kein Finger an Stelle eines anderen bewegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No finger moved in place of another in %n answers.</source>
        <translation>
            <numerusform>In %n Antwort hat sich kein Finger an Stelle eines anderen bewegt.</numerusform>
            <numerusform>In %n Antworten hat sich kein Finger an Stelle eines anderen bewegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: when %2 was asked, %3 moved %4</source>
        <translation>%1: Wenn %2 gefragt war, bewegte sich %3 %4</translation>
    </message>
    <message>
        <source>; as often, %1: %2 for %3</source>
        <translation>; ebenso oft %1: %2 statt %3</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>Durchgang %1</translation>
    </message>
    <message>
        <source>runs %1–%2</source>
        <translation>Durchgänge %1–%2</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&lt;b&gt;No answers here yet.&lt;/b&gt; Open an exercise from the Test menu, choose Start and answer with the finger keys: every answer is kept and shown here, finger by finger. A good answer comes within the level&apos;s pace: before the first tick it earns all 5 points, and each tick costs one. &lt;a href=&quot;help&quot;&gt;How to read the statistics&lt;/a&gt;</source>
        <translation>&lt;b&gt;Hier gibt es noch keine Antworten.&lt;/b&gt; Öffnen Sie eine Übung im Menü Test, wählen Sie Start und antworten Sie mit den Fingertasten: Jede Antwort wird aufbewahrt und hier Finger für Finger gezeigt. Eine gute Antwort kommt im Tempo der Stufe: Vor dem ersten Tick bringt sie alle 5 Punkte, jeder Tick kostet einen. &lt;a href=&quot;help&quot;&gt;So lesen Sie die Statistik&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>% correct</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Median ms</translation>
    </message>
    <message>
        <source>Spread ms</source>
        <translation>Streuung ms</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Velocity spread</source>
        <translation>Anschlagstreuung</translation>
    </message>
    <message>
        <source>Median time of the correct answers. A good one is within the level&apos;s pace: an answer before the first tick earns all 5 points, one less for each tick.</source>
        <translation>Median der Zeit der richtigen Antworten. Ein guter Wert liegt im Tempo der Stufe: Eine Antwort vor dem ersten Tick bringt alle 5 Punkte, jeder Tick einen weniger.</translation>
    </message>
    <message>
        <source>Interquartile range of the correct answers&apos; times</source>
        <translation>Interquartilsabstand der Zeiten der richtigen Antworten</translation>
    </message>
    <message>
        <source>Mean points per answer. The last task of a random run earns nothing by the rules; it is left out here (marked last_task in the exported file).</source>
        <translation>Mittlere Punkte je Antwort. Die letzte Aufgabe eines Zufallsdurchgangs bringt nach den Regeln nichts; sie ist hier weggelassen (in der exportierten Datei mit last_task markiert).</translation>
    </message>
    <message>
        <source>Mean velocity (1-127) of the correct answers played on a piano</source>
        <translation>Mittlere Anschlagstärke (1-127) der richtigen, auf einem Klavier gespielten Antworten</translation>
    </message>
    <message>
        <source>Standard deviation of those velocities: the smaller, the more even the finger&apos;s touch (from two answers on)</source>
        <translation>Standardabweichung dieser Anschlagstärken: Je kleiner, desto gleichmäßiger der Anschlag des Fingers (ab zwei Antworten)</translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation>Links %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Rechts %1</translation>
    </message>
    <message>
        <source>no finger</source>
        <translation>kein Finger</translation>
    </message>
    <message>
        <source>Rows: the finger asked. Columns: the finger whose key was released.</source>
        <translation>Zeilen: der gefragte Finger. Spalten: der Finger, dessen Taste losgelassen wurde.</translation>
    </message>
    <message>
        <source>Each finger</source>
        <translation>Jeder Finger</translation>
    </message>
    <message>
        <source>Which finger moved (rows: asked; columns: released)</source>
        <translation>Welcher Finger sich bewegte (Zeilen: gefragt; Spalten: losgelassen)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Hand:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Färben nach:</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Der Verlauf wird gelesen…</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Alle Übungen</translation>
    </message>
    <message>
        <source>Both hands</source>
        <translation>Beide Hände</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Letzter Durchgang</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Median reaction time</source>
        <translation>Median der Reaktionszeit</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Treffsicherheit</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v von %m Durchgängen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answer</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run</source>
        <translation>
            <numerusform>%n Durchgang</numerusform>
            <numerusform>%n Durchgängen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n Durchgang</numerusform>
            <numerusform>%n Durchgängen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier run from the results log</source>
        <translation>
            <numerusform>; %n früherer Durchgang aus dem Ergebnisprotokoll</numerusform>
            <numerusform>; %n frühere Durchgänge aus dem Ergebnisprotokoll</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier runs from the results log</source>
        <translation>
            <numerusform>; %n früherer Durchgang aus dem Ergebnisprotokoll</numerusform>
            <numerusform>; %n frühere Durchgänge aus dem Ergebnisprotokoll</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n key while a memory pattern showed, not counted</source>
        <translation>
            <numerusform>; %n Taste während eines gezeigten Gedächtnismusters, nicht gezählt</numerusform>
            <numerusform>; %n Tasten während eines gezeigten Gedächtnismusters, nicht gezählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n keys while a memory pattern showed, not counted</source>
        <translation>
            <numerusform>; %n Taste während eines gezeigten Gedächtnismusters, nicht gezählt</numerusform>
            <numerusform>; %n Tasten während eines gezeigten Gedächtnismusters, nicht gezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>: light is best, dark is worst</source>
        <translation>: hell ist am besten, dunkel am schlechtesten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>Median reaction time per finger (correct answers)</source>
        <translation>Median der Reaktionszeit je Finger (richtige Antworten)</translation>
    </message>
    <message>
        <source>Accuracy per finger</source>
        <translation>Treffsicherheit je Finger</translation>
    </message>
    <message>
        <source>Each run&apos;s points, left hand</source>
        <translation>Punkte jedes Durchgangs, linke Hand</translation>
    </message>
    <message>
        <source>Each run&apos;s points, right hand</source>
        <translation>Punkte jedes Durchgangs, rechte Hand</translation>
    </message>
    <message>
        <source>Each run&apos;s total</source>
        <translation>Gesamtpunkte jedes Durchgangs</translation>
    </message>
    <message>
        <source> (where there are many, each dot is the mean of consecutive runs)</source>
        <translation> (bei vielen ist jeder Punkt das Mittel aufeinanderfolgender Durchgänge)</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importiert)</translation>
    </message>
    <message>
        <source>The answers could not be written to &quot;%1&quot;: %2</source>
        <translation>Die Antworten konnten nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answer written to &quot;%1&quot;</source>
        <translation>
            <numerusform>%n Antwort nach „%1“ geschrieben</numerusform>
            <numerusform>%n Antworten nach „%1“ geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to &quot;%1&quot;</source>
        <translation>
            <numerusform>%n Antwort nach „%1“ geschrieben</numerusform>
            <numerusform>%n Antworten nach „%1“ geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Export answers</source>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>What the figures count</source>
        <translation>Was die Zahlen zählen</translation>
    </message>
    <message>
        <source>What to do first</source>
        <translation>Was zuerst zu tun ist</translation>
    </message>
    <message>
        <source>Reading the history</source>
        <translation>Der Verlauf wird gelesen</translation>
    </message>
    <message>
        <source>Runs read so far</source>
        <translation>Bisher gelesene Durchgänge</translation>
    </message>
    <message>
        <source>The finger that stands out from the rest of its hand</source>
        <translation>Der Finger, der aus dem Rest seiner Hand heraussticht</translation>
    </message>
    <message>
        <source>One row per finger: answers, share correct, median and spread of the times, points, velocity</source>
        <translation>Eine Zeile je Finger: Antworten, Anteil richtig, Median und Streuung der Zeiten, Punkte, Anschlag</translation>
    </message>
    <message>
        <source>The most frequent confusion, in words</source>
        <translation>Die häufigste Verwechslung, in Worten</translation>
    </message>
    <message>
        <source>One line per finger, by day or by run; the table Each finger holds its figures</source>
        <translation>Eine Linie je Finger, nach Tag oder Durchgang; die Tabelle Jeder Finger enthält ihre Zahlen</translation>
    </message>
    <message>
        <source>One mark per run, its shape telling the exercise</source>
        <translation>Eine Marke je Durchgang, ihre Form zeigt die Übung</translation>
    </message>
    <message>
        <source>Whose answers are counted: the name given under User &gt; New</source>
        <translation>Wessen Antworten gezählt werden: der unter Benutzer &gt; Neu angegebene Name</translation>
    </message>
    <message>
        <source>Which exercise&apos;s answers are counted</source>
        <translation>Welche Übung gezählt wird</translation>
    </message>
    <message>
        <source>Which hand&apos;s answers are counted</source>
        <translation>Welche Hand gezählt wird</translation>
    </message>
    <message>
        <source>Since when answers are counted</source>
        <translation>Seit wann Antworten gezählt werden</translation>
    </message>
    <message>
        <source>What shades the fingertips in the picture of the hands</source>
        <translation>Was die Fingerspitzen im Bild der Hände einfärbt</translation>
    </message>
    <message>
        <source>Writes the answers counted here to a CSV file</source>
        <translation>Schreibt die hier gezählten Antworten in eine CSV-Datei</translation>
    </message>
    <message>
        <source>Each finger against the target</source>
        <translation>Jeder Finger gegen das Ziel</translation>
    </message>
    <message>
        <source>The fingers the random test asks more often</source>
        <translation>Die Finger, die der Zufallstest öfter abfragt</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The evenness runs counted below</source>
        <translation>Die unten gezählten Durchgänge der Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Timing spread per day</source>
        <translation>Zeitstreuung je Tag</translation>
    </message>
    <message>
        <source>One line per hand: the standard deviation of the intervals between notes, by day, and the line at 10 ms from which unevenness is heard</source>
        <translation>Eine Linie je Hand: die Standardabweichung der Abstände zwischen den Noten, Tag für Tag, und die Linie bei 10 ms, ab der Ungleichmäßigkeit hörbar wird</translation>
    </message>
    <message>
        <source>Each finger&apos;s lateness per day, against its hand&apos;s line (bold: 10 ms or more, enough to hear)</source>
        <translation>Verspätung jedes Fingers je Tag, gemessen an der Linie seiner Hand (fett: 10 ms oder mehr, hörbar)</translation>
    </message>
    <message>
        <source>Each finger&apos;s lateness per day</source>
        <translation>Verspätung jedes Fingers je Tag</translation>
    </message>
    <message>
        <source>One row per day, one column per finger: its mean lateness in ms against its hand&apos;s line, + late, − early</source>
        <translation>Eine Zeile je Tag, eine Spalte je Finger: seine mittlere Verspätung in ms gegenüber der Linie seiner Hand, + zu spät, − zu früh</translation>
    </message>
    <message>
        <source>The tasks with keys held counted below</source>
        <translation>Die unten gezählten Aufgaben mit gehaltenen Tasten</translation>
    </message>
    <message>
        <source>Per finger: its median strike with the others held minus its median in the random test, where nothing is held (the tie: the more, the more the finger is tied to its neighbours), and its lifts per 100 tasks in which it held. Per day; per week when the runs span more than two weeks.</source>
        <translation>Je Finger: sein Median beim Anschlag, während die anderen halten, minus sein Median im Zufallstest, in dem nichts gehalten wird (die Bindung: je größer, desto fester hängt der Finger an seinen Nachbarn), und seine Hebungen je 100 Aufgaben, in denen er hielt. Je Tag; je Woche, wenn die Durchgänge mehr als zwei Wochen umfassen.</translation>
    </message>
    <message>
        <source>How to read the ties</source>
        <translation>Wie die Bindungen zu lesen sind</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Ties between fingers</source>
        <translation>Bindungen zwischen den Fingern</translation>
    </message>
    <message>
        <source>One row per day or week, one column per finger: the tie in ms and the lifts per 100 tasks held</source>
        <translation>Eine Zeile je Tag oder Woche, eine Spalte je Finger: die Bindung in ms und die Hebungen je 100 Halteaufgaben</translation>
    </message>
    <message>
        <source>Timing spread per day (SD of the intervals between notes)</source>
        <translation>Zeitstreuung je Tag (Standardabweichung der Abstände zwischen den Noten)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Audible from 10 ms</source>
        <translation>Hörbar ab 10 ms</translation>
    </message>
    <message>
        <source>Evenness at tempo over time (runs: %1)</source>
        <translation>Gleichmäßigkeit im Tempo im Verlauf (Durchgänge: %1)</translation>
    </message>
    <message>
        <source>Audibly late</source>
        <translation>Hörbar zu spät</translation>
    </message>
    <message>
        <source>Audibly early</source>
        <translation>Hörbar zu früh</translation>
    </message>
    <message>
        <source>Ties between fingers (tasks: %1)</source>
        <translation>Bindungen zwischen den Fingern (Aufgaben: %1)</translation>
    </message>
    <message>
        <source>%1 lifts/100</source>
        <translation>%1 Hebungen/100</translation>
    </message>
    <message>
        <source>With the others held: median %1 ms of %2 clean strikes. Nothing held (the free tasks of the same runs): median %3 ms of %4 strikes. Tie: held − free; negative means faster with the others held. Noise: ±%7 ms; in bold only when the tie is larger. Lifts: %5 in %6 tasks held.</source>
        <translation>Mit gehaltenen anderen: Median %1 ms aus %2 sauberen Anschlägen. Nichts gehalten (die freien Aufgaben derselben Durchgänge): Median %3 ms aus %4 Anschlägen. Bindung: gehalten − frei; negativ heißt schneller mit gehaltenen anderen. Rauschen: ±%7 ms; fett nur, wenn die Bindung größer ist. Hebungen: %5 in %6 Halteaufgaben.</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time against its target, the rest of its hand&apos;s</source>
        <translation>Die geglättete Zeit jedes Fingers gegen sein Ziel, die des Rests seiner Hand</translation>
    </message>
    <message>
        <source>How many more runs until the weakest finger keeps up with its hand, at this rate</source>
        <translation>Wie viele Durchgänge noch, bis der schwächste Finger bei diesem Tempo mit seiner Hand mithält</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time against the rest of its hand (all exercises of this name)</source>
        <translation>Die geglättete Zeit jedes Fingers gegen den Rest seiner Hand (alle Übungen dieses Namens)</translation>
    </message>
</context>
<context>
    <name>StatisticsWorker</name>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>StillCore</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Lifted %1: hold it down again</source>
        <translation>%1 gehoben: wieder halten</translation>
    </message>
    <message>
        <source>Lifted %1: hold them again</source>
        <translation>%1 gehoben: wieder halten</translation>
    </message>
    <message>
        <source>Hold %1 down</source>
        <translation>Finger %1 niederhalten</translation>
    </message>
    <message>
        <source>Held again: no points this task</source>
        <translation>Wieder unten: Aufgabe ohne Punkte</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Finger %1 gehalten</translation>
    </message>
    <message>
        <source>The keys of finger %1 did not arrive while other keys did: this computer keyboard cannot report that many keys held together (it reported at most %2 at once).

Still fingers needs a keyboard that reports every key held (&quot;n-key rollover&quot;), or a piano: Options &gt; MIDI input….</source>
        <translation>Die Tasten von Finger %1 kamen nicht an, während andere Tasten ankamen: Diese Computertastatur kann nicht so viele gleichzeitig gehaltene Tasten melden (sie meldete höchstens %2 auf einmal).

Ruhige Finger braucht eine Tastatur, die jede gehaltene Taste meldet („n-key rollover“), oder ein Klavier: Optionen &gt; MIDI-Eingang….</translation>
    </message>
    <message>
        <source>Let go of %1</source>
        <translation>Lassen Sie %1 los</translation>
    </message>
    <message>
        <source>Free: no key held</source>
        <translation>Frei: keine Taste gehalten</translation>
    </message>
</context>
<context>
    <name>StillWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Zu&amp;fallsübungen</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Se&amp;quenzübungen</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>&amp;Gedächtnisübungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Held fingers…</source>
        <translation>&amp;Gehaltene Finger…</translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation>&amp;Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>The results of this run could not be read from the history of answers:
%1</source>
        <translation>Die Ergebnisse dieses Durchgangs konnten nicht aus dem Verlauf der Antworten gelesen werden:
%1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>This run: 1 task.</source>
        <translation>Dieser Durchgang: 1 Aufgabe.</translation>
    </message>
    <message>
        <source>This run: %1 tasks.</source>
        <translation>Dieser Durchgang: %1 Aufgaben.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Median, others held</source>
        <translation>Median, andere gehalten</translation>
    </message>
    <message>
        <source>Median, nothing held</source>
        <translation>Median, nichts gehalten</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>Lifts per 100 tasks held</source>
        <translation>Hebungen je 100 Halteaufgaben</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>What the marks on the fingertips mean</source>
        <translation>Was die Zeichen auf den Fingerspitzen bedeuten</translation>
    </message>
    <message>
        <source>The tie is how much slower a finger strikes while the others hold than in this run&apos;s free tasks (nothing held, timed the same way); a negative tie: faster with the others held. In bold where it is larger than its noise (two standard errors).</source>
        <translation>Die Bindung ist, um wie viel langsamer ein Finger anschlägt, während die anderen halten, als in den freien Aufgaben dieses Durchgangs (nichts gehalten, gleich gemessen); eine negative Bindung: schneller mit gehaltenen anderen. Fett, wo sie größer als ihr Rauschen ist (zwei Standardfehler).</translation>
    </message>
    <message>
        <source>The setting of held fingers</source>
        <translation>Gehaltene Finger</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora trains the independence of a pianist&apos;s ten fingers.</source>
        <translation>Velmora schult die Unabhängigkeit der zehn Finger eines Pianisten.</translation>
    </message>
</context>
</TS>
