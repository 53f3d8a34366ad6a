<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <source>Application is testing and enhancing manual abilities indispensable for better piano playing .</source>
        <translation>Ce programme évalue et développe les capacités manuelles indispensables pour mieux jouer du piano.</translation>
    </message>
    <message>
        <source>Velmora is made by the Velmora team for pianists who want both hands to be equally free. Practise a little every day.</source>
        <translation>Velmora est conçu par l&apos;équipe Velmora pour les pianistes qui veulent deux mains également libres. Exercez-vous un peu chaque jour.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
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
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>The program&apos;s picture: a hand</source>
        <translation>L&apos;image du programme : une main</translation>
    </message>
    <message>
        <source>The program&apos;s name</source>
        <translation>Le nom du programme</translation>
    </message>
    <message>
        <source>The version of this program</source>
        <translation>La version de ce programme</translation>
    </message>
    <message>
        <source>What the program is for</source>
        <translation>À quoi sert le programme</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Starts the system&apos;s own information program</source>
        <translation>Lance le programme d&apos;information du système</translation>
    </message>
</context>
<context>
    <name>AccessibleText</name>
    <message>
        <source>Keeps what is chosen and closes the dialog</source>
        <translation>Garde le choix et ferme la fenêtre</translation>
    </message>
    <message>
        <source>Closes the dialog; what was chosen before stays</source>
        <translation>Ferme la fenêtre ; le choix précédent reste</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 you chose holds until Velmora is closed, but it could not be remembered for the next start: the file
&quot;%2&quot;
cannot be written. Check that it and its folder are yours and not read-only.</source>
        <translation>Votre choix (%1) reste valable jusqu&apos;à la fermeture de Velmora, mais n&apos;a pas pu être mémorisé pour le prochain démarrage : le fichier
« %2 »
ne peut pas être écrit. Vérifiez que ce fichier et son dossier vous appartiennent et ne sont pas en lecture seule.</translation>
    </message>
</context>
<context>
    <name>ChoosePracticeDialog</name>
    <message>
        <source>Choose your exercise</source>
        <translation>Choisissez votre exercice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The Hanon exercises, each with its fingers: left hand, then right hand</source>
        <translation>Les exercices de Hanon, chacun avec ses doigts : main gauche, puis main droite</translation>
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
        <translation>Le temps lissé des réponses justes de chaque doigt (les plus récentes comptent le plus ; pas la médiane du tableau), en ms, face à son objectif : celui du reste de sa main, 10 % plus lent. Une barre qui atteint la ligne pointillée est à son objectif ; le doigt encadré (◀) est ciblé ; — pas encore jugé (moins de dix réponses, ou aucun autre doigt de la main jugé).</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <source>Choose number of tasks</source>
        <translation>Choisir le nombre de tâches</translation>
    </message>
    <message>
        <source>Choose number of tasks for each hand from list :</source>
        <translation>Choisissez dans la liste le nombre de tâches par main :</translation>
    </message>
    <message>
        <source>Choose number of sequences</source>
        <translation>Choisir le nombre de séquences</translation>
    </message>
    <message>
        <source>Choose number of sequences :</source>
        <translation>Choisissez le nombre de séquences :</translation>
    </message>
    <message>
        <source>Choose number of memory tasks</source>
        <translation>Choisir le nombre de tâches de mémoire</translation>
    </message>
    <message>
        <source>Choose number of memory tasks :</source>
        <translation>Choisissez le nombre de tâches de mémoire :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a number from %1 to %2.</source>
        <translation>Choisissez un nombre de %1 à %2.</translation>
    </message>
    <message>
        <source>Type a number or choose one from the list</source>
        <translation>Tapez un nombre ou choisissez-en un dans la liste</translation>
    </message>
</context>
<context>
    <name>Evenness</name>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>index finger</source>
        <translation>index</translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation>majeur</translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation>annulaire</translation>
    </message>
    <message>
        <source>little finger</source>
        <translation>auriculaire</translation>
    </message>
    <message>
        <source>%1 of %2 notes right, %3 wrong, %4 missing</source>
        <translation>%1 notes justes sur %2, %3 fausses, %4 manquantes</translation>
    </message>
    <message>
        <source>too few notes to judge (at least %1 needed).</source>
        <translation>trop peu de notes pour juger (il en faut au moins %1).</translation>
    </message>
    <message>
        <source>  Timing spread %1 (%2% of a note), %3 (audible from %4); tempo %5 notes/s, set %6.</source>
        <translation>  Dispersion rythmique %1 (%2 % d&apos;une note), %3 (audible dès %4) ; tempo %5 notes/s, réglé à %6.</translation>
    </message>
    <message>
        <source>even enough to sound even</source>
        <translation>assez régulier pour sonner égal</translation>
    </message>
    <message>
        <source>audibly uneven</source>
        <translation>inégal à l&apos;oreille</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>en place</translation>
    </message>
    <message>
        <source>audibly late</source>
        <translation>en retard à l&apos;oreille</translation>
    </message>
    <message>
        <source>audibly early</source>
        <translation>en avance à l&apos;oreille</translation>
    </message>
    <message>
        <source>  %1 %2 %3, spread %4</source>
        <translation>  %1 %2, %3, dispersion %4</translation>
    </message>
    <message>
        <source>as loud as the rest</source>
        <translation>aussi fort que les autres</translation>
    </message>
    <message>
        <source>audibly louder</source>
        <translation>plus fort à l&apos;oreille</translation>
    </message>
    <message>
        <source>audibly softer</source>
        <translation>plus doux à l&apos;oreille</translation>
    </message>
    <message>
        <source>; velocity %1 (%2 units, %3; audible from %4), spread %5</source>
        <translation> ; vélocité %1 (%2 unités, %3 ; audible dès %4), dispersion %5</translation>
    </message>
    <message>
        <source>together</source>
        <translation>ensemble</translation>
    </message>
    <message>
        <source>right hand audibly behind</source>
        <translation>main droite en retard à l&apos;oreille</translation>
    </message>
    <message>
        <source>right hand audibly ahead</source>
        <translation>main droite en avance à l&apos;oreille</translation>
    </message>
    <message>
        <source>Hands: right minus left %1, %2 (audible from %3), spread %4.</source>
        <translation>Mains : droite moins gauche %1, %2 (audible dès %3), dispersion %4.</translation>
    </message>
    <message>
        <source>Hands: too few notes played together to judge.</source>
        <translation>Mains : trop peu de notes jouées ensemble pour juger.</translation>
    </message>
</context>
<context>
    <name>EvennessView</name>
    <message>
        <source>Count-in</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouez</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Each note against its hand&apos;s line (ms; later is up)</source>
        <translation>Chaque note face à la ligne de sa main (ms ; plus tard en haut)</translation>
    </message>
    <message>
        <source>Right ■</source>
        <translation>Droite ■</translation>
    </message>
    <message>
        <source>Left ●</source>
        <translation>Gauche ●</translation>
    </message>
</context>
<context>
    <name>EvennessWindow</name>
    <message>
        <source>Evenness at tempo</source>
        <translation>Égalité au tempo</translation>
    </message>
    <message>
        <source>The piano went away: the run ended with the notes played before.</source>
        <translation>Le piano a disparu : la série s&apos;est terminée avec les notes jouées jusque-là.</translation>
    </message>
    <message>
        <source>%1 notes a second</source>
        <translation>%1 notes par seconde</translation>
    </message>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Exercices &amp;aléatoires</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Exercices &amp;séquentiels</translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation>Exercice de &amp;mémoire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>P&amp;attern</source>
        <translation>M&amp;otif</translation>
    </message>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>M&amp;ains</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>&amp;Both together</source>
        <translation>&amp;Les deux ensemble</translation>
    </message>
    <message>
        <source>&amp;Notes per hand</source>
        <translation>&amp;Notes par main</translation>
    </message>
    <message>
        <source>&amp;Click</source>
        <translation>&amp;Clic</translation>
    </message>
    <message>
        <source>This pattern is not in the exercise database.</source>
        <translation>Ce motif n&apos;est pas dans la base de données des exercices.</translation>
    </message>
    <message>
        <source>The run&apos;s time was up: these are the notes played.</source>
        <translation>Le temps de la série est écoulé : voici les notes jouées.</translation>
    </message>
    <message>
        <source>Velmora could not write to the results log
&quot;%1&quot;:
%2</source>
        <translation>Velmora n&apos;a pas pu écrire dans le journal des résultats
« %1 » :
%2</translation>
    </message>
    <message>
        <source>The exercise of this window</source>
        <translation>L’exercice de cette fenêtre</translation>
    </message>
    <message>
        <source>Pattern and results</source>
        <translation>Motif et résultats</translation>
    </message>
    <message>
        <source>While playing: each hand&apos;s pattern with the finger to play next and the beat; after the run: each note&apos;s deviation from the hand&apos;s even line, by finger</source>
        <translation>Pendant le jeu : le motif de chaque main avec le doigt suivant et la pulsation ; après la série : l’écart de chaque note à la ligne régulière de la main, par doigt</translation>
    </message>
    <message>
        <source>The pattern</source>
        <translation>motif</translation>
    </message>
    <message>
        <source>The tempo</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>The number of notes</source>
        <translation>nombre de notes</translation>
    </message>
    <message>
        <source>The choice of hands</source>
        <translation>choix des mains</translation>
    </message>
    <message>
        <source>The click setting</source>
        <translation>clic</translation>
    </message>
</context>
<context>
    <name>ExerciseCore</name>
    <message>
        <source>End of exercise</source>
        <translation>Fin de l&apos;exercice</translation>
    </message>
    <message>
        <source>Velmora could not write this result to the results log
&quot;%1&quot;:
%2

The exercise goes on, but this result is not saved.</source>
        <translation>Velmora n&apos;a pas pu écrire ce résultat dans le journal des résultats
« %1 » :
%2

L&apos;exercice continue, mais ce résultat n&apos;est pas enregistré.</translation>
    </message>
</context>
<context>
    <name>ExerciseLabels</name>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Heading of the left hand&apos;s finger</source>
        <translation>Titre du doigt de la main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>Heading of the right hand&apos;s finger</source>
        <translation>Titre du doigt de la main droite</translation>
    </message>
    <message>
        <source>Left hand finger</source>
        <translation>Doigt de la main gauche</translation>
    </message>
    <message>
        <source>The finger the left hand plays now: %1</source>
        <translation>Le doigt que la main gauche joue maintenant : %1</translation>
    </message>
    <message>
        <source>Right hand finger</source>
        <translation>Doigt de la main droite</translation>
    </message>
    <message>
        <source>The finger the right hand plays now: %1</source>
        <translation>Le doigt que la main droite joue maintenant : %1</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Score total</translation>
    </message>
    <message>
        <source>Heading of both hands&apos; points</source>
        <translation>Titre des points des deux mains</translation>
    </message>
    <message>
        <source>Points of both hands in this run: %1</source>
        <translation>Points des deux mains dans cette série : %1</translation>
    </message>
    <message>
        <source>Left hand score</source>
        <translation>Score de la main gauche</translation>
    </message>
    <message>
        <source>Heading of the left hand&apos;s points</source>
        <translation>Titre des points de la main gauche</translation>
    </message>
    <message>
        <source>Points of the left hand in this run: %1</source>
        <translation>Points de la main gauche dans cette série : %1</translation>
    </message>
    <message>
        <source>Left hand points on offer</source>
        <translation>Points en jeu pour la main gauche</translation>
    </message>
    <message>
        <source>Points the left hand&apos;s answer earns if given now: %1</source>
        <translation>Points que rapporte maintenant une réponse de la main gauche : %1</translation>
    </message>
    <message>
        <source>Right hand score</source>
        <translation>Score de la main droite</translation>
    </message>
    <message>
        <source>Heading of the right hand&apos;s points</source>
        <translation>Titre des points de la main droite</translation>
    </message>
    <message>
        <source>Points of the right hand in this run: %1</source>
        <translation>Points de la main droite dans cette série : %1</translation>
    </message>
    <message>
        <source>Right hand points on offer</source>
        <translation>Points en jeu pour la main droite</translation>
    </message>
    <message>
        <source>Points the right hand&apos;s answer earns if given now: %1</source>
        <translation>Points que rapporte maintenant une réponse de la main droite : %1</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>The exercise of this window: %1</source>
        <translation>L&apos;exercice de cette fenêtre : %1</translation>
    </message>
    <message>
        <source>Hanon exercise</source>
        <translation>Exercice de Hanon</translation>
    </message>
    <message>
        <source>The Hanon exercise played, left hand then right hand: %1</source>
        <translation>L&apos;exercice de Hanon joué, main gauche puis main droite : %1</translation>
    </message>
    <message>
        <source>Left hand task</source>
        <translation>Tâche de la main gauche</translation>
    </message>
    <message>
        <source>What the left hand does now: %1</source>
        <translation>Ce que fait la main gauche maintenant : %1</translation>
    </message>
    <message>
        <source>Right hand task</source>
        <translation>Tâche de la main droite</translation>
    </message>
    <message>
        <source>What the right hand does now: %1</source>
        <translation>Ce que fait la main droite maintenant : %1</translation>
    </message>
</context>
<context>
    <name>ExerciseTable</name>
    <message>
        <source>Random test</source>
        <translation>Test aléatoire</translation>
    </message>
    <message>
        <source>Sequential exercises</source>
        <translation>Exercices séquentiels</translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation>Test de mémoire</translation>
    </message>
    <message>
        <source>Evenness at tempo</source>
        <translation>Égalité au tempo</translation>
    </message>
    <message>
        <source>&amp;Evenness at tempo</source>
        <translation>É&amp;galité au tempo</translation>
    </message>
    <message>
        <source>Still fingers</source>
        <translation>Doigts immobiles</translation>
    </message>
    <message>
        <source>S&amp;till fingers</source>
        <translation>Doigts &amp;immobiles</translation>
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
        <translation>Aucun résultat n&apos;a encore été enregistré. Le journal des résultats
« %1 »
est écrit à la fin d&apos;un exercice.</translation>
    </message>
    <message>
        <source>Velmora could not start a text editor to show the results log
&quot;%1&quot;.</source>
        <translation>Velmora n&apos;a pas pu lancer d&apos;éditeur de texte pour afficher le journal des résultats
« %1 ».</translation>
    </message>
    <message>
        <source>Played while away</source>
        <translation>Joué hors de vue</translation>
    </message>
    <message>
        <source>How many notes from the piano were played into this exercise while its window was minimised or hidden</source>
        <translation>Combien de notes du piano ont été jouées dans cet exercice pendant que sa fenêtre était réduite ou masquée</translation>
    </message>
    <message numerus="yes">
        <source>%n piano note was played while this window was out of sight.</source>
        <translation>
            <numerusform>%n note de piano a été jouée pendant que cette fenêtre était hors de vue.</numerusform>
            <numerusform>%n notes de piano ont été jouées pendant que cette fenêtre était hors de vue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n piano notes were played while this window was out of sight.</source>
        <translation>
            <numerusform>%n note de piano a été jouée pendant que cette fenêtre était hors de vue.</numerusform>
            <numerusform>%n notes de piano ont été jouées pendant que cette fenêtre était hors de vue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept without a name</source>
        <translation>Conservé sans nom</translation>
    </message>
    <message>
        <source>Kept for %1</source>
        <translation>Conservé pour %1</translation>
    </message>
    <message>
        <source>Whose practice the history keeps</source>
        <translation>La pratique de qui l&apos;historique conserve</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to a name…</source>
        <translation>&amp;Ajouter la pratique sans nom à un nom…</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to %1…</source>
        <translation>&amp;Ajouter la pratique sans nom à %1…</translation>
    </message>
    <message>
        <source>No program on this desktop could open the results log. It is the file
&quot;%1&quot;
Open it with a text editor.</source>
        <translation>Aucun programme de ce bureau n&apos;a pu ouvrir le journal des résultats. C&apos;est le fichier
« %1 »
Ouvrez-le avec un éditeur de texte.</translation>
    </message>
    <message>
        <source>Your results are in two files. This session&apos;s go to
&quot;%1&quot;
and earlier ones are also in
&quot;%2&quot;.</source>
        <translation>Vos résultats sont dans deux fichiers. Ceux de cette session vont dans
« %1 »
et les précédents sont aussi dans
« %2 ».</translation>
    </message>
</context>
<context>
    <name>ExerciseWindows</name>
    <message>
        <source>Velmora could not remember the name in
&quot;%1&quot;.

This session&apos;s practice is kept under it; at the next start the history&apos;s name is the one remembered before.</source>
        <translation>Velmora n&apos;a pas pu retenir le nom dans
&quot;%1&quot;.

La pratique de cette session est conservée sous ce nom ; au prochain démarrage, le nom de l&apos;historique sera celui retenu auparavant.</translation>
    </message>
    <message>
        <source>Add unnamed practice</source>
        <translation>Ajouter la pratique sans nom</translation>
    </message>
    <message>
        <source>The history keeps no practice without a name.</source>
        <translation>L&apos;historique ne conserve aucune pratique sans nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) kept without a name will count as %1&apos;s practice, in the statistics and in the practice that follows the weak fingers.

This cannot be undone. Add them to %1?</source>
        <translation>
            <numerusform>%n série conservée sans nom comptera comme pratique de %1, dans les statistiques et dans la pratique qui suit les doigts faibles.

C&apos;est définitif. L&apos;ajouter à %1 ?</numerusform>
            <numerusform>%n séries conservées sans nom compteront comme pratique de %1, dans les statistiques et dans la pratique qui suit les doigts faibles.

C&apos;est définitif. Les ajouter à %1 ?</numerusform>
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
        <translation>Combinaisons de doigts de la main gauche</translation>
    </message>
    <message>
        <source>Right hand finger combinations</source>
        <translation>Combinaisons de doigts de la main droite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HandsPicture</name>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>Left hand: %1</source>
        <translation>Main gauche : %1</translation>
    </message>
    <message>
        <source>Right hand: %1</source>
        <translation>Main droite : %1</translation>
    </message>
</context>
<context>
    <name>HeldFingersDialog</name>
    <message>
        <source>Held fingers</source>
        <translation>Doigts tenus</translation>
    </message>
    <message>
        <source>&amp;Neighbours of the striking finger (3 and 5 hold while 4 strikes)</source>
        <translation>Les &amp;voisins du doigt qui frappe (3 et 5 tiennent quand 4 frappe)</translation>
    </message>
    <message>
        <source>&amp;All the others</source>
        <translation>&amp;Tous les autres</translation>
    </message>
    <message>
        <source>&amp;These fingers hold; the others strike in turn:</source>
        <translation>&amp;Ces doigts tiennent ; les autres frappent tour à tour :</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>main gauche</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>main droite</translation>
    </message>
    <message>
        <source>Choose at least one finger of the %1 to hold.</source>
        <translation>Choisissez au moins un doigt de la %1 à tenir.</translation>
    </message>
    <message>
        <source>Leave at least one finger of the %1 free to strike.</source>
        <translation>Laissez au moins un doigt de la %1 libre de frapper.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Velmora Help</source>
        <translation>Aide de Velmora</translation>
    </message>
    <message>
        <source>The help&apos;s text; its links lead to its topics</source>
        <translation>Le texte de l&apos;aide ; ses liens mènent à ses rubriques</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Velmora could not write this run to the history of answers</source>
        <translation>Velmora n&apos;a pas pu écrire cette série dans l&apos;historique des réponses</translation>
    </message>
    <message>
        <source>The exercise goes on, but its answers are not kept.</source>
        <translation>L&apos;exercice continue, mais ses réponses ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started with this run&apos;s answers.</source>
        <translation>L&apos;historique des réponses
« %1 »
a été supprimé ou remplacé pendant que Velmora l&apos;utilisait. Un nouvel historique a été commencé avec les réponses de cette série.</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was deleted or replaced while Velmora was using it. A new history was started.</source>
        <translation>L&apos;historique des réponses
« %1 »
a été supprimé ou remplacé pendant que Velmora l&apos;utilisait. Un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>Velmora could not write an answer to the history of answers</source>
        <translation>Velmora n&apos;a pas pu écrire une réponse dans l&apos;historique des réponses</translation>
    </message>
    <message>
        <source>The exercise goes on; this run is kept as unfinished.</source>
        <translation>L&apos;exercice continue ; cette série est conservée comme inachevée.</translation>
    </message>
    <message>
        <source>Velmora could not write the end of this run to the history of answers</source>
        <translation>Velmora n&apos;a pas pu écrire la fin de cette série dans l&apos;historique des réponses</translation>
    </message>
    <message>
        <source>The run is kept as unfinished.</source>
        <translation>La série est conservée comme inachevée.</translation>
    </message>
    <message>
        <source>Velmora could not keep this run in the history of answers in</source>
        <translation>Velmora n&apos;a pas pu conserver cette série dans l&apos;historique des réponses</translation>
    </message>
    <message>
        <source>The run is shown but not kept.</source>
        <translation>La série est affichée mais n&apos;est pas conservée.</translation>
    </message>
    <message>
        <source>This run&apos;s answers are kept in the new history.</source>
        <translation>Les réponses de cette série sont conservées dans le nouvel historique.</translation>
    </message>
    <message>
        <source>Velmora could not add the practice without a name to %1 in the history of answers</source>
        <translation>Velmora n&apos;a pas pu ajouter la pratique sans nom à %1 dans l&apos;historique des réponses</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>it was written by a newer version of Velmora (history version %1; this version reads up to %2). It is left as it is.</source>
        <translation>il a été écrit par une version plus récente de Velmora (version d&apos;historique %1 ; cette version lit jusqu&apos;à %2). Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Velmora cannot keep the history of answers in
&quot;%1&quot;:
%2</source>
        <translation>Velmora ne peut pas conserver l&apos;historique des réponses dans
« %1 » :
%2</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it cannot be read (Permission denied).</source>
        <translation>il ne peut pas être lu (permission refusée).</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
is damaged (%2). It will be set aside and a new history started at the next Start of an exercise.</source>
        <translation>L&apos;historique des réponses
« %1 »
est endommagé (%2). Il sera mis de côté et un nouvel historique commencé au prochain démarrage d&apos;un exercice.</translation>
    </message>
    <message>
        <source>its folder cannot be created.</source>
        <translation>son dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>its folder cannot be written (%1).</source>
        <translation>son dossier n&apos;est pas accessible en écriture (%1).</translation>
    </message>
    <message>
        <source>it cannot be written (Permission denied).</source>
        <translation>il ne peut pas être écrit (permission refusée).</translation>
    </message>
    <message>
        <source>its companion file &quot;%1&quot; cannot be written (Permission denied).</source>
        <translation>son fichier compagnon « %1 » ne peut pas être écrit (permission refusée).</translation>
    </message>
    <message>
        <source>The history of answers
&quot;%1&quot;
was damaged (%2). It was set aside as
&quot;%3&quot;
and a new history was started.</source>
        <translation>L&apos;historique des réponses
« %1 »
était endommagé (%2). Il a été mis de côté sous le nom
« %3 »
et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>it is damaged (%1) and could not be set aside.</source>
        <translation>il est endommagé (%1) et n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>it was emptied to 0 bytes while Velmora was writing to it</source>
        <translation>il a été vidé à 0 octet pendant que Velmora y écrivait</translation>
    </message>
    <message>
        <source>it was cut short while Velmora was writing to it</source>
        <translation>il a été tronqué pendant que Velmora y écrivait</translation>
    </message>
    <message>
        <source>its beginning was overwritten while Velmora was writing to it</source>
        <translation>son début a été écrasé pendant que Velmora y écrivait</translation>
    </message>
    <message>
        <source>its write-ahead log was overwritten while Velmora was writing to it</source>
        <translation>son journal d&apos;écriture anticipée (write-ahead log) a été écrasé pendant que Velmora y écrivait</translation>
    </message>
</context>
<context>
    <name>InfoWindows</name>
    <message>
        <source>Piano keys :</source>
        <translation>Touches du piano :</translation>
    </message>
    <message>
        <source>Piano keys, once &quot;%1&quot; is connected :</source>
        <translation>Touches du piano, dès que « %1 » est connecté :</translation>
    </message>
</context>
<context>
    <name>KeyLayoutWindow</name>
    <message>
        <source>Key disposition</source>
        <translation>Disposition des touches</translation>
    </message>
    <message>
        <source>Key disposition :</source>
        <translation>Disposition des touches :</translation>
    </message>
    <message>
        <source>Left hand: thumb on the space bar, index finger on %1, middle finger on %2, ring finger on %3, little finger on %4. Right hand: thumb on Page Down, index finger on Num Lock, middle finger on the keypad&apos;s /, ring finger on its *, little finger on its -.</source>
        <translation>Main gauche : pouce sur la barre d&apos;espace, index sur %1, majeur sur %2, annulaire sur %3, auriculaire sur %4. Main droite : pouce sur Page suivante, index sur Verr Num, majeur sur le / du pavé numérique, annulaire sur son *, auriculaire sur son -.</translation>
    </message>
</context>
<context>
    <name>KeyboardPicture</name>
    <message>
        <source>L</source>
        <comment>left hand, on a piano key</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <comment>right hand, on a piano key</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Clavier du piano</translation>
    </message>
    <message>
        <source>%1: %2 finger %3</source>
        <translation>%1 : doigt %3 de la %2</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>main gauche</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>main droite</translation>
    </message>
    <message>
        <source>No key is placed yet</source>
        <translation>Aucune touche n&apos;est encore placée</translation>
    </message>
</context>
<context>
    <name>LevelDialog</name>
    <message>
        <source>Absolute beginner</source>
        <translation>Grand débutant</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Select level for the test</source>
        <translation>Choisir le niveau du test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1 (a tick every %2 ms)</source>
        <translation>%1 (un battement toutes les %2 ms)</translation>
    </message>
    <message>
        <source>Level %1 kept: the last run had no answers.</source>
        <translation>Niveau %1 conservé : la dernière série n&apos;avait aucune réponse.</translation>
    </message>
    <message>
        <source>Next run: %1, one level faster. The last run was %2 right and half the answers came within %3 ms, well before the first tick.</source>
        <translation>Prochaine série : %1, un niveau plus rapide. La dernière avait %2 de justes et la moitié des réponses en moins de %3 ms, bien avant le premier battement.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right and quick, and there is no faster level.</source>
        <translation>Prochaine série : de nouveau %1. La dernière avait %2 de justes, rapides, et il n&apos;y a pas de niveau plus rapide.</translation>
    </message>
    <message>
        <source>Next run: %1, one level slower. The last run was %2 right, under 80%.</source>
        <translation>Prochaine série : %1, un niveau plus lent. La dernière avait %2 de justes, moins de 80 %.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right, under 80%, and there is no slower level.</source>
        <translation>Prochaine série : de nouveau %1. La dernière avait %2 de justes, moins de 80 %, et il n&apos;y a pas de niveau plus lent.</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right, but half the answers took longer than %3 ms (half a tick).</source>
        <translation>Prochaine série : de nouveau %1. La dernière avait %2 de justes, mais la moitié des réponses a pris plus de %3 ms (un demi-battement).</translation>
    </message>
    <message>
        <source>Next run: %1 again. The last run was %2 right: between 80% and 95%, the right place to practise.</source>
        <translation>Prochaine série : de nouveau %1. La dernière avait %2 de justes : entre 80 % et 95 %, le bon niveau pour travailler.</translation>
    </message>
</context>
<context>
    <name>MemoryCore</name>
    <message>
        <source>MEMORIZE</source>
        <translation>MÉMORISEZ</translation>
    </message>
    <message>
        <source>REPEAT</source>
        <translation>RÉPÉTEZ</translation>
    </message>
</context>
<context>
    <name>MemoryWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Exercices &amp;aléatoires</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Exercices &amp;séquentiels</translation>
    </message>
    <message>
        <source>&amp;Memory exercise</source>
        <translation>Exercice de &amp;mémoire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>&amp;Choisir l&apos;exercice</translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation>&amp;Nombre de tâches</translation>
    </message>
    <message>
        <source>&amp;Number of memory tasks</source>
        <translation>Nombre de tâches de mémoi&amp;re</translation>
    </message>
    <message>
        <source>Notes per task</source>
        <translation>Notes par tâche</translation>
    </message>
</context>
<context>
    <name>MidiInputDialog</name>
    <message>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>&amp;Play the exercises on:</source>
        <translation>&amp;Jouer les exercices sur :</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message>
        <source>The computer cannot hear a piano yet. Connect the piano to the computer with its USB cable, switch it on and open this dialog again. If it is still not listed, the computer&apos;s MIDI service needs to be started (see Help, &quot;Playing on a digital piano&quot;). Until then the computer keys answer as always.</source>
        <translation>L&apos;ordinateur n&apos;entend encore aucun piano. Reliez le piano à l&apos;ordinateur avec son câble USB, allumez-le et rouvrez cette fenêtre. S&apos;il n&apos;apparaît toujours pas, le service MIDI de l&apos;ordinateur doit être démarré (voir l&apos;aide, « Jouer sur un piano numérique »). En attendant, les touches de l&apos;ordinateur répondent comme toujours.</translation>
    </message>
    <message>
        <source>Details: no MIDI system answered (neither the ALSA sequencer nor a JACK server is running).</source>
        <translation>Détails : aucun système MIDI n&apos;a répondu (ni le séquenceur ALSA ni un serveur JACK ne fonctionne).</translation>
    </message>
    <message>
        <source>No MIDI source was found (looked in: %1). Connect the piano and switch it on, then open this dialog again.</source>
        <translation>Aucune source MIDI n&apos;a été trouvée (recherchée dans : %1). Branchez le piano et allumez-le, puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>None (computer keyboard only)</source>
        <translation>Aucun (clavier de l&apos;ordinateur seulement)</translation>
    </message>
    <message>
        <source>The MIDI sources the computer offers, and the computer keyboard alone</source>
        <translation>Les sources MIDI que l&apos;ordinateur propose, et le clavier de l&apos;ordinateur seul</translation>
    </message>
    <message>
        <source>What the computer found</source>
        <translation>Ce que l&apos;ordinateur a trouvé</translation>
    </message>
    <message>
        <source>For whoever helps: the MIDI systems asked</source>
        <translation>Pour qui vous aide : les systèmes MIDI interrogés</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Enter your name to personify result log</source>
        <translation>Entrez votre nom pour le journal des résultats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Written with each result in the results log; left empty, the name is Anonymous</source>
        <translation>Écrit avec chaque résultat dans le journal des résultats ; laissé vide, le nom est Anonymous</translation>
    </message>
</context>
<context>
    <name>PianoCommands</name>
    <message>
        <source>The piano &quot;%1&quot; is no longer connected (unplugged, switched off, or its MIDI server stopped).
The computer keys go on answering; the piano answers again as soon as it is back.</source>
        <translation>Le piano « %1 » n&apos;est plus connecté (débranché, éteint, ou son serveur MIDI s&apos;est arrêté).
Les touches de l&apos;ordinateur continuent de répondre ; le piano répondra de nouveau dès son retour.</translation>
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
        <translation>entrée MIDI</translation>
    </message>
    <message>
        <source>The placement of your hands</source>
        <translation>placement des mains</translation>
    </message>
</context>
<context>
    <name>PlaceHandsDialog</name>
    <message>
        <source>Place hands</source>
        <translation>Placer les mains</translation>
    </message>
    <message>
        <source>&amp;Start again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>S&amp;tandard placement</source>
        <translation>Placement &amp;standard</translation>
    </message>
    <message>
        <source>No piano is chosen: choose one under Options &gt; MIDI input… first.</source>
        <translation>Aucun piano n&apos;est choisi : choisissez-en d&apos;abord un dans Options &gt; Entrée MIDI…</translation>
    </message>
    <message>
        <source>The piano &quot;%1&quot; is not connected: switch it on or plug it in, and play once this line has gone.</source>
        <translation>Le piano « %1 » n&apos;est pas connecté : allumez-le ou branchez-le, et jouez dès que cette ligne a disparu.</translation>
    </message>
    <message>
        <source>Done. OK keeps this placement.</source>
        <translation>Terminé. OK garde ce placement.</translation>
    </message>
    <message>
        <source>Play the key for the %1&apos;s finger %2 (%3).</source>
        <translation>Jouez la touche du doigt %2 de la %1 (%3).</translation>
    </message>
    <message>
        <source>%1 is already finger %2 of the %3: play another key.</source>
        <translation>%1 est déjà le doigt %2 de la %3 : jouez une autre touche.</translation>
    </message>
    <message>
        <source>The key to play next</source>
        <translation>La touche à jouer maintenant</translation>
    </message>
    <message>
        <source>Why the key played was not taken</source>
        <translation>Pourquoi la touche jouée n&apos;a pas été prise</translation>
    </message>
    <message>
        <source>Why no key can be played in yet</source>
        <translation>Pourquoi aucune touche ne peut encore être jouée</translation>
    </message>
    <message>
        <source>Forgets the keys played in this time and asks again from the left thumb</source>
        <translation>Oublie les touches jouées cette fois et redemande à partir du pouce gauche</translation>
    </message>
    <message>
        <source>The left hand on C3 to G3, the right hand on C4 to G4</source>
        <translation>La main gauche sur do3 à sol3, la main droite sur do4 à sol4</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>%1, finger %2: no right answer yet, against %3% right for the rest of the hand</source>
        <translation>%1, doigt %2 : aucune réponse juste encore, contre %3 % de justes pour le reste de la main</translation>
    </message>
    <message>
        <source>%1, finger %2: smoothed time %3 ms against %4 ms for the rest of the hand, %5% right against %6%</source>
        <translation>%1, doigt %2 : temps lissé %3 ms contre %4 ms pour le reste de la main, %5 % de justes contre %6 %</translation>
    </message>
    <message>
        <source>%1: none yet (a finger is judged after ten answers, against the other fingers of its hand, and is asked as often as the others until then)</source>
        <translation>%1 : aucun encore (un doigt est jugé après dix réponses, face aux autres doigts de sa main, et d&apos;ici là il est demandé aussi souvent que les autres)</translation>
    </message>
    <message>
        <source>%1: none (every finger judged keeps up with the rest of the hand)</source>
        <translation>%1 : aucun (chaque doigt jugé suit le reste de la main)</translation>
    </message>
    <message>
        <source>In focus, asked most until it keeps up with the rest of its hand: %1.</source>
        <translation>Ciblé, le plus demandé jusqu&apos;à ce qu&apos;il suive le reste de sa main : %1.</translation>
    </message>
    <message>
        <source>At the rate of its last %1 runs it is about at its target now.</source>
        <translation>Au rythme de ses %1 dernières séries, il est à peu près à son objectif maintenant.</translation>
    </message>
    <message>
        <source>At the rate of its last %1 runs (%2 ms faster a run), about %3 more runs until it keeps up with the rest of its hand (%4 ms).</source>
        <translation>Au rythme de ses %1 dernières séries (%2 ms plus rapide par série), encore environ %3 séries avant qu&apos;il suive le reste de sa main (%4 ms).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>left hand :</source>
        <translation>main gauche :</translation>
    </message>
    <message>
        <source>right hand :</source>
        <translation>main droite :</translation>
    </message>
    <message>
        <source>Total score :</source>
        <translation>Score total :</translation>
    </message>
    <message>
        <source>Left hand - score :</source>
        <translation>Main gauche – score :</translation>
    </message>
    <message>
        <source>Right hand - score :</source>
        <translation>Main droite – score :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;View results</source>
        <translation>&amp;Voir les résultats</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Key dispositon</source>
        <translation>&amp;Disposition des touches</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;MIDI input…</source>
        <translation>Entrée &amp;MIDI…</translation>
    </message>
    <message>
        <source>&amp;Place hands…</source>
        <translation>&amp;Placer les mains…</translation>
    </message>
    <message>
        <source>Memory test</source>
        <translation>Test de mémoire</translation>
    </message>
    <message>
        <source>thumb</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>index finger</source>
        <translation>index</translation>
    </message>
    <message>
        <source>middle finger</source>
        <translation>majeur</translation>
    </message>
    <message>
        <source>ring finger</source>
        <translation>annulaire</translation>
    </message>
    <message>
        <source>little finger</source>
        <translation>auriculaire</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>main gauche</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>main droite</translation>
    </message>
    <message>
        <source>Random test</source>
        <translation>Test aléatoire</translation>
    </message>
    <message>
        <source>Sequential    exercise :</source>
        <translation>Exercice séquentiel :</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation>Combinaisons main &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation>Combinaisons main &amp;droite</translation>
    </message>
    <message>
        <source>Still fingers</source>
        <translation>Doigts immobiles</translation>
    </message>
    <message>
        <source>Blue: hold down (dashed: not yet down). Orange: strike. Red: lifted.</source>
        <translation>Bleu : tenir (pointillé : pas encore enfoncé). Orange : frapper. Rouge : levé.</translation>
    </message>
    <message>
        <source>&amp;Add unnamed practice to a name…</source>
        <translation>&amp;Ajouter la pratique sans nom à un nom…</translation>
    </message>
</context>
<context>
    <name>RandomWindow</name>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>&amp;Aléatoire</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Exercices &amp;séquentiels</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>Exercices de &amp;mémoire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>&amp;Choisir l&apos;exercice</translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation>&amp;Nombre de tâches</translation>
    </message>
    <message>
        <source>N&amp;umber of sequences</source>
        <translation>Nom&amp;bre de séquences</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>&amp;Left hand combinations</source>
        <translation>Combinaisons main &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right Hand combinations</source>
        <translation>Combinaisons main &amp;droite</translation>
    </message>
    <message>
        <source>Follow my &amp;weak fingers</source>
        <translation>Suivre mes doigts &amp;faibles</translation>
    </message>
    <message>
        <source>&amp;Adjust the level to me</source>
        <translation>&amp;Adapter le niveau à mon jeu</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot;</source>
        <translation>option « %1 »</translation>
    </message>
</context>
<context>
    <name>RecordCursor</name>
    <message>
        <source>No database file is set to read table &quot;%1&quot; from</source>
        <translation>Aucun fichier de base de données n&apos;est indiqué pour lire la table « %1 »</translation>
    </message>
    <message>
        <source>Database file &quot;%1&quot; is missing from %2</source>
        <translation>Le fichier de base de données « %1 » est absent de %2</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 n&apos;est pas un fichier de base de données</translation>
    </message>
    <message>
        <source>Database file %1 is empty</source>
        <translation>Le fichier de base de données %1 est vide</translation>
    </message>
    <message>
        <source>No table is set to read from %1</source>
        <translation>Aucune table n&apos;est indiquée à lire dans %1</translation>
    </message>
    <message>
        <source>Database file %1 cannot be read: %2</source>
        <translation>Le fichier de base de données %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Table &quot;%1&quot; is missing from %2</source>
        <translation>La table « %1 » est absente de %2</translation>
    </message>
    <message>
        <source>Column &quot;%1&quot; is missing from table &quot;%2&quot; in %3</source>
        <translation>La colonne « %1 » est absente de la table « %2 » dans %3</translation>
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
        <translation>Le journal des résultats à côté du programme
« %1 »
ne peut pas être écrit (%2). Les résultats de cette session sont écrits à la place dans
« %3 »,
et « Voir les résultats » ouvre ce fichier.</translation>
    </message>
</context>
<context>
    <name>SequentialWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Exercices &amp;aléatoires</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Exercices &amp;séquentiels</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>Exercices de &amp;mémoire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Choose exercise</source>
        <translation>&amp;Choisir l&apos;exercice</translation>
    </message>
    <message>
        <source>N&amp;umber of tasks</source>
        <translation>&amp;Nombre de tâches</translation>
    </message>
    <message>
        <source>&amp;Number of sequences</source>
        <translation>Nom&amp;bre de séquences</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Too few answers yet to name the weakest finger.</source>
        <translation>Encore trop peu de réponses pour désigner le doigt le plus faible.</translation>
    </message>
    <message>
        <source>Only one finger of a hand has answers enough: nothing to compare it with yet.</source>
        <translation>Un seul doigt d&apos;une main a assez de réponses : rien encore à quoi le comparer.</translation>
    </message>
    <message>
        <source>No finger stands out: each is as fast and as sure as the rest of its hand, within chance.</source>
        <translation>Aucun doigt ne se distingue : chacun est aussi rapide et aussi sûr que le reste de sa main, au hasard près.</translation>
    </message>
    <message>
        <source>%1, finger %2</source>
        <translation>%1, doigt %2</translation>
    </message>
    <message>
        <source>%1% wrong</source>
        <translation>%1 % de fautes</translation>
    </message>
    <message>
        <source>%1: no correct answer; %2</source>
        <translation>%1 : aucune réponse juste ; %2</translation>
    </message>
    <message>
        <source>%1: median %2 ms</source>
        <translation>%1 : médiane %2 ms</translation>
    </message>
    <message>
        <source>, %1 ms slower than the rest of the hand</source>
        <translation>, %1 ms plus lent que le reste de la main</translation>
    </message>
    <message>
        <source>, %1 ms faster than the rest of the hand</source>
        <translation>, %1 ms plus rapide que le reste de la main</translation>
    </message>
    <message>
        <source>, as fast as the rest of the hand</source>
        <translation>, aussi rapide que le reste de la main</translation>
    </message>
    <message numerus="yes">
        <source>No finger moved in place of another in %n answer.</source>
        <translation>
            <numerusform>Aucun doigt n&apos;a bougé à la place d&apos;un autre en %n réponse.</numerusform>
            <numerusform>Aucun doigt n&apos;a bougé à la place d&apos;un autre en %n réponses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No finger moved in place of another in %n answers.</source>
        <translation>
            <numerusform>Aucun doigt n&apos;a bougé à la place d&apos;un autre en %n réponse.</numerusform>
            <numerusform>Aucun doigt n&apos;a bougé à la place d&apos;un autre en %n réponses.</numerusform>
        </translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: when %2 was asked, %3 moved %4</source>
        <translation>%1 : quand le %2 était demandé, le %3 a bougé %4</translation>
    </message>
    <message>
        <source>; as often, %1: %2 for %3</source>
        <translation>; aussi souvent, %1 : %2 pour %3</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>série %1</translation>
    </message>
    <message>
        <source>runs %1–%2</source>
        <translation>séries %1–%2</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&lt;b&gt;No answers here yet.&lt;/b&gt; Open an exercise from the Test menu, choose Start and answer with the finger keys: every answer is kept and shown here, finger by finger. A good answer comes within the level&apos;s pace: before the first tick it earns all 5 points, and each tick costs one. &lt;a href=&quot;help&quot;&gt;How to read the statistics&lt;/a&gt;</source>
        <translation>&lt;b&gt;Pas encore de réponses ici.&lt;/b&gt; Ouvrez un exercice depuis le menu Test, choisissez Démarrer et répondez avec les touches des doigts : chaque réponse est conservée et affichée ici, doigt par doigt. Une bonne réponse arrive dans le tempo du niveau : avant le premier battement elle rapporte les 5 points, et chaque battement en coûte un. &lt;a href=&quot;help&quot;&gt;Comment lire les statistiques&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>% correct</source>
        <translation>% justes</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Médiane ms</translation>
    </message>
    <message>
        <source>Spread ms</source>
        <translation>Dispersion ms</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vélocité</translation>
    </message>
    <message>
        <source>Velocity spread</source>
        <translation>Dispersion de vélocité</translation>
    </message>
    <message>
        <source>Median time of the correct answers. A good one is within the level&apos;s pace: an answer before the first tick earns all 5 points, one less for each tick.</source>
        <translation>Temps médian des réponses justes. Un bon temps reste dans le tempo du niveau : une réponse avant le premier battement rapporte les 5 points, un de moins à chaque battement.</translation>
    </message>
    <message>
        <source>Interquartile range of the correct answers&apos; times</source>
        <translation>Écart interquartile des temps des réponses justes</translation>
    </message>
    <message>
        <source>Mean points per answer. The last task of a random run earns nothing by the rules; it is left out here (marked last_task in the exported file).</source>
        <translation>Points moyens par réponse. La dernière tâche d&apos;une série aléatoire ne rapporte rien selon les règles ; elle est laissée de côté ici (marquée last_task dans le fichier exporté).</translation>
    </message>
    <message>
        <source>Mean velocity (1-127) of the correct answers played on a piano</source>
        <translation>Vélocité moyenne (1-127) des réponses justes jouées sur un piano</translation>
    </message>
    <message>
        <source>Standard deviation of those velocities: the smaller, the more even the finger&apos;s touch (from two answers on)</source>
        <translation>Écart type de ces vélocités : plus il est petit, plus le toucher du doigt est égal (à partir de deux réponses)</translation>
    </message>
    <message>
        <source>Left %1</source>
        <translation>Gauche %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Droite %1</translation>
    </message>
    <message>
        <source>no finger</source>
        <translation>aucun doigt</translation>
    </message>
    <message>
        <source>Rows: the finger asked. Columns: the finger whose key was released.</source>
        <translation>Lignes : le doigt demandé. Colonnes : le doigt dont la touche a été relâchée.</translation>
    </message>
    <message>
        <source>Each finger</source>
        <translation>Chaque doigt</translation>
    </message>
    <message>
        <source>Which finger moved (rows: asked; columns: released)</source>
        <translation>Quel doigt a bougé (lignes : demandé ; colonnes : relâché)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Exercice :</translation>
    </message>
    <message>
        <source>&amp;Hand:</source>
        <translation>&amp;Main :</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Couleur selon :</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lecture de l&apos;historique…</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Tous les exercices</translation>
    </message>
    <message>
        <source>Both hands</source>
        <translation>Les deux mains</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Dernière série</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Median reaction time</source>
        <translation>Temps de réaction médian</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Justesse</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v séries sur %m</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answer</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier run from the results log</source>
        <translation>
            <numerusform>; %n série antérieure tirée du journal des résultats</numerusform>
            <numerusform>; %n séries antérieures tirées du journal des résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n earlier runs from the results log</source>
        <translation>
            <numerusform>; %n série antérieure tirée du journal des résultats</numerusform>
            <numerusform>; %n séries antérieures tirées du journal des résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n key while a memory pattern showed, not counted</source>
        <translation>
            <numerusform>; %n touche pendant l&apos;affichage d&apos;un motif de mémoire, non comptée</numerusform>
            <numerusform>; %n touches pendant l&apos;affichage d&apos;un motif de mémoire, non comptées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n keys while a memory pattern showed, not counted</source>
        <translation>
            <numerusform>; %n touche pendant l&apos;affichage d&apos;un motif de mémoire, non comptée</numerusform>
            <numerusform>; %n touches pendant l&apos;affichage d&apos;un motif de mémoire, non comptées</numerusform>
        </translation>
    </message>
    <message>
        <source>: light is best, dark is worst</source>
        <translation> : clair est le meilleur, foncé le moins bon</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>G%1</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>D%1</translation>
    </message>
    <message>
        <source>Median reaction time per finger (correct answers)</source>
        <translation>Temps de réaction médian par doigt (réponses justes)</translation>
    </message>
    <message>
        <source>Accuracy per finger</source>
        <translation>Justesse par doigt</translation>
    </message>
    <message>
        <source>Each run&apos;s points, left hand</source>
        <translation>Points de chaque série, main gauche</translation>
    </message>
    <message>
        <source>Each run&apos;s points, right hand</source>
        <translation>Points de chaque série, main droite</translation>
    </message>
    <message>
        <source>Each run&apos;s total</source>
        <translation>Total de chaque série</translation>
    </message>
    <message>
        <source> (where there are many, each dot is the mean of consecutive runs)</source>
        <translation> (quand elles sont nombreuses, chaque point est la moyenne de séries consécutives)</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importé)</translation>
    </message>
    <message>
        <source>The answers could not be written to &quot;%1&quot;: %2</source>
        <translation>Les réponses n&apos;ont pas pu être écrites dans « %1 » : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answer written to &quot;%1&quot;</source>
        <translation>
            <numerusform>%n réponse écrite dans « %1 »</numerusform>
            <numerusform>%n réponses écrites dans « %1 »</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to &quot;%1&quot;</source>
        <translation>
            <numerusform>%n réponse écrite dans « %1 »</numerusform>
            <numerusform>%n réponses écrites dans « %1 »</numerusform>
        </translation>
    </message>
    <message>
        <source>Export answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>What the figures count</source>
        <translation>Ce que comptent les chiffres</translation>
    </message>
    <message>
        <source>What to do first</source>
        <translation>Ce qu&apos;il faut faire d&apos;abord</translation>
    </message>
    <message>
        <source>Reading the history</source>
        <translation>Lecture de l&apos;historique</translation>
    </message>
    <message>
        <source>Runs read so far</source>
        <translation>Séries lues jusqu&apos;ici</translation>
    </message>
    <message>
        <source>The finger that stands out from the rest of its hand</source>
        <translation>Le doigt qui se distingue du reste de sa main</translation>
    </message>
    <message>
        <source>One row per finger: answers, share correct, median and spread of the times, points, velocity</source>
        <translation>Une ligne par doigt : réponses, part de justes, médiane et dispersion des temps, points, vélocité</translation>
    </message>
    <message>
        <source>The most frequent confusion, in words</source>
        <translation>La confusion la plus fréquente, en mots</translation>
    </message>
    <message>
        <source>One line per finger, by day or by run; the table Each finger holds its figures</source>
        <translation>Une ligne par doigt, par jour ou par série ; le tableau Chaque doigt en donne les chiffres</translation>
    </message>
    <message>
        <source>One mark per run, its shape telling the exercise</source>
        <translation>Une marque par série, sa forme indiquant l&apos;exercice</translation>
    </message>
    <message>
        <source>Whose answers are counted: the name given under User &gt; New</source>
        <translation>Les réponses de qui sont comptées : le nom donné dans Utilisateur &gt; Nouveau</translation>
    </message>
    <message>
        <source>Which exercise&apos;s answers are counted</source>
        <translation>Les réponses de quel exercice sont comptées</translation>
    </message>
    <message>
        <source>Which hand&apos;s answers are counted</source>
        <translation>Les réponses de quelle main sont comptées</translation>
    </message>
    <message>
        <source>Since when answers are counted</source>
        <translation>Depuis quand les réponses sont comptées</translation>
    </message>
    <message>
        <source>What shades the fingertips in the picture of the hands</source>
        <translation>Ce qui colore le bout des doigts sur l&apos;image des mains</translation>
    </message>
    <message>
        <source>Writes the answers counted here to a CSV file</source>
        <translation>Écrit les réponses comptées ici dans un fichier CSV</translation>
    </message>
    <message>
        <source>Each finger against the target</source>
        <translation>Chaque doigt face à l’objectif</translation>
    </message>
    <message>
        <source>The fingers the random test asks more often</source>
        <translation>Les doigts que le test aléatoire demande plus souvent</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The evenness runs counted below</source>
        <translation>Les séries d&apos;égalité comptées ci-dessous</translation>
    </message>
    <message>
        <source>Timing spread per day</source>
        <translation>Dispersion rythmique par jour</translation>
    </message>
    <message>
        <source>One line per hand: the standard deviation of the intervals between notes, by day, and the line at 10 ms from which unevenness is heard</source>
        <translation>Une ligne par main : l&apos;écart type des intervalles entre les notes, jour par jour, et la ligne à 10 ms à partir de laquelle l&apos;inégalité s&apos;entend</translation>
    </message>
    <message>
        <source>Each finger&apos;s lateness per day, against its hand&apos;s line (bold: 10 ms or more, enough to hear)</source>
        <translation>Retard de chaque doigt par jour, par rapport à la ligne de sa main (gras : 10 ms ou plus, audible)</translation>
    </message>
    <message>
        <source>Each finger&apos;s lateness per day</source>
        <translation>Retard de chaque doigt par jour</translation>
    </message>
    <message>
        <source>One row per day, one column per finger: its mean lateness in ms against its hand&apos;s line, + late, − early</source>
        <translation>Une ligne par jour, une colonne par doigt : son retard moyen en ms par rapport à la ligne de sa main, + en retard, − en avance</translation>
    </message>
    <message>
        <source>The tasks with keys held counted below</source>
        <translation>Les tâches à touches tenues comptées ci-dessous</translation>
    </message>
    <message>
        <source>Per finger: its median strike with the others held minus its median in the random test, where nothing is held (the tie: the more, the more the finger is tied to its neighbours), and its lifts per 100 tasks in which it held. Per day; per week when the runs span more than two weeks.</source>
        <translation>Par doigt : sa médiane de frappe pendant que les autres tiennent, moins sa médiane au test aléatoire, où rien n&apos;est tenu (le lien : plus il est grand, plus le doigt est lié à ses voisins), et ses levées pour 100 tâches où il tenait. Par jour ; par semaine quand les séries couvrent plus de deux semaines.</translation>
    </message>
    <message>
        <source>How to read the ties</source>
        <translation>Comment lire les liens</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Ties between fingers</source>
        <translation>Liens entre les doigts</translation>
    </message>
    <message>
        <source>One row per day or week, one column per finger: the tie in ms and the lifts per 100 tasks held</source>
        <translation>Une ligne par jour ou par semaine, une colonne par doigt : le lien en ms et les levées pour 100 tâches tenues</translation>
    </message>
    <message>
        <source>Timing spread per day (SD of the intervals between notes)</source>
        <translation>Dispersion rythmique par jour (écart type des intervalles entre les notes)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Audible from 10 ms</source>
        <translation>Audible dès 10 ms</translation>
    </message>
    <message>
        <source>Evenness at tempo over time (runs: %1)</source>
        <translation>Égalité au tempo au fil du temps (séries : %1)</translation>
    </message>
    <message>
        <source>Audibly late</source>
        <translation>En retard à l&apos;oreille</translation>
    </message>
    <message>
        <source>Audibly early</source>
        <translation>En avance à l&apos;oreille</translation>
    </message>
    <message>
        <source>Ties between fingers (tasks: %1)</source>
        <translation>Liens entre les doigts (tâches : %1)</translation>
    </message>
    <message>
        <source>%1 lifts/100</source>
        <translation>%1 levées/100</translation>
    </message>
    <message>
        <source>With the others held: median %1 ms of %2 clean strikes. Nothing held (the free tasks of the same runs): median %3 ms of %4 strikes. Tie: held − free; negative means faster with the others held. Noise: ±%7 ms; in bold only when the tie is larger. Lifts: %5 in %6 tasks held.</source>
        <translation>Avec les autres tenus : médiane %1 ms sur %2 frappes propres. Rien de tenu (les tâches libres des mêmes séries) : médiane %3 ms sur %4 frappes. Lien : tenu − libre ; négatif signifie plus rapide avec les autres tenus. Bruit : ±%7 ms ; en gras seulement quand le lien est plus grand. Levées : %5 sur %6 tâches tenues.</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time against its target, the rest of its hand&apos;s</source>
        <translation>Le temps lissé de chaque doigt face à son objectif, celui du reste de sa main</translation>
    </message>
    <message>
        <source>How many more runs until the weakest finger keeps up with its hand, at this rate</source>
        <translation>Combien de séries encore avant que le doigt le plus faible suive sa main, à ce rythme</translation>
    </message>
    <message>
        <source>Each finger&apos;s smoothed time against the rest of its hand (all exercises of this name)</source>
        <translation>Le temps lissé de chaque doigt face au reste de sa main (tous les exercices de ce nom)</translation>
    </message>
</context>
<context>
    <name>StatisticsWorker</name>
    <message>
        <source>The export was stopped.</source>
        <translation>L&apos;exportation a été interrompue.</translation>
    </message>
</context>
<context>
    <name>StillCore</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Lifted %1: hold it down again</source>
        <translation>Doigt %1 levé : reposez-le</translation>
    </message>
    <message>
        <source>Lifted %1: hold them again</source>
        <translation>Doigts %1 levés : reposez-les</translation>
    </message>
    <message>
        <source>Hold %1 down</source>
        <translation>Enfoncez et tenez : %1</translation>
    </message>
    <message>
        <source>Held again: no points this task</source>
        <translation>De nouveau en place : aucun point pour cette tâche</translation>
    </message>
    <message>
        <source>Holding %1</source>
        <translation>Doigts tenus : %1</translation>
    </message>
    <message>
        <source>The keys of finger %1 did not arrive while other keys did: this computer keyboard cannot report that many keys held together (it reported at most %2 at once).

Still fingers needs a keyboard that reports every key held (&quot;n-key rollover&quot;), or a piano: Options &gt; MIDI input….</source>
        <translation>Les touches du doigt %1 ne sont pas arrivées alors que d&apos;autres touches arrivaient : ce clavier d&apos;ordinateur ne peut pas signaler autant de touches tenues ensemble (il en a signalé au plus %2 à la fois).

L&apos;exercice Doigts immobiles demande un clavier qui signale chaque touche tenue (« n-key rollover »), ou un piano : Options &gt; Entrée MIDI….</translation>
    </message>
    <message>
        <source>Let go of %1</source>
        <translation>Relâchez %1</translation>
    </message>
    <message>
        <source>Free: no key held</source>
        <translation>Libre : aucune touche tenue</translation>
    </message>
</context>
<context>
    <name>StillWindow</name>
    <message>
        <source>Ra&amp;ndom exercises</source>
        <translation>Exercices &amp;aléatoires</translation>
    </message>
    <message>
        <source>Se&amp;quential exercises</source>
        <translation>Exercices &amp;séquentiels</translation>
    </message>
    <message>
        <source>&amp;Memory exercises</source>
        <translation>Exercices de &amp;mémoire</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Held fingers…</source>
        <translation>&amp;Doigts tenus…</translation>
    </message>
    <message>
        <source>&amp;Number of tasks</source>
        <translation>&amp;Nombre de tâches</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Ni&amp;veau</translation>
    </message>
    <message>
        <source>The results of this run could not be read from the history of answers:
%1</source>
        <translation>Les résultats de cette série n&apos;ont pas pu être lus dans l&apos;historique des réponses :
%1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>This run: 1 task.</source>
        <translation>Cette série : 1 tâche.</translation>
    </message>
    <message>
        <source>This run: %1 tasks.</source>
        <translation>Cette série : %1 tâches.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>Median, others held</source>
        <translation>Médiane, autres tenus</translation>
    </message>
    <message>
        <source>Median, nothing held</source>
        <translation>Médiane, rien de tenu</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Lifts per 100 tasks held</source>
        <translation>Levées pour 100 tâches tenues</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>What the marks on the fingertips mean</source>
        <translation>Ce que signifient les marques au bout des doigts</translation>
    </message>
    <message>
        <source>The tie is how much slower a finger strikes while the others hold than in this run&apos;s free tasks (nothing held, timed the same way); a negative tie: faster with the others held. In bold where it is larger than its noise (two standard errors).</source>
        <translation>Le lien est de combien un doigt frappe plus lentement pendant que les autres tiennent que dans les tâches libres de cette série (rien de tenu, chronométré de la même façon) ; un lien négatif : plus rapide avec les autres tenus. En gras là où il dépasse son bruit (deux erreurs types).</translation>
    </message>
    <message>
        <source>The setting of held fingers</source>
        <translation>doigts tenus</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Velmora trains the independence of a pianist&apos;s ten fingers.</source>
        <translation>Velmora entraîne l&apos;indépendance des dix doigts d&apos;un pianiste.</translation>
    </message>
</context>
</TS>
