<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>gf::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>Versione </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Informazioni su </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Information not available at the moment.</source>
        <translation>Die Informationen sind im Moment nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>gf::Batch</name>
    <message>
        <source>%1: &quot;%2&quot; (whole numbers from 1 to 32767, or ranges such as 1-12)</source>
        <translation>%1: &quot;%2&quot; (ganze Zahlen von 1 bis 32767 oder Bereiche wie 1-12)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; (a range goes from the lower number up)</source>
        <translation>%1: &quot;%2&quot; (ein Bereich geht von der kleineren zur größeren Zahl)</translation>
    </message>
    <message>
        <source>recording %1 into %2</source>
        <translation>Aufzeichnung %1 nach %2</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <translation>nicht heruntergeladen</translation>
    </message>
    <message>
        <source>skipped: %1 exists (--overwrite replaces it)</source>
        <translation>übersprungen: %1 existiert (--overwrite ersetzt sie)</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>recording %1: %2</source>
        <translation>Aufzeichnung %1: %2</translation>
    </message>
</context>
<context>
    <name>gf::CollectWindow</name>
    <message>
        <source>Download several recordings</source>
        <translation>Mehrere Aufzeichnungen herunterladen</translation>
    </message>
    <message>
        <source>&amp;Recordings (such as 1-12,15):</source>
        <translation>&amp;Aufzeichnungen (z. B. 1-12,15):</translation>
    </message>
    <message>
        <source>Recordings to download</source>
        <translation>Herunterzuladende Aufzeichnungen</translation>
    </message>
    <message>
        <source>Download into a folder...</source>
        <translation>In einen Ordner herunterladen...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stops after keeping what has arrived</source>
        <translation>Hält an und behält, was schon angekommen ist</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Folder for the recordings</source>
        <translation>Ordner für die Aufzeichnungen</translation>
    </message>
    <message>
        <source>Cannot write into the folder %1: nothing was requested from the datalogger.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: Vom Datenlogger wurde nichts angefordert.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these recordings are already in %1. Replace them?

No keeps those files and skips their recordings.</source>
        <translation>
            <numerusform>%n dieser Aufzeichnungen ist schon in %1. Ersetzen?

Nein behält die Datei und überspringt die Aufzeichnung.</numerusform>
            <numerusform>%n dieser Aufzeichnungen sind schon in %1. Ersetzen?

Nein behält diese Dateien und überspringt ihre Aufzeichnungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: what has arrived is kept...</source>
        <translation>Wird angehalten: was angekommen ist, bleibt erhalten...</translation>
    </message>
    <message>
        <source>Stopping: the datalogger cannot be interrupted and is finishing recording %1; what it still sends is not kept. The line is free again once it ends.</source>
        <translation>Wird angehalten: Der Datenlogger lässt sich nicht unterbrechen und sendet Aufzeichnung %1 zu Ende; was er noch sendet, wird nicht behalten. Die Leitung ist danach wieder frei.</translation>
    </message>
    <message>
        <source>%1 (Enter or a double click opens the plot)</source>
        <translation>%1 (Eingabetaste oder Doppelklick öffnet das Diagramm)</translation>
    </message>
    <message>
        <source>Recording %1, %2 of %3.</source>
        <translation>Aufzeichnung %1, %2 von %3.</translation>
    </message>
    <message>
        <source>%1 The time left is estimated once a recording has arrived.</source>
        <translation>%1 Die Restzeit wird geschätzt, sobald eine Aufzeichnung angekommen ist.</translation>
    </message>
    <message>
        <source>%1 About %2 left.</source>
        <translation>%1 Noch etwa %2.</translation>
    </message>
    <message>
        <source>%1 It is longer than those before it: at least %2 left.</source>
        <translation>%1 Sie ist länger als die vorigen: noch mindestens %2.</translation>
    </message>
    <message>
        <source>%1 It is longer than those before it: the time left is not known.</source>
        <translation>%1 Sie ist länger als die vorigen: die Restzeit ist nicht bekannt.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message numerus="yes">
        <source>downloading: %Ln lines</source>
        <translation>
            <numerusform>wird heruntergeladen: %Ln Zeile</numerusform>
            <numerusform>wird heruntergeladen: %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>complete: %Ln lines</source>
        <translation>
            <numerusform>vollständig: %Ln Zeile</numerusform>
            <numerusform>vollständig: %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>empty, or not on the datalogger</source>
        <translation>leer oder nicht auf dem Datenlogger</translation>
    </message>
    <message>
        <source>skipped: the file exists</source>
        <translation>übersprungen: die Datei existiert</translation>
    </message>
    <message numerus="yes">
        <source>interrupted: %Ln lines kept</source>
        <translation>
            <numerusform>unterbrochen: %Ln Zeile behalten</numerusform>
            <numerusform>unterbrochen: %Ln Zeilen behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <translation>nicht heruntergeladen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n complete</source>
        <translation>
            <numerusform>%n vollständig</numerusform>
            <numerusform>%n vollständig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty or not on the datalogger</source>
        <translation>
            <numerusform>%n leer oder nicht auf dem Datenlogger</numerusform>
            <numerusform>%n leer oder nicht auf dem Datenlogger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (the file was there)</source>
        <translation>
            <numerusform>%n übersprungen (die Datei war schon da)</numerusform>
            <numerusform>%n übersprungen (die Dateien waren schon da)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interrupted</source>
        <translation>
            <numerusform>%n unterbrochen</numerusform>
            <numerusform>%n unterbrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not downloaded</source>
        <translation>
            <numerusform>%n nicht heruntergeladen</numerusform>
            <numerusform>%n nicht heruntergeladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1, in %2.</source>
        <translation>Angehalten: %1, in %2.</translation>
    </message>
    <message>
        <source>Finished: %1, in %2.</source>
        <translation>Fertig: %1, in %2.</translation>
    </message>
</context>
<context>
    <name>gf::CommandLine</name>
    <message>
        <source>Downloads recordings from a KL460 extensometer datalogger on a serial port. Press CONNESSIONE: the
program tries the port that worked last time, then ports 1 to 30, and opens the download window.
</source>
        <translation>Lädt Aufzeichnungen von einem KL460-Extensometer-Datenlogger an einem seriellen Port herunter. Drücken
Sie VERBINDEN: Das Programm versucht den Port, der zuletzt funktioniert hat, dann die Ports 1 bis 30,
und öffnet das Abruffenster.
</translation>
    </message>
    <message>
        <source>Port numbers:
  On Windows port n is COMn. Elsewhere port n is the n-th serial device of this machine in this order:
  /dev/ttyUSB0, ttyUSB1, ..., /dev/ttyACM0, ..., /dev/ttyAMA0, ..., /dev/rfcomm0, ..., /dev/ttyS0, ...
  (only devices that exist), so a USB-serial adapter is port 1 without any configuration. The devices
  are numbered afresh at every scan: an adapter plugged in after the start is found.
</source>
        <translation>Portnummern:
  Unter Windows ist Port n COMn. Auf anderen Systemen ist Port n das n-te serielle Gerät dieses
  Rechners in dieser Reihenfolge:
  /dev/ttyUSB0, ttyUSB1, ..., /dev/ttyACM0, ..., /dev/ttyAMA0, ..., /dev/rfcomm0, ..., /dev/ttyS0, ...
  (nur vorhandene Geräte), sodass ein USB-Seriell-Adapter ohne jede Konfiguration Port 1 ist. Die
  Geräte werden bei jeder Suche neu nummeriert: Ein nach dem Start eingesteckter Adapter wird gefunden.
</translation>
    </message>
    <message>
        <source>Serial ports: to open them without being root, your user must belong to the group that owns the
devices, on Debian &quot;dialout&quot;: sudo usermod -aG dialout $USER, then log out and log in again.
</source>
        <translation>Serielle Ports: Um sie ohne root-Rechte zu öffnen, muss Ihr Benutzer der Gruppe angehören, der die
Geräte gehören, unter Debian &quot;dialout&quot;: sudo usermod -aG dialout $USER, melden Sie sich dann ab und
wieder an.
</translation>
    </message>
    <message>
        <source>Examples:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir /data/site4 --ports /dev/ttyUSB0
  gaugefetch --list-ports --ports /dev/ttyUSB0,/dev/ttyACM0
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</source>
        <translation>Beispiele:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir /data/site4 --ports /dev/ttyUSB0
  gaugefetch --list-ports --ports /dev/ttyUSB0,/dev/ttyACM0
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</translation>
    </message>
    <message>
        <source>gaugefetch: %1 (see --help)</source>
        <translation>gaugefetch: %1 (siehe --help)</translation>
    </message>
    <message>
        <source>gaugefetch: unexpected argument &quot;%1&quot;; to draw a data file: --plot %1 (see --help)</source>
        <translation>gaugefetch: unerwartetes Argument &quot;%1&quot;; um eine Datendatei darzustellen: --plot %1 (siehe --help)</translation>
    </message>
    <message>
        <source>gaugefetch: unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>gaugefetch: unerwartetes Argument &quot;%1&quot; (siehe --help)</translation>
    </message>
    <message>
        <source>gaugefetch: --plot FILE, with --png OUT.png and --size WxH for a picture or --check for a check of the recording (see --help)</source>
        <translation>gaugefetch: --plot FILE, mit --png OUT.png und --size WxH für ein Bild oder --check für eine Prüfung der Aufzeichnung (siehe --help)</translation>
    </message>
    <message>
        <source>gaugefetch: --size takes WIDTHxHEIGHT in pixels, 200x150 to 10000x10000</source>
        <translation>gaugefetch: --size erwartet WIDTHxHEIGHT in Pixeln, 200x150 bis 10000x10000</translation>
    </message>
    <message>
        <source>gaugefetch: --download goes with either --output FILE or --output-dir DIR (see --help)</source>
        <translation>gaugefetch: --download gehört entweder zu --output FILE oder zu --output-dir DIR (siehe --help)</translation>
    </message>
    <message>
        <source>gaugefetch: --overwrite goes with --output-dir DIR (see --help)</source>
        <translation>gaugefetch: --overwrite gehört zu --output-dir DIR (siehe --help)</translation>
    </message>
    <message>
        <source>gaugefetch: no display to open the windows on. To download without windows:
  gaugefetch --download N --output FILE [--ports DEV]   (see --help)</source>
        <translation>gaugefetch: kein Bildschirm, um die Fenster zu öffnen. Zum Herunterladen ohne Fenster:
  gaugefetch --download N --output FILE [--ports DEV]   (siehe --help)</translation>
    </message>
    <message>
        <source>With --output-dir several recordings come over one connection: LIST holds numbers and ranges
separated by commas (1-12,15), each checked like a single number. Each recording goes into DIR under
the name the download window proposes (KL210_dd_mm_yy_file_NN.txt). A file that exists is kept and its
recording skipped, unless --overwrite is given; a recording the datalogger does not have leaves no file.
A table on standard error ends the run (number, lines, bytes, seconds, outcome); the exit code is the
worst outcome (9 when a recording was empty or missing and the rest complete). A lost connection or a
silent datalogger stops the batch there: what arrived is kept under a name that says so
(KL210_dd_mm_yy_file_NN.incomplete.txt), so that running the batch again downloads that recording
again, and the table names the recordings not downloaded.
</source>
        <translation>Mit --output-dir kommen mehrere Aufzeichnungen über eine Verbindung: LIST enthält Zahlen und Bereiche,
durch Kommas getrennt (1-12,15), jede wie eine einzelne Zahl geprüft. Jede Aufzeichnung kommt in DIR
unter dem Namen, den das Abruffenster vorschlägt (KL210_dd_mm_yy_file_NN.txt). Eine vorhandene Datei
bleibt erhalten und ihre Aufzeichnung wird übersprungen, außer mit --overwrite; eine Aufzeichnung, die
der Datenlogger nicht hat, hinterlässt keine Datei.
Eine Tabelle auf der Standardfehlerausgabe schließt den Lauf ab (Nummer, Zeilen, Bytes, Sekunden,
Ergebnis); der Exit-Code ist das schlechteste Ergebnis (9, wenn eine Aufzeichnung leer war oder fehlte
und die übrigen vollständig sind). Eine verlorene Verbindung oder ein Datenlogger, der nicht mehr
sendet, beendet den Stapelabruf an dieser Stelle: Was angekommen ist, bleibt unter einem Namen
erhalten, der das sagt (KL210_dd_mm_yy_file_NN.incomplete.txt), sodass ein erneuter Stapelabruf diese
Aufzeichnung wieder herunterlädt, und die Tabelle nennt die nicht heruntergeladenen Aufzeichnungen.
</translation>
    </message>
    <message>
        <source>gaugefetch: %1 &quot;%2&quot; holds an empty device name: give the devices separated by single commas (see --help)</source>
        <translation>gaugefetch: %1 &quot;%2&quot; enthält einen leeren Gerätenamen: Geben Sie die Geräte durch einzelne Kommas getrennt an (siehe --help)</translation>
    </message>
    <message>
        <source>With --download the same connection and download run without any window (no display needed):
recording N goes into FILE, progress and the outcome go to standard error (on a terminal the progress
rewrites one line; into a pipe or a file it comes as a line a second), and the exit code says how it
ended:
  0  complete                          4  no datalogger found
  2  wrong command line                5  the file cannot be written
  3  not a valid recording number      6  interrupted: the connection was lost
                                       7  interrupted: the datalogger went silent
                                       8  --plot: the file holds nothing to draw
                                       9  the recording is empty, or not on the datalogger
</source>
        <translation>Mit --download laufen dieselbe Verbindung und derselbe Abruf ohne Fenster (kein Bildschirm nötig):
Aufzeichnung N kommt in FILE, Fortschritt und Ergebnis gehen auf die Standardfehlerausgabe (auf einem
Terminal überschreibt der Fortschritt eine Zeile; in eine Pipe oder Datei kommt er als eine Zeile pro
Sekunde), und der Exit-Code sagt, wie es endete:
  0  vollständig                         4  kein Datenlogger gefunden
  2  falsche Befehlszeile                5  die Datei kann nicht geschrieben werden
  3  keine gültige Aufzeichnungsnummer   6  abgebrochen: Verbindung verloren
                                         7  abgebrochen: Der Datenlogger sendet nicht mehr
                                         8  --plot: Die Datei enthält nichts Darstellbares
                                         9  die Aufzeichnung ist leer oder nicht im Datenlogger
</translation>
    </message>
    <message>
        <source>  130  stopped by Ctrl+C, Ctrl+Break or closing the console window: nothing more is asked,
       what arrived is kept and reported; a second Ctrl+C ends the program at once
</source>
        <translation>  130  angehalten mit Strg+C, Strg+Pause oder durch Schließen des Konsolenfensters: Es wird nichts
       mehr angefordert, was angekommen ist, bleibt erhalten und wird gemeldet; ein zweites Strg+C
       beendet das Programm sofort
</translation>
    </message>
    <message>
        <source>  129, 130, 141, 143  stopped by SIGHUP, Ctrl+C (SIGINT), SIGPIPE or SIGTERM: nothing more is
            asked, what arrived is kept and reported; a second signal ends the program at once
</source>
        <translation>  129, 130, 141, 143  angehalten mit SIGHUP, Strg+C (SIGINT), SIGPIPE oder SIGTERM: Es wird nichts
            mehr angefordert, was angekommen ist, bleibt erhalten und wird gemeldet; ein zweites
            Signal beendet das Programm sofort
</translation>
    </message>
    <message>
        <source>Port numbers:
  Port n is COMn, as the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot;.
</source>
        <translation>Portnummern:
  Port n ist COMn, wie der Geräte-Manager ihn unter &quot;Anschlüsse (COM &amp; LPT)&quot; zeigt.
</translation>
    </message>
    <message>
        <source>Examples:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir C:\data\site4 --ports COM3
  gaugefetch --list-ports --ports COM3,COM12
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</source>
        <translation>Beispiele:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir C:\data\site4 --ports COM3
  gaugefetch --list-ports --ports COM3,COM12
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</translation>
    </message>
    <message>
        <source>Language: the windows, the progress, the outcome and the table are in the language of the system
(Italian and German are built in; others get English). Scripts that read them set LC_ALL=C, or
LANGUAGE=C: the program then writes its original English texts, whose words stay the same for every
count (&quot;complete: 1 lines&quot;, &quot;complete: 2 lines&quot;), whatever the system&apos;s language. The exit codes,
the options and the data files are the same in every language.
</source>
        <translation>Sprache: Die Fenster, der Fortschritt, das Ergebnis und die Tabelle sind in der Sprache des Systems
(Italienisch und Deutsch sind eingebaut; sonst Englisch). Skripte, die sie lesen, setzen LC_ALL=C oder
LANGUAGE=C: Dann schreibt das Programm seine englischen Originaltexte, deren Wörter bei jeder Anzahl
gleich bleiben (&quot;complete: 1 lines&quot;, &quot;complete: 2 lines&quot;), welche Sprache das System auch hat. Die
Exit-Codes, die Optionen und die Datendateien sind in jeder Sprache dieselben.
</translation>
    </message>
    <message>
        <source>usage: gaugefetch [--ports DEV1,DEV2,...]
       gaugefetch --download N --output FILE [--ports DEV1,DEV2,...]
       gaugefetch --download LIST --output-dir DIR [--overwrite] [--ports DEV1,DEV2,...]
       gaugefetch --list-ports [--ports DEV1,DEV2,...]
       gaugefetch --plot FILE [--png OUT.png [--size WIDTHxHEIGHT] | --check] [--relative]
       gaugefetch --open
       gaugefetch --version | --help
</source>
        <translation>Aufruf: gaugefetch [--ports DEV1,DEV2,...]
        gaugefetch --download N --output FILE [--ports DEV1,DEV2,...]
        gaugefetch --download LIST --output-dir DIR [--overwrite] [--ports DEV1,DEV2,...]
        gaugefetch --list-ports [--ports DEV1,DEV2,...]
        gaugefetch --plot FILE [--png OUT.png [--size WIDTHxHEIGHT] | --check] [--relative]
        gaugefetch --open
        gaugefetch --version | --help
</translation>
    </message>
    <message>
        <source>Options:
  --ports DEV1,DEV2,...  port 1 is DEV1, port 2 is DEV2, and so on; a number without a device does not
                         exist. Without this option the environment variable GAUGEFETCH_PORTS is read,
                         with the same comma-separated list. Devices beyond port 30 are
                         never scanned; the program says so when the list is longer.
  --download N           download recording N without windows (needs --output)
  --output FILE          the data file of --download
  --output-dir DIR       the folder of a batch download (--download LIST)
  --overwrite            a batch replaces files that exist instead of skipping their recordings
  --list-ports           print which device each port number opens, and exit; a listed device that
                         is not on this machine is marked as one that does not exist
  --plot FILE            draw the readings of a saved data file: each column of numbers is a line
                         against the date and time of the readings (or their line numbers)
  --png OUT.png          with --plot, draw the picture into OUT.png instead of a window (no display
                         needed); its name&apos;s ending says the kind: .png, .jpg, .pdf or .svg (where
                         this build can write SVG); exit code 8 when the file holds no reading that
                         can be drawn, 5 when FILE is not a regular file, a file cannot be read or
                         written or the ending names no kind it writes, 2 when OUT.png is FILE itself
  --relative             with --png, draw each column as its change since its first reading; with
                         --check, tell each column&apos;s changes since its first reading too
  --open                 ask for a data file in a dialog and draw it in a window
  --size WxH             the picture&apos;s size in pixels (default 1200x700)
  --check                with --plot, draw nothing: print a check of the recording (each column&apos;s
                         readings, times and usual interval, its gaps, suspect readings, time going
                         back, lines skipped); exit code 8 when nothing in it can be drawn, else 0.
                         --png prints the same check on standard error once the picture is written
  -V, --version          print the program&apos;s version, and exit
  -h, --help             this text
</source>
        <translation>Optionen:
  --ports DEV1,DEV2,...  Port 1 ist DEV1, Port 2 ist DEV2 und so weiter; eine Nummer ohne Gerät
                         existiert nicht. Ohne diese Option wird die Umgebungsvariable
                         GAUGEFETCH_PORTS gelesen, mit derselben durch Kommas getrennten Liste.
                         Geräte nach Port 30 werden nie durchsucht; das Programm weist darauf hin,
                         wenn die Liste länger ist.
  --download N           Aufzeichnung N ohne Fenster herunterladen (erfordert --output)
  --output FILE          die Datendatei von --download
  --output-dir DIR       der Ordner eines Stapelabrufs (--download LIST)
  --overwrite            ein Stapelabruf ersetzt vorhandene Dateien, statt ihre Aufzeichnungen zu
                         überspringen
  --list-ports           ausgeben, welches Gerät jede Portnummer öffnet, und beenden; ein
                         aufgeführtes Gerät, das nicht auf diesem Rechner ist, wird als nicht
                         existierend gekennzeichnet
  --plot FILE            die Messwerte einer gespeicherten Datendatei darstellen: Jede Zahlenspalte
                         ist eine Linie über Datum und Uhrzeit der Messwerte (oder ihren
                         Zeilennummern)
  --png OUT.png          mit --plot das Bild in OUT.png statt in ein Fenster zeichnen (kein
                         Bildschirm nötig); die Endung des Namens bestimmt die Art: .png, .jpg, .pdf
                         oder .svg (wo dieser Build SVG schreiben kann); Exit-Code 8, wenn die Datei
                         keinen darstellbaren Messwert enthält, 5, wenn FILE keine normale Datei ist,
                         eine Datei nicht gelesen oder geschrieben werden kann oder die Endung keine
                         schreibbare Art nennt, 2, wenn OUT.png FILE selbst ist
  --relative             mit --png jede Spalte als ihre Änderung seit ihrem ersten Messwert zeichnen;
                         mit --check zusätzlich die Änderungen jeder Spalte seit ihrem ersten Messwert
  --open                 in einem Dialog nach einer Datendatei fragen und sie in einem Fenster zeichnen
  --size WxH             die Größe des Bildes in Pixeln (Standard 1200x700)
  --check                mit --plot nichts zeichnen: eine Prüfung der Aufzeichnung ausgeben (je
                         Spalte Messwerte, Zeiten und übliches Intervall, Lücken, verdächtige
                         Messwerte, rückwärts laufende Zeit, übersprungene Zeilen); Exit-Code 8,
                         wenn nichts darin darstellbar ist, sonst 0.
                         --png gibt dieselbe Prüfung auf der Standardfehlerausgabe aus, sobald das
                         Bild geschrieben ist
  -V, --version          die Version des Programms ausgeben und beenden
  -h, --help             dieser Text
</translation>
    </message>
</context>
<context>
    <name>gf::Connector</name>
    <message>
        <source>Datalogger non trovato, controllare la connessione</source>
        <translation>Datenlogger nicht gefunden, Verbindung prüfen</translation>
    </message>
    <message>
        <source> KL460 Resettato</source>
        <translation> KL460 zurückgesetzt</translation>
    </message>
    <message>
        <source>Nessun datalogger ha risposto: reset non eseguito</source>
        <translation>Kein Datenlogger hat geantwortet: nicht zurückgesetzt</translation>
    </message>
    <message>
        <source>Connessione persa durante l&apos;invio: reset non eseguito</source>
        <translation>Verbindung beim Senden verloren: nicht zurückgesetzt</translation>
    </message>
    <message>
        <source>Vuoi veramente resettare il datalogger?<byte value="xd"/>
Perderai tutti i dati e tutte le impostazioni!</source>
        <translation>Den Datenlogger wirklich zurücksetzen?<byte value="xd"/>
Alle Daten und alle Einstellungen gehen verloren!</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source> Rarazurorer Found</source>
        <translation> Rarazurorer gefunden</translation>
    </message>
    <message>
        <source>Rarazurorer not found. Try to check if it is on and the connection</source>
        <translation>Rarazurorer nicht gefunden. Prüfen Sie, ob es eingeschaltet ist, und die Verbindung</translation>
    </message>
    <message>
        <source>Scansione in corso sulla port #</source>
        <translation>Suche läuft auf Port #</translation>
    </message>
    <message>
        <source>The device is not in the system.</source>
        <translation>Das Gerät ist im System nicht vorhanden.</translation>
    </message>
    <message>
        <source>The device is already in use.</source>
        <translation>Das Gerät wird bereits verwendet.</translation>
    </message>
    <message>
        <source> Impossible to find the Rarazurorer.</source>
        <translation> Rarazurorer nicht auffindbar.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group that owns it, then log out and log in again.</source>
        <translation>Keine Berechtigung, %1 zu öffnen: Fügen Sie Ihren Benutzer der Gruppe hinzu, der das Gerät gehört, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>No permission to open %1: ask an administrator for access to it.</source>
        <translation>Keine Berechtigung, %1 zu öffnen: Bitten Sie einen Administrator um Zugriff.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group %2 (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Keine Berechtigung, %1 zu öffnen: Fügen Sie Ihren Benutzer der Gruppe %2 hinzu (sudo usermod -aG %2 $USER) und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet: Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A datalogger on %1 is still sending a recording: wait until it has finished (it may take several minutes), then connect again.</source>
        <translation>Ein Datenlogger an %1 sendet noch eine Aufzeichnung: Warten Sie, bis er fertig ist (das kann einige Minuten dauern), und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>The port cannot be remembered: %1: %2.</source>
        <translation>Der Port kann nicht gespeichert werden: %1: %2.</translation>
    </message>
    <message>
        <source>No serial port found: plug the adapter in.</source>
        <translation>Keine serielle Schnittstelle gefunden: Schließen Sie den Adapter an.</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended. Its lock file %2 is left behind and you may not remove it: remove it with sudo rm %2, then try again.</source>
        <translation>%1 ist von einem Programm gesperrt, das beendet wurde. Seine Sperrdatei %2 ist zurückgeblieben, und Sie dürfen sie nicht entfernen: Entfernen Sie sie mit sudo rm %2 und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>gf::DataBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message numerus="yes">
        <source>%n lines, the last: %1</source>
        <translation>
            <numerusform>%n Zeile, die letzte: %1</numerusform>
            <numerusform>%n Zeilen, die letzte: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::DataFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>gf::DownloadWindow</name>
    <message>
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Datenabruf</translation>
    </message>
    <message>
        <source>File Number</source>
        <translation>Dateinummer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Data Download - Plot</source>
        <translation>Datenabruf - Diagramm</translation>
    </message>
    <message>
        <source>, nothing for %1 s</source>
        <translation>, seit %1 s nichts</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines, %1
%2 s</source>
        <translation>
            <numerusform>%Ln Zeile, %1
%2 s</numerusform>
            <numerusform>%Ln Zeilen, %1
%2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Download several...</source>
        <translation>Mehrere laden...</translation>
    </message>
</context>
<context>
    <name>gf::Downloader</name>
    <message>
        <source>Complete: %1</source>
        <translation>Vollständig: %1</translation>
    </message>
    <message>
        <source>Recording %1 is empty, or not on the datalogger</source>
        <translation>Aufzeichnung %1 ist leer oder nicht auf dem Datenlogger</translation>
    </message>
    <message>
        <source>Downloaded, but the file could not take its name (%1)</source>
        <translation>Heruntergeladen, aber die Datei konnte ihren Namen nicht erhalten (%1)</translation>
    </message>
    <message>
        <source>Cannot write the file: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Incomplete: writing failed (%1)</source>
        <translation>Unvollständig: Schreiben fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Interrupted: the connection was lost</source>
        <translation>Abgebrochen: Verbindung verloren</translation>
    </message>
    <message>
        <source>Interrupted: the datalogger went silent</source>
        <translation>Abgebrochen: Der Datenlogger sendet nicht mehr</translation>
    </message>
    <message>
        <source>Not downloaded: the datalogger did not answer the download command</source>
        <translation>Nicht heruntergeladen: Der Datenlogger hat auf den Abrufbefehl nicht geantwortet</translation>
    </message>
    <message>
        <source>Not downloaded: the connection was lost</source>
        <translation>Nicht heruntergeladen: Verbindung verloren</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 blieb unverändert.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The last line of the recording had no line end: it was written to %1 as received.</source>
        <translation>Die letzte Zeile der Aufzeichnung hatte kein Zeilenende: Sie wurde so, wie sie ankam, in %1 geschrieben.</translation>
    </message>
    <message>
        <source>Download stopped. %1</source>
        <translation>Abruf angehalten. %1</translation>
    </message>
    <message>
        <source>Recording %1 is empty, or not on the datalogger. %2</source>
        <translation>Aufzeichnung %1 ist leer oder nicht auf dem Datenlogger. %2</translation>
    </message>
    <message>
        <source>The datalogger did not answer the download command: nothing more was sent to it. %1

Check that the datalogger is on, connect again (CONNESSIONE) and download again.</source>
        <translation>Der Datenlogger hat auf den Abrufbefehl nicht geantwortet: Es wurde nichts weiter an ihn gesendet. %1

Prüfen Sie, ob der Datenlogger eingeschaltet ist, verbinden Sie erneut (VERBINDEN) und laden Sie erneut herunter.</translation>
    </message>
    <message>
        <source>The connection to the datalogger was lost before it answered the download command. %1

Check the cable, connect again (CONNESSIONE) and download again.</source>
        <translation>Die Verbindung zum Datenlogger ging verloren, bevor er auf den Abrufbefehl antwortete. %1

Prüfen Sie das Kabel, verbinden Sie erneut (VERBINDEN) und laden Sie erneut herunter.</translation>
    </message>
    <message>
        <source>Cannot write the file %1:
%2

Nothing was requested from the datalogger. Choose another file and try again.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2

Vom Datenlogger wurde nichts angefordert. Wählen Sie eine andere Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keiner Datei</translation>
    </message>
    <message>
        <source> The recording is still in the datalogger: free some space or choose another file, then download it again.</source>
        <translation> Die Aufzeichnung ist noch im Datenlogger: Schaffen Sie Platz oder wählen Sie eine andere Datei und laden Sie sie dann erneut herunter.</translation>
    </message>
    <message>
        <source>Download interrupted: the connection to the datalogger was lost.

%1 Check the cable, connect again (CONNESSIONE) and download it again.</source>
        <translation>Abruf abgebrochen: Die Verbindung zum Datenlogger ging verloren.

%1 Prüfen Sie das Kabel, verbinden Sie erneut (VERBINDEN) und laden Sie die Aufzeichnung erneut herunter.</translation>
    </message>
    <message numerus="yes">
        <source>of the %n received</source>
        <comment>lines</comment>
        <translation>
            <numerusform>der einen empfangenen</numerusform>
            <numerusform>der %n empfangenen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines in %1</source>
        <translation>
            <numerusform>%Ln Zeile in %1</numerusform>
            <numerusform>%Ln Zeilen in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The %n lines received so far are in %2.</source>
        <translation>
            <numerusform>%1 Die bisher empfangene Zeile ist in %2.</numerusform>
            <numerusform>%1 Die bisher empfangenen %n Zeilen sind in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n lines received so far are in %1.</source>
        <translation>
            <numerusform>Die bisher empfangene Zeile ist in %1.</numerusform>
            <numerusform>Die bisher empfangenen %n Zeilen sind in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> The %n characters received after the last line end were not written: that line was cut short.</source>
        <translation>
            <numerusform> Das eine nach dem letzten Zeilenende empfangene Zeichen wurde nicht geschrieben: diese Zeile war abgeschnitten.</numerusform>
            <numerusform> Die %n nach dem letzten Zeilenende empfangenen Zeichen wurden nicht geschrieben: diese Zeile war abgeschnitten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Writing the file also failed (%1): it holds only the first %n complete lines.</source>
        <translation>
            <numerusform>

Auch das Schreiben der Datei ist fehlgeschlagen (%1): Sie enthält nur die erste vollständige Zeile.</numerusform>
            <numerusform>

Auch das Schreiben der Datei ist fehlgeschlagen (%1): Sie enthält nur die ersten %n vollständigen Zeilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording %1 arrived whole (%n lines), but it could not be named %2 (%3): it is in %4.</source>
        <translation>
            <numerusform>Aufzeichnung %1 ist vollständig angekommen (%n Zeile), konnte aber nicht %2 genannt werden (%3): Sie ist in %4.</numerusform>
            <numerusform>Aufzeichnung %1 ist vollständig angekommen (%n Zeilen), konnte aber nicht %2 genannt werden (%3): Sie ist in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing failed: %1

%2 The first %n complete lines %3 are in %4.</source>
        <translation>
            <numerusform>Schreiben fehlgeschlagen: %1

%2 Die erste vollständige Zeile %3 ist in %4.</numerusform>
            <numerusform>Schreiben fehlgeschlagen: %1

%2 Die ersten %n vollständigen Zeilen %3 sind in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing the file %1 failed: %2

The file holds the first %n complete lines %3.</source>
        <translation>
            <numerusform>Schreiben der Datei %1 fehlgeschlagen: %2

Die Datei enthält die erste vollständige Zeile %3.</numerusform>
            <numerusform>Schreiben der Datei %1 fehlgeschlagen: %2

Die Datei enthält die ersten %n vollständigen Zeilen %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download interrupted: the datalogger sent nothing for %n seconds.

%1 Check that the datalogger is on, then download again.</source>
        <translation>
            <numerusform>Abruf abgebrochen: Der Datenlogger hat %n Sekunde lang nichts gesendet.

%1 Prüfen Sie, ob der Datenlogger eingeschaltet ist, und laden Sie dann erneut herunter.</numerusform>
            <numerusform>Abruf abgebrochen: Der Datenlogger hat %n Sekunden lang nichts gesendet.

%1 Prüfen Sie, ob der Datenlogger eingeschaltet ist, und laden Sie dann erneut herunter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::FileNumber</name>
    <message>
        <source>Insert file number</source>
        <translation>Bitte die Dateinummer eingeben</translation>
    </message>
    <message>
        <source>Insert a valid file number</source>
        <translation>Bitte eine gültige Dateinummer eingeben</translation>
    </message>
</context>
<context>
    <name>gf::Headless</name>
    <message>
        <source>Cannot write into the folder %1: nothing was requested from the datalogger.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: Vom Datenlogger wurde nichts angefordert.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; (a whole number from 1 to 32767; several recordings go into a folder with --output-dir DIR)</source>
        <translation>%1: &quot;%2&quot; (eine ganze Zahl von 1 bis 32767; mehrere Aufzeichnungen kommen mit --output-dir DIR in einen Ordner)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; (a whole number from 1 to 32767)</source>
        <translation>%1: &quot;%2&quot; (eine ganze Zahl von 1 bis 32767)</translation>
    </message>
    <message>
        <source>datalogger found on port %1; downloading recording %2 into %3</source>
        <translation>Datenlogger an Port %1 gefunden; Aufzeichnung %2 wird nach %3 heruntergeladen</translation>
    </message>
    <message>
        <source>Stopped before the download: nothing was requested from the datalogger.</source>
        <translation>Vor dem Abruf angehalten: Vom Datenlogger wurde nichts angefordert.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>received %n lines, %1</source>
        <translation>
            <numerusform>%n Zeile, %1 empfangen</numerusform>
            <numerusform>%n Zeilen, %1 empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>datalogger found on port %1; downloading %n recordings into %2</source>
        <translation>
            <numerusform>Datenlogger an Port %1 gefunden; %n Aufzeichnung wird nach %2 heruntergeladen</numerusform>
            <numerusform>Datenlogger an Port %1 gefunden; %n Aufzeichnungen werden nach %2 heruntergeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>complete: %n lines, %1 in %2</source>
        <translation>
            <numerusform>vollständig: %n Zeile, %1 in %2</numerusform>
            <numerusform>vollständig: %n Zeilen, %1 in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>Prüfung: %1</translation>
    </message>
</context>
<context>
    <name>gf::MainWindow</name>
    <message>
        <source>Collegare il datalogger. Premere &apos;Connessione&apos;. Il sistema eseguirà una scansione per rilevare dipositivi KL215.</source>
        <translation>Datenlogger anschließen und &apos;Verbinden&apos; drücken. Das System sucht dann nach KL215-Geräten.</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>VERBUNDEN</translation>
    </message>
    <message>
        <source>Extensometer Data Download</source>
        <translation>Extensometer-Datenabruf</translation>
    </message>
    <message>
        <source>CONNESSIONE</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>Connessione Passo Passo</source>
        <translation>Schrittweise Verbindung</translation>
    </message>
    <message>
        <source>Resetta KL460</source>
        <translation>KL460 zurücksetzen</translation>
    </message>
    <message>
        <source>Versione GSM</source>
        <translation>GSM-Version</translation>
    </message>
    <message>
        <source>CONNECTION LOST</source>
        <translation>VERBINDUNG VERLOREN</translation>
    </message>
    <message>
        <source>The connection to the datalogger was lost. Check the cable and press CONNESSIONE to connect again.</source>
        <translation>Die Verbindung zum Datenlogger ging verloren. Prüfen Sie das Kabel und drücken Sie VERBINDEN, um erneut zu verbinden.</translation>
    </message>
</context>
<context>
    <name>gf::Outcome</name>
    <message>
        <source>; the last line had no line end</source>
        <translation>; die letzte Zeile hatte kein Zeilenende</translation>
    </message>
    <message numerus="yes">
        <source>; %n characters of a line cut short not written</source>
        <translation>
            <numerusform>; %n Zeichen einer abgeschnittenen Zeile nicht geschrieben</numerusform>
            <numerusform>; %n Zeichen einer abgeschnittenen Zeile nicht geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>; what arrived is in %1</source>
        <translation>; was ankam, ist in %1</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>not downloaded: no file was chosen</source>
        <translation>nicht heruntergeladen: keine Datei gewählt</translation>
    </message>
    <message>
        <source>empty, or not on the logger</source>
        <translation>leer oder nicht auf dem Datenlogger</translation>
    </message>
    <message>
        <source>downloaded, but it could not be named %1 (%2): it is in %3</source>
        <translation>heruntergeladen, konnte aber nicht %1 genannt werden (%2): ist in %3</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>incomplete: writing failed (%1)</source>
        <translation>unvollständig: Schreiben fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>interrupted: the connection was lost</source>
        <translation>abgebrochen: Verbindung verloren</translation>
    </message>
    <message>
        <source>interrupted: the datalogger went silent</source>
        <translation>abgebrochen: der Datenlogger sendet nicht mehr</translation>
    </message>
    <message>
        <source>not downloaded: the datalogger did not answer the download command</source>
        <translation>nicht heruntergeladen: der Datenlogger hat auf den Abrufbefehl nicht geantwortet</translation>
    </message>
    <message>
        <source>not downloaded: the connection was lost</source>
        <translation>nicht heruntergeladen: Verbindung verloren</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>gf::PictureFormats</name>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>%1: this program cannot write .%2 pictures; choose a name ending in %3</source>
        <translation>%1: Dieses Programm kann keine .%2-Bilder schreiben; wählen Sie einen Namen, der auf %3 endet</translation>
    </message>
</context>
<context>
    <name>gf::PlotFile</name>
    <message>
        <source>%1 is a folder, not a data file</source>
        <translation>%1 ist ein Ordner, keine Datendatei</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket): only a saved data file can be plotted</source>
        <translation>%1 ist keine normale Datei (ein Gerät, eine Pipe oder ein Socket): Nur eine gespeicherte Datendatei kann dargestellt werden</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <translation>das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MiB: too large for a recording</source>
        <translation>%1 enthält mehr als %2 MiB: zu groß für eine Aufzeichnung</translation>
    </message>
    <message>
        <source>%1 is not a regular file: only a saved data file can be plotted</source>
        <translation>%1 ist keine normale Datei: Nur eine gespeicherte Datendatei kann dargestellt werden</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, a folder or a device): the picture only replaces a regular file</source>
        <translation>%1 ist keine normale Datei (ein Link, ein Ordner oder ein Gerät): Das Bild ersetzt nur eine normale Datei</translation>
    </message>
    <message>
        <source>cannot draw the picture %1</source>
        <translation>das Bild %1 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>--png %1 is the data file itself: the picture would replace the recording. Choose another name for the picture.</source>
        <translation>--png %1 ist die Datendatei selbst: Das Bild würde die Aufzeichnung ersetzen. Wählen Sie einen anderen Namen für das Bild.</translation>
    </message>
    <message>
        <source>no display to open the plot window on. To draw the readings into a picture:
  gaugefetch --plot FILE --png OUT.png   (see --help)</source>
        <translation>kein Bildschirm, auf dem das Diagrammfenster geöffnet werden kann. Um die Messwerte in ein Bild zu zeichnen:
  gaugefetch --plot FILE --png OUT.png   (siehe --help)</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, a folder or a device): only a regular file is replaced</source>
        <translation>%1 ist keine normale Datei (ein Link, ein Ordner oder ein Gerät): Ersetzt wird nur eine normale Datei</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Datendatei öffnen</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message numerus="yes">
        <source>no readings to plot: none of its %n lines holds a number that can be drawn (%1)</source>
        <translation>
            <numerusform>keine Messwerte darzustellen: Seine einzige Zeile enthält keine darstellbare Zahl (%1)</numerusform>
            <numerusform>keine Messwerte darzustellen: Keine seiner %n Zeilen enthält eine darstellbare Zahl (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings infinite, not a number or beyond a double&apos;s range</source>
        <translation>
            <numerusform>%n Messwert unendlich, keine Zahl oder außerhalb des Bereichs eines double</numerusform>
            <numerusform>%n Messwerte unendlich, keine Zahl oder außerhalb des Bereichs eines double</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no readings to plot: none of its %n lines holds a number</source>
        <translation>
            <numerusform>keine Messwerte darzustellen: Seine einzige Zeile enthält keine Zahl</numerusform>
            <numerusform>keine Messwerte darzustellen: Keine seiner %n Zeilen enthält eine Zahl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>
            <numerusform>%n Messwert nicht dargestellt (unendlich, keine Zahl oder außerhalb des Bereichs eines double)</numerusform>
            <numerusform>%n Messwerte nicht dargestellt (unendlich, keine Zahl oder außerhalb des Bereichs eines double)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture holds %1 of the %2 columns at %3x%4: the last %n are left out (a taller --size draws them)</source>
        <translation>
            <numerusform>das Bild enthält %1 der %2 Spalten bei %3x%4: die letzte fehlt (eine höhere --size zeichnet sie)</numerusform>
            <numerusform>das Bild enthält %1 der %2 Spalten bei %3x%4: die letzten %n fehlen (eine höhere --size zeichnet sie)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::PlotWindow</name>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>One axis for all</source>
        <translation>Eine Achse für alle</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Check of the recording</source>
        <translation>Prüfung der Aufzeichnung</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Zeit (%1)</translation>
    </message>
    <message>
        <source>cannot draw the picture %1</source>
        <translation>das Bild %1 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Das Bild speichern</translation>
    </message>
    <message>
        <source>Export the readings</source>
        <translation>Die Messwerte exportieren</translation>
    </message>
    <message>
        <source> (×1e%1)</source>
        <translation> (×1e%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 (Ctrl+S)</source>
        <translation>%1 (Strg+S)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Plot a saved data file in a window of its own (or drop it here)</source>
        <translation>Eine gespeicherte Datendatei in einem eigenen Fenster zeichnen (oder hierher ziehen)</translation>
    </message>
    <message>
        <source>%1 is the data file shown: saving there would replace the recording. Choose another name.</source>
        <translation>%1 ist die angezeigte Datendatei: Dort zu speichern würde die Aufzeichnung ersetzen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>Suspect readings</source>
        <translation>Verdächtige Messwerte</translation>
    </message>
    <message>
        <source>Mark the readings the check finds suspect (left out of the lines as gaps)</source>
        <translation>Die Messwerte markieren, die die Prüfung verdächtig findet (in den Linien als Lücken ausgelassen)</translation>
    </message>
    <message>
        <source>Change since the first reading</source>
        <translation>Änderung seit dem ersten Messwert</translation>
    </message>
    <message>
        <source>Suspect readings in %1</source>
        <translation>Verdächtige Messwerte in %1</translation>
    </message>
    <message numerus="yes">
        <source>No readings to plot yet (%n lines)</source>
        <translation>
            <numerusform>Noch keine Messwerte darzustellen (%n Zeile)</numerusform>
            <numerusform>Noch keine Messwerte darzustellen (%n Zeilen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2; %Ln of %3 lines skipped</source>
        <translation>
            <numerusform>%1 in %2; %Ln von %3 Zeilen übersprungen</numerusform>
            <numerusform>%1 in %2; %Ln von %3 Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln readings</source>
        <translation>
            <numerusform>%Ln Messwert</numerusform>
            <numerusform>%Ln Messwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>
            <numerusform>; %n Messwert nicht dargestellt (unendlich, keine Zahl oder außerhalb des Bereichs eines double)</numerusform>
            <numerusform>; %n Messwerte nicht dargestellt (unendlich, keine Zahl oder außerhalb des Bereichs eines double)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln readings</source>
        <translation>
            <numerusform>%1: %Ln Messwert</numerusform>
            <numerusform>%1: %Ln Messwerte</numerusform>
        </translation>
    </message>
    <message>
        <source>Double-click a time on the plot to measure the changes from the readings there</source>
        <translation>Doppelklick auf einen Zeitpunkt im Diagramm misst die Änderungen ab den dortigen Messwerten</translation>
    </message>
    <message>
        <source>Change since %1</source>
        <translation>Änderung seit %1</translation>
    </message>
    <message>
        <source>Δ %1</source>
        <comment>the change in a column since a reading; the switch names the reading</comment>
        <translation>Δ %1</translation>
    </message>
</context>
<context>
    <name>gf::PortMap</name>
    <message>
        <source> (does not exist)</source>
        <translation> (existiert nicht)</translation>
    </message>
    <message>
        <source>no serial devices found</source>
        <translation>keine seriellen Geräte gefunden</translation>
    </message>
    <message>
        <source>No such device: %1. Check the devices given with --ports or GAUGEFETCH_PORTS, and that the adapter is plugged in.</source>
        <translation>Gerät nicht vorhanden: %1. Prüfen Sie die mit --ports oder GAUGEFETCH_PORTS angegebenen Geräte und ob der Adapter eingesteckt ist.</translation>
    </message>
    <message numerus="yes">
        <source>Only ports 1 to %1 are scanned: %n listed devices beyond port %1 will never be tried (%2). Put the logger&apos;s device among the first %1.</source>
        <translation>
            <numerusform>Nur die Ports 1 bis %1 werden durchsucht: %n aufgeführtes Gerät nach Port %1 wird nie versucht (%2). Setzen Sie das Gerät des Datenloggers unter die ersten %1.</numerusform>
            <numerusform>Nur die Ports 1 bis %1 werden durchsucht: %n aufgeführte Geräte nach Port %1 werden nie versucht (%2). Setzen Sie das Gerät des Datenloggers unter die ersten %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::RecordingCheck</name>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1: no reading that can be drawn</source>
        <translation>%1: kein darstellbarer Messwert</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 readings from %3 to %4</source>
        <translation>
            <numerusform>%1: %2 Messwert von %3 bis %4</numerusform>
            <numerusform>%1: %2 Messwerte von %3 bis %4</numerusform>
        </translation>
    </message>
    <message>
        <source>, usually every %1</source>
        <translation>, üblicherweise alle %1</translation>
    </message>
    <message>
        <source>; values %1 to %2</source>
        <translation>; Werte von %1 bis %2</translation>
    </message>
    <message>
        <source>  gap from %1 to %2 (%3)</source>
        <translation>  Lücke von %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>Suspect readings in %1: %2</source>
        <translation>Verdächtige Messwerte in %1: %2</translation>
    </message>
    <message>
        <source>a value loggers write for no reading</source>
        <translation>ein Wert, den Datenlogger ohne Messung schreiben</translation>
    </message>
    <message>
        <source>far outside the column&apos;s range</source>
        <translation>weit außerhalb des Bereichs der Spalte</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>  %1: %2 (%3)</source>
        <translation>  %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>Lines skipped: none of %1</source>
        <translation>
            <numerusform>Übersprungene Zeilen: keine von %1</numerusform>
            <numerusform>Übersprungene Zeilen: keine von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines skipped: %1 of %2, the first at line %3</source>
        <translation>
            <numerusform>Übersprungene Zeilen: %1 von %2, in Zeile %3</numerusform>
            <numerusform>Übersprungene Zeilen: %1 von %2, die erste in Zeile %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, usually every %n lines</source>
        <translation>
            <numerusform>, üblicherweise jede Zeile</numerusform>
            <numerusform>, üblicherweise alle %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</source>
        <translation>
            <numerusform>Lücken in %1: %n länger als %2: %3, von %4 bis %5</numerusform>
            <numerusform>Lücken in %1: %n länger als %2; die längste %3, von %4 bis %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <comment>gaps</comment>
        <translation>
            <numerusform>  und eine weitere</numerusform>
            <numerusform>  und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <comment>suspect readings</comment>
        <translation>
            <numerusform>  und ein weiterer</numerusform>
            <numerusform>  und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Values that are not numbers in %1: %n, the first at line %2 (&quot;%3&quot;)</source>
        <translation>
            <numerusform>Werte, die keine Zahlen sind, in %1: %n, in Zeile %2 (&quot;%3&quot;)</numerusform>
            <numerusform>Werte, die keine Zahlen sind, in %1: %n, der erste in Zeile %2 (&quot;%3&quot;)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time goes back in %1: %n times, first from %2 to %3</source>
        <translation>
            <numerusform>Die Zeit läuft in %1 zurück: einmal, von %2 auf %3</numerusform>
            <numerusform>Die Zeit läuft in %1 zurück: %n Mal, zuerst von %2 auf %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines with a date or time that does not exist: %n, the first at line %1</source>
        <translation>
            <numerusform>Zeilen mit einem Datum oder einer Uhrzeit, die es nicht gibt: %n, in Zeile %1</numerusform>
            <numerusform>Zeilen mit einem Datum oder einer Uhrzeit, die es nicht gibt: %n, die erste in Zeile %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (besides %1 and %2)</source>
        <translation> (außer %1 und %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n header</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n Kopfzeile</numerusform>
            <numerusform>%n Kopfzeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blank</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n Leerzeile</numerusform>
            <numerusform>%n Leerzeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 readings from %3 to %4</source>
        <comment>line numbers</comment>
        <translation>
            <numerusform>%1: %2 Messwert von %3 bis %4</numerusform>
            <numerusform>%1: %2 Messwerte von %3 bis %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</source>
        <comment>line numbers</comment>
        <translation>
            <numerusform>Lücken in %1: %n länger als %2: %3, von %4 bis %5</numerusform>
            <numerusform>Lücken in %1: %n länger als %2; die längste %3, von %4 bis %5</numerusform>
        </translation>
    </message>
    <message>
        <source>  gap from %1 to %2 (%3)</source>
        <comment>line numbers</comment>
        <translation>  Lücke von %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>; changes %1 to %2 since %3</source>
        <translation>; Änderungen %1 bis %2 seit %3</translation>
    </message>
    <message numerus="yes">
        <source>Columns not read: %n after column %1 (only the first %1 columns are read)</source>
        <translation>
            <numerusform>Nicht gelesene Spalten: %n nach Spalte %1 (nur die ersten %1 Spalten werden gelesen)</numerusform>
            <numerusform>Nicht gelesene Spalten: %n nach Spalte %1 (nur die ersten %1 Spalten werden gelesen)</numerusform>
        </translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>kein Messwert</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps, longest %1</source>
        <translation>
            <numerusform>%n Lücke von %1</numerusform>
            <numerusform>%n Lücken, die längste %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suspect readings</source>
        <translation>
            <numerusform>%n verdächtiger Messwert</numerusform>
            <numerusform>%n verdächtige Messwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values that are not numbers</source>
        <translation>
            <numerusform>%n Wert, der keine Zahl ist</numerusform>
            <numerusform>%n Werte, die keine Zahlen sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>time goes back %n times</source>
        <translation>
            <numerusform>die Zeit springt %n-mal zurück</numerusform>
            <numerusform>die Zeit springt %n-mal zurück</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates or times that do not exist</source>
        <translation>
            <numerusform>%n Datum oder Uhrzeit, die es nicht gibt</numerusform>
            <numerusform>%n Daten oder Uhrzeiten, die es nicht gibt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped</source>
        <translation>
            <numerusform>%n Zeile übersprungen</numerusform>
            <numerusform>%n Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>no gaps, no suspect readings</source>
        <translation>keine Lücken, keine verdächtigen Messwerte</translation>
    </message>
    <message>
        <source> (besides %1)</source>
        <translation> (außer %1)</translation>
    </message>
</context>
<context>
    <name>gf::SettingsFile</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a FIFO</source>
        <translation>es ist ein FIFO</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
</context>
</TS>
