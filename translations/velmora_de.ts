<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is testing and enhancing manual abilities indispensable for better piano playing .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora is made by the Velmora team for pianists who want both hands to be equally free. Practise a little every day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoosePracticeDialog</name>
    <message>
        <source>Choose your exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Choose number of tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose number of tasks for each hand from list :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose number of sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose number of sequences :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose number of memory tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose number of memory tasks :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseCore</name>
    <message>
        <source>End of exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not write this result to the results log
&quot;%1&quot;:
%2

The exercise goes on, but this result is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Random test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequential exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results have been logged yet. The results log
&quot;%1&quot;
is written when an exercise ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not start a text editor to show the results log
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerCombinationDialog</name>
    <message>
        <source>1,2,3,4,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,2,3,4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2,3,4,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,2,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2,3,4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3,4,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3,4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left hand finger combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand finger combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandsPicture</name>
    <message>
        <source>Left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Velmora Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Velmora could not write this run to the history of answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise goes on, but its answers are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started with this run&apos;s answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not write an answer to the history of answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise goes on; this run is kept as unfinished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not write the end of this run to the history of answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run is kept as unfinished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>it was written by a newer version of Velmora (history version %1; this version reads up to %2). It is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot keep the history of answers in
&quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (Permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
is damaged (%2). It will be set aside and a new history started at the next Start of an exercise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be written (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be written (Permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its companion file &quot;%1&quot; cannot be written (Permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was damaged (%2). It was set aside as
&quot;%3&quot;
and a new history was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1) and could not be set aside.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoWindows</name>
    <message>
        <source>Piano keys :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano keys, once &quot;%1&quot; is connected :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyLayoutWindow</name>
    <message>
        <source>Key disposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key disposition :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelDialog</name>
    <message>
        <source>Absolute beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select level for the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryCore</name>
    <message>
        <source>MEMORIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPEAT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of memory tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes per task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiInputDialog</name>
    <message>
        <source>MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play the exercises on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer cannot hear a piano yet. Connect the piano to the computer with its USB cable, switch it on and open this dialog again. If it is still not listed, the computer&apos;s MIDI service needs to be started (see Help, &quot;Playing on a digital piano&quot;). Until then the computer keys answer as always.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details: no MIDI system answered (neither the ALSA sequencer nor a JACK server is running).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI source was found (looked in: %1). Connect the piano and switch it on, then open this dialog again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (computer keyboard only)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Enter your name to personify result log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PianoCommands</name>
    <message>
        <source>The piano &quot;%1&quot; is no longer connected (unplugged, switched off, or its MIDI server stopped).
The computer keys go on answering; the piano answers again as soon as it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PianoInput</name>
    <message>
        <source>The MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The placement of your hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 you chose holds until Velmora is closed, but it could not be remembered for the next start: the file
&quot;%2&quot;
cannot be written. Check that it and its folder are yours and not read-only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceHandsDialog</name>
    <message>
        <source>Place hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tandard placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No piano is chosen: choose one under Options &gt; MIDI input… first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The piano &quot;%1&quot; is not connected: switch it on or plug it in, and play once this line has gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done. OK keeps this placement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the key for the %1&apos;s finger %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already finger %2 of the %3: play another key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>left hand :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right hand :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total score :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left hand - score :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand - score :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key dispositon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MIDI input…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Place hands…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>index finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>little finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequential    exercise :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomWindow</name>
    <message>
        <source>Ra&amp;ndom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umber of sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequentialWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Too few answers yet to name the weakest finger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one finger of a hand has answers enough: nothing to compare it with yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finger stands out: each is as fast and as sure as the rest of its hand, within chance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, finger %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no correct answer; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: median %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 ms slower than the rest of the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 ms faster than the rest of the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, as fast as the rest of the hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finger moved in place of another in %n answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finger moved in place of another in %n answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: when %2 was asked, %3 moved %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; as often, %1: %2 for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics::Accumulator</name>
    <message>
        <source>run %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;No answers here yet.&lt;/b&gt; Open an exercise from the Test menu, choose Start and answer with the finger keys: every answer is kept and shown here, finger by finger. A good answer comes within the level&apos;s pace: before the first tick it earns all 5 points, and each tick costs one. &lt;a href=&quot;help&quot;&gt;How to read the statistics&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time of the correct answers. A good one is within the level&apos;s pace: an answer before the first tick earns all 5 points, one less for each tick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interquartile range of the correct answers&apos; times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean points per answer. The last task of a random run earns nothing by the rules; it is left out here (marked last_task in the exported file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean velocity (1-127) of the correct answers played on a piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation of those velocities: the smaller, the more even the finger&apos;s touch (from two answers on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: the finger asked. Columns: the finger whose key was released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which finger moved (rows: asked; columns: released)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median reaction time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n answer</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier run from the results log</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier runs from the results log</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n key while a memory pattern showed, not counted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n keys while a memory pattern showed, not counted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>: light is best, dark is worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median reaction time per finger (correct answers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run&apos;s points, left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run&apos;s points, right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run&apos;s total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (where there are many, each dot is the mean of consecutive runs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers could not be written to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n answer written to &quot;%1&quot;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to &quot;%1&quot;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWorker</name>
    <message>
        <source>The export was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora trains the independence of a pianist&apos;s ten fingers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
