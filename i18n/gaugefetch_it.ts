<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>gf::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <source>Versione </source>
        <translation>Versione </translation>
    </message>
    <message>
        <source>Informazioni su </source>
        <translation>Informazioni su </translation>
    </message>
    <message>
        <source>Information not available at the moment.</source>
        <translation>Informazioni non disponibili al momento.</translation>
    </message>
</context>
<context>
    <name>gf::Batch</name>
    <message>
        <source>%1: &quot;%2&quot; (whole numbers from 1 to 32767, or ranges such as 1-12)</source>
        <translation>%1: &quot;%2&quot; (numeri interi da 1 a 32767, o intervalli come 1-12)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; (a range goes from the lower number up)</source>
        <translation>%1: &quot;%2&quot; (un intervallo va dal numero più basso a quello più alto)</translation>
    </message>
    <message>
        <source>recording %1 into %2</source>
        <translation>registrazione %1 in %2</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <translation>non scaricata</translation>
    </message>
    <message>
        <source>skipped: %1 exists (--overwrite replaces it)</source>
        <translation>saltata: %1 esiste già (--overwrite la sostituisce)</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>registrazione</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>righe</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>check</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>esito</translation>
    </message>
    <message>
        <source>recording %1: %2</source>
        <translation>registrazione %1: %2</translation>
    </message>
</context>
<context>
    <name>gf::CollectWindow</name>
    <message>
        <source>Download several recordings</source>
        <translation>Scarica più registrazioni</translation>
    </message>
    <message>
        <source>&amp;Recordings (such as 1-12,15):</source>
        <translation>&amp;Registrazioni (ad esempio 1-12,15):</translation>
    </message>
    <message>
        <source>Recordings to download</source>
        <translation>Registrazioni da scaricare</translation>
    </message>
    <message>
        <source>Download into a folder...</source>
        <translation>Scarica in una cartella...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stops after keeping what has arrived</source>
        <translation>Si ferma conservando ciò che è già arrivato</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Folder for the recordings</source>
        <translation>Cartella per le registrazioni</translation>
    </message>
    <message>
        <source>Cannot write into the folder %1: nothing was requested from the datalogger.</source>
        <translation>Impossibile scrivere nella cartella %1: non è stato chiesto nulla al datalogger.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these recordings are already in %1. Replace them?

No keeps those files and skips their recordings.</source>
        <translation>
            <numerusform>%n di queste registrazioni è già in %1. Sostituirla?

No conserva il file e salta la registrazione.</numerusform>
            <numerusform>%n di queste registrazioni sono già in %1. Sostituirle?

No conserva quei file e salta le loro registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: what has arrived is kept...</source>
        <translation>Arresto in corso: ciò che è arrivato viene conservato...</translation>
    </message>
    <message>
        <source>Stopping: the datalogger cannot be interrupted and is finishing recording %1; what it still sends is not kept. The line is free again once it ends.</source>
        <translation>Arresto in corso: il datalogger non si può interrompere e sta finendo la registrazione %1; ciò che invia ancora non viene conservato. La linea torna libera quando ha finito.</translation>
    </message>
    <message>
        <source>%1 (Enter or a double click opens the plot)</source>
        <translation>%1 (Invio o un doppio clic apre il grafico)</translation>
    </message>
    <message>
        <source>Recording %1, %2 of %3.</source>
        <translation>Registrazione %1, %2 di %3.</translation>
    </message>
    <message>
        <source>%1 The time left is estimated once a recording has arrived.</source>
        <translation>%1 Il tempo rimanente sarà stimato quando sarà arrivata una registrazione.</translation>
    </message>
    <message>
        <source>%1 About %2 left.</source>
        <translation>%1 Mancano circa %2.</translation>
    </message>
    <message>
        <source>%1 It is longer than those before it: at least %2 left.</source>
        <translation>%1 È più lunga delle precedenti: mancano almeno %2.</translation>
    </message>
    <message>
        <source>%1 It is longer than those before it: the time left is not known.</source>
        <translation>%1 È più lunga delle precedenti: il tempo rimanente non è noto.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message numerus="yes">
        <source>downloading: %Ln lines</source>
        <translation>
            <numerusform>in scaricamento: %Ln riga</numerusform>
            <numerusform>in scaricamento: %Ln righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>complete: %Ln lines</source>
        <translation>
            <numerusform>completa: %Ln riga</numerusform>
            <numerusform>completa: %Ln righe</numerusform>
        </translation>
    </message>
    <message>
        <source>empty, or not on the datalogger</source>
        <translation>vuota, o non presente nel datalogger</translation>
    </message>
    <message>
        <source>skipped: the file exists</source>
        <translation>saltata: il file esiste già</translation>
    </message>
    <message numerus="yes">
        <source>interrupted: %Ln lines kept</source>
        <translation>
            <numerusform>interrotta: %Ln riga conservata</numerusform>
            <numerusform>interrotta: %Ln righe conservate</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotta</translation>
    </message>
    <message>
        <source>not downloaded</source>
        <translation>non scaricata</translation>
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
            <numerusform>%n completa</numerusform>
            <numerusform>%n complete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty or not on the datalogger</source>
        <translation>
            <numerusform>%n vuota o non presente nel datalogger</numerusform>
            <numerusform>%n vuote o non presenti nel datalogger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (the file was there)</source>
        <translation>
            <numerusform>%n saltata (il file c&apos;era già)</numerusform>
            <numerusform>%n saltate (i file c&apos;erano già)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interrupted</source>
        <translation>
            <numerusform>%n interrotta</numerusform>
            <numerusform>%n interrotte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not downloaded</source>
        <translation>
            <numerusform>%n non scaricata</numerusform>
            <numerusform>%n non scaricate</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1, in %2.</source>
        <translation>Fermato: %1, in %2.</translation>
    </message>
    <message>
        <source>Finished: %1, in %2.</source>
        <translation>Finito: %1, in %2.</translation>
    </message>
</context>
<context>
    <name>gf::CommandLine</name>
    <message>
        <source>Downloads recordings from a KL460 extensometer datalogger on a serial port. Press CONNESSIONE: the
program tries the port that worked last time, then ports 1 to 30, and opens the download window.
</source>
        <translation>Scarica le registrazioni da un datalogger per estensimetri KL460 collegato a una porta seriale. Premere
CONNESSIONE: il programma prova la porta che ha funzionato l&apos;ultima volta, poi le porte da 1 a 30, e
apre la finestra di scarico.
</translation>
    </message>
    <message>
        <source>Port numbers:
  On Windows port n is COMn. Elsewhere port n is the n-th serial device of this machine in this order:
  /dev/ttyUSB0, ttyUSB1, ..., /dev/ttyACM0, ..., /dev/ttyAMA0, ..., /dev/rfcomm0, ..., /dev/ttyS0, ...
  (only devices that exist), so a USB-serial adapter is port 1 without any configuration. The devices
  are numbered afresh at every scan: an adapter plugged in after the start is found.
</source>
        <translation>Numeri di porta:
  Su Windows la porta n è COMn. Altrove la porta n è l&apos;n-esimo dispositivo seriale di questa macchina,
  in quest&apos;ordine:
  /dev/ttyUSB0, ttyUSB1, ..., /dev/ttyACM0, ..., /dev/ttyAMA0, ..., /dev/rfcomm0, ..., /dev/ttyS0, ...
  (solo i dispositivi che esistono), quindi un adattatore USB-seriale è la porta 1 senza alcuna
  configurazione. I dispositivi vengono rinumerati a ogni scansione: un adattatore collegato dopo
  l&apos;avvio viene trovato.
</translation>
    </message>
    <message>
        <source>Serial ports: to open them without being root, your user must belong to the group that owns the
devices, on Debian &quot;dialout&quot;: sudo usermod -aG dialout $USER, then log out and log in again.
</source>
        <translation>Porte seriali: per aprirle senza essere root, il proprio utente deve appartenere al gruppo proprietario
dei dispositivi, su Debian &quot;dialout&quot;: sudo usermod -aG dialout $USER, poi uscire dalla sessione e
rientrare.
</translation>
    </message>
    <message>
        <source>Examples:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir /data/site4 --ports /dev/ttyUSB0
  gaugefetch --list-ports --ports /dev/ttyUSB0,/dev/ttyACM0
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</source>
        <translation>Esempi:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir /data/site4 --ports /dev/ttyUSB0
  gaugefetch --list-ports --ports /dev/ttyUSB0,/dev/ttyACM0
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</translation>
    </message>
    <message>
        <source>gaugefetch: %1 (see --help)</source>
        <translation>gaugefetch: %1 (vedere --help)</translation>
    </message>
    <message>
        <source>gaugefetch: unexpected argument &quot;%1&quot;; to draw a data file: --plot %1 (see --help)</source>
        <translation>gaugefetch: argomento inatteso &quot;%1&quot;; per tracciare un file di dati: --plot %1 (vedere --help)</translation>
    </message>
    <message>
        <source>gaugefetch: unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>gaugefetch: argomento inatteso &quot;%1&quot; (vedere --help)</translation>
    </message>
    <message>
        <source>gaugefetch: --plot FILE, with --png OUT.png and --size WxH for a picture or --check for a check of the recording (see --help)</source>
        <translation>gaugefetch: --plot FILE, con --png OUT.png e --size WxH per un&apos;immagine o --check per un controllo della registrazione (vedere --help)</translation>
    </message>
    <message>
        <source>gaugefetch: --size takes WIDTHxHEIGHT in pixels, 200x150 to 10000x10000</source>
        <translation>gaugefetch: --size richiede WIDTHxHEIGHT in pixel, da 200x150 a 10000x10000</translation>
    </message>
    <message>
        <source>gaugefetch: --download goes with either --output FILE or --output-dir DIR (see --help)</source>
        <translation>gaugefetch: --download va con --output FILE oppure con --output-dir DIR (vedere --help)</translation>
    </message>
    <message>
        <source>gaugefetch: --overwrite goes with --output-dir DIR (see --help)</source>
        <translation>gaugefetch: --overwrite va con --output-dir DIR (vedere --help)</translation>
    </message>
    <message>
        <source>gaugefetch: no display to open the windows on. To download without windows:
  gaugefetch --download N --output FILE [--ports DEV]   (see --help)</source>
        <translation>gaugefetch: nessuno schermo su cui aprire le finestre. Per scaricare senza finestre:
  gaugefetch --download N --output FILE [--ports DEV]   (vedere --help)</translation>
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
        <translation>Con --output-dir più registrazioni arrivano su una sola connessione: LIST contiene numeri e intervalli
separati da virgole (1-12,15), ognuno controllato come un numero singolo. Ogni registrazione va in DIR
con il nome proposto dalla finestra di scarico (KL210_dd_mm_yy_file_NN.txt). Un file che esiste già
viene conservato e la sua registrazione saltata, a meno che non si indichi --overwrite; una
registrazione che il datalogger non ha non lascia alcun file.
Una tabella sullo standard error chiude l&apos;esecuzione (numero, righe, byte, secondi, esito); il codice
di uscita è l&apos;esito peggiore (9 se una registrazione era vuota o mancante e le altre complete). Una
connessione persa o un datalogger che smette di rispondere fermano lì lo scarico multiplo: ciò che è
arrivato viene conservato con un nome che lo dice (KL210_dd_mm_yy_file_NN.incomplete.txt), così che
ripetendo lo scarico multiplo quella registrazione venga scaricata di nuovo, e la tabella indica le
registrazioni non scaricate.
</translation>
    </message>
    <message>
        <source>gaugefetch: %1 &quot;%2&quot; holds an empty device name: give the devices separated by single commas (see --help)</source>
        <translation>gaugefetch: %1 &quot;%2&quot; contiene un nome di dispositivo vuoto: indicare i dispositivi separati da una sola virgola (vedere --help)</translation>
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
        <translation>Con --download la stessa connessione e lo stesso scarico avvengono senza alcuna finestra (non serve uno
schermo): la registrazione N va in FILE, l&apos;avanzamento e l&apos;esito vanno sullo standard error (su un
terminale l&apos;avanzamento riscrive una sola riga; in una pipe o in un file arriva come una riga al
secondo), e il codice di uscita dice come è finita:
  0  completo                            4  nessun datalogger trovato
  2  riga di comando errata              5  impossibile scrivere il file
  3  numero di registrazione non valido  6  interrotto: connessione persa
                                         7  interrotto: il datalogger ha smesso di rispondere
                                         8  --plot: il file non contiene nulla da tracciare
                                         9  la registrazione è vuota o non è presente nel datalogger
</translation>
    </message>
    <message>
        <source>  130  stopped by Ctrl+C, Ctrl+Break or closing the console window: nothing more is asked,
       what arrived is kept and reported; a second Ctrl+C ends the program at once
</source>
        <translation>  130  arrestato con Ctrl+C, Ctrl+Interr o chiudendo la finestra della console: non si chiede altro,
       ciò che è arrivato viene conservato e segnalato; un secondo Ctrl+C termina subito il programma
</translation>
    </message>
    <message>
        <source>  129, 130, 141, 143  stopped by SIGHUP, Ctrl+C (SIGINT), SIGPIPE or SIGTERM: nothing more is
            asked, what arrived is kept and reported; a second signal ends the program at once
</source>
        <translation>  129, 130, 141, 143  arrestato con SIGHUP, Ctrl+C (SIGINT), SIGPIPE o SIGTERM: non si chiede altro,
            ciò che è arrivato viene conservato e segnalato; un secondo segnale termina subito il
            programma
</translation>
    </message>
    <message>
        <source>Port numbers:
  Port n is COMn, as the Device Manager shows it under &quot;Ports (COM &amp; LPT)&quot;.
</source>
        <translation>Numeri di porta:
  La porta n è COMn, come la mostra Gestione dispositivi sotto &quot;Porte (COM e LPT)&quot;.
</translation>
    </message>
    <message>
        <source>Examples:
  gaugefetch --download 7 --output recording7.txt
  gaugefetch --download 1-12,15 --output-dir C:\data\site4 --ports COM3
  gaugefetch --list-ports --ports COM3,COM12
  gaugefetch --plot recording7.txt --png recording7.png --size 1600x900
</source>
        <translation>Esempi:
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
        <translation>Lingua: le finestre, l&apos;avanzamento, l&apos;esito e la tabella sono nella lingua del sistema (italiano e
tedesco sono inclusi; per le altre lingue l&apos;inglese). Gli script che li leggono impostano LC_ALL=C,
oppure LANGUAGE=C: il programma scrive allora i suoi testi originali in inglese, le cui parole restano
le stesse per ogni conteggio (&quot;complete: 1 lines&quot;, &quot;complete: 2 lines&quot;), qualunque sia la lingua del
sistema. I codici di uscita, le opzioni e i file di dati sono gli stessi in ogni lingua.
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
        <translation>uso: gaugefetch [--ports DEV1,DEV2,...]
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
        <translation>Opzioni:
  --ports DEV1,DEV2,...  la porta 1 è DEV1, la porta 2 è DEV2 e così via; un numero senza dispositivo
                         non esiste. Senza questa opzione si legge la variabile d&apos;ambiente
                         GAUGEFETCH_PORTS, con lo stesso elenco separato da virgole. I dispositivi
                         oltre la porta 30 non vengono mai esaminati; il programma lo segnala quando
                         l&apos;elenco è più lungo.
  --download N           scarica la registrazione N senza finestre (richiede --output)
  --output FILE          il file di dati di --download
  --output-dir DIR       la cartella di uno scarico multiplo (--download LIST)
  --overwrite            uno scarico multiplo sostituisce i file che esistono invece di saltarne le
                         registrazioni
  --list-ports           stampa quale dispositivo apre ogni numero di porta, e termina; un dispositivo
                         elencato che non è su questa macchina viene indicato come inesistente
  --plot FILE            traccia le letture di un file di dati salvato: ogni colonna di numeri è una
                         linea in funzione della data e dell&apos;ora delle letture (o dei numeri di riga)
  --png OUT.png          con --plot, disegna l&apos;immagine in OUT.png invece che in una finestra (non
                         serve uno schermo); la fine del nome dice il tipo: .png, .jpg, .pdf o .svg
                         (dove questa versione sa scrivere SVG); codice di uscita 8 se il file non
                         contiene alcuna lettura tracciabile, 5 se FILE non è un file normale, se un
                         file non può essere letto o scritto o se la fine del nome non indica un tipo
                         che sa scrivere, 2 se OUT.png è FILE stesso
  --relative             con --png, traccia ogni colonna come variazione dalla sua prima lettura;
                         con --check, indica anche le variazioni di ogni colonna dalla prima lettura
  --open                 chiede un file di dati in una finestra di dialogo e lo traccia in una finestra
  --size WxH             la dimensione dell&apos;immagine in pixel (predefinita 1200x700)
  --check                con --plot, non disegna nulla: stampa un controllo della registrazione (per
                         ogni colonna letture, orari e intervallo abituale, interruzioni, letture
                         sospette, tempo che torna indietro, righe saltate); codice di uscita 8 se
                         non contiene nulla di tracciabile, altrimenti 0.
                         --png stampa lo stesso controllo sullo standard error una volta scritta
                         l&apos;immagine
  -V, --version          stampa la versione del programma, e termina
  -h, --help             questo testo
</translation>
    </message>
</context>
<context>
    <name>gf::Connector</name>
    <message>
        <source>Datalogger non trovato, controllare la connessione</source>
        <translation>Datalogger non trovato, controllare la connessione</translation>
    </message>
    <message>
        <source> KL460 Resettato</source>
        <translation> KL460 Resettato</translation>
    </message>
    <message>
        <source>Nessun datalogger ha risposto: reset non eseguito</source>
        <translation>Nessun datalogger ha risposto: reset non eseguito</translation>
    </message>
    <message>
        <source>Connessione persa durante l&apos;invio: reset non eseguito</source>
        <translation>Connessione persa durante l&apos;invio: reset non eseguito</translation>
    </message>
    <message>
        <source>Vuoi veramente resettare il datalogger?<byte value="xd"/>
Perderai tutti i dati e tutte le impostazioni!</source>
        <translation>Vuoi veramente resettare il datalogger?<byte value="xd"/>
Perderai tutti i dati e tutte le impostazioni!</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source> Rarazurorer Found</source>
        <translation> Rarazurorer trovato</translation>
    </message>
    <message>
        <source>Rarazurorer not found. Try to check if it is on and the connection</source>
        <translation>Rarazurorer non trovato. Controllare che sia acceso e verificare la connessione</translation>
    </message>
    <message>
        <source>Scansione in corso sulla port #</source>
        <translation>Scansione in corso sulla port #</translation>
    </message>
    <message>
        <source>The device is not in the system.</source>
        <translation>Il dispositivo non è presente nel sistema.</translation>
    </message>
    <message>
        <source>The device is already in use.</source>
        <translation>Il dispositivo è già in uso.</translation>
    </message>
    <message>
        <source> Impossible to find the Rarazurorer.</source>
        <translation> Impossibile trovare il Rarazurorer.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group that owns it, then log out and log in again.</source>
        <translation>Permesso negato per aprire %1: aggiungere il proprio utente al gruppo proprietario del dispositivo, poi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>No permission to open %1: ask an administrator for access to it.</source>
        <translation>Permesso negato per aprire %1: chiedere l&apos;accesso a un amministratore.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the group %2 (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Permesso negato per aprire %1: aggiungere il proprio utente al gruppo %2 (sudo usermod -aG %2 $USER), poi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 è in uso da parte di un altro programma: chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <source>A datalogger on %1 is still sending a recording: wait until it has finished (it may take several minutes), then connect again.</source>
        <translation>Un datalogger su %1 sta ancora inviando una registrazione: attendere che abbia finito (può richiedere alcuni minuti), poi connettersi di nuovo.</translation>
    </message>
    <message>
        <source>The port cannot be remembered: %1: %2.</source>
        <translation>Impossibile memorizzare la porta: %1: %2.</translation>
    </message>
    <message>
        <source>No serial port found: plug the adapter in.</source>
        <translation>Nessuna porta seriale trovata: collegare l&apos;adattatore.</translation>
    </message>
    <message>
        <source>%1 is locked by a program that has ended. Its lock file %2 is left behind and you may not remove it: remove it with sudo rm %2, then try again.</source>
        <translation>%1 è bloccato da un programma che è terminato. Il suo file di blocco %2 è rimasto e non si hanno i permessi per rimuoverlo: rimuoverlo con sudo rm %2, poi riprovare.</translation>
    </message>
</context>
<context>
    <name>gf::DataBox</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message numerus="yes">
        <source>%n lines, the last: %1</source>
        <translation>
            <numerusform>%n riga, l&apos;ultima: %1</numerusform>
            <numerusform>%n righe, l&apos;ultima: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::DataFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>gf::DownloadWindow</name>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Scarico dati</translation>
    </message>
    <message>
        <source>File Number</source>
        <translation>Numero file</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Data Download - Plot</source>
        <translation>Scarico dati - Grafico</translation>
    </message>
    <message>
        <source>, nothing for %1 s</source>
        <translation>, nulla da %1 s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines, %1
%2 s</source>
        <translation>
            <numerusform>%Ln riga, %1
%2 s</numerusform>
            <numerusform>%Ln righe, %1
%2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Download several...</source>
        <translation>Scarica più...</translation>
    </message>
</context>
<context>
    <name>gf::Downloader</name>
    <message>
        <source>Complete: %1</source>
        <translation>Completato: %1</translation>
    </message>
    <message>
        <source>Recording %1 is empty, or not on the datalogger</source>
        <translation>La registrazione %1 è vuota o non è presente nel datalogger</translation>
    </message>
    <message>
        <source>Downloaded, but the file could not take its name (%1)</source>
        <translation>Scaricato, ma non è stato possibile dare al file il suo nome (%1)</translation>
    </message>
    <message>
        <source>Cannot write the file: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Incomplete: writing failed (%1)</source>
        <translation>Incompleto: scrittura non riuscita (%1)</translation>
    </message>
    <message>
        <source>Interrupted: the connection was lost</source>
        <translation>Interrotto: connessione persa</translation>
    </message>
    <message>
        <source>Interrupted: the datalogger went silent</source>
        <translation>Interrotto: il datalogger ha smesso di rispondere</translation>
    </message>
    <message>
        <source>Not downloaded: the datalogger did not answer the download command</source>
        <translation>Non scaricato: il datalogger non ha risposto al comando di scarico</translation>
    </message>
    <message>
        <source>Not downloaded: the connection was lost</source>
        <translation>Non scaricato: connessione persa</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>%1 was left as it was.</source>
        <translation>%1 è rimasto invariato.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Nessun file è stato scritto.</translation>
    </message>
    <message>
        <source>The last line of the recording had no line end: it was written to %1 as received.</source>
        <translation>L&apos;ultima riga della registrazione non aveva il fine riga: è stata scritta in %1 così come è arrivata.</translation>
    </message>
    <message>
        <source>Download stopped. %1</source>
        <translation>Scarico interrotto. %1</translation>
    </message>
    <message>
        <source>Recording %1 is empty, or not on the datalogger. %2</source>
        <translation>La registrazione %1 è vuota o non è presente nel datalogger. %2</translation>
    </message>
    <message>
        <source>The datalogger did not answer the download command: nothing more was sent to it. %1

Check that the datalogger is on, connect again (CONNESSIONE) and download again.</source>
        <translation>Il datalogger non ha risposto al comando di scarico: non gli è stato inviato altro. %1

Controllare che il datalogger sia acceso, connettersi di nuovo (CONNESSIONE) e ripetere lo scarico.</translation>
    </message>
    <message>
        <source>The connection to the datalogger was lost before it answered the download command. %1

Check the cable, connect again (CONNESSIONE) and download again.</source>
        <translation>La connessione al datalogger si è persa prima che rispondesse al comando di scarico. %1

Controllare il cavo, connettersi di nuovo (CONNESSIONE) e ripetere lo scarico.</translation>
    </message>
    <message>
        <source>Cannot write the file %1:
%2

Nothing was requested from the datalogger. Choose another file and try again.</source>
        <translation>Impossibile scrivere il file %1:
%2

Non è stato chiesto nulla al datalogger. Scegliere un altro file e riprovare.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>nessun file</translation>
    </message>
    <message>
        <source> The recording is still in the datalogger: free some space or choose another file, then download it again.</source>
        <translation> La registrazione è ancora nel datalogger: liberare spazio o scegliere un altro file, poi scaricarla di nuovo.</translation>
    </message>
    <message>
        <source>Download interrupted: the connection to the datalogger was lost.

%1 Check the cable, connect again (CONNESSIONE) and download it again.</source>
        <translation>Scarico interrotto: la connessione al datalogger si è persa.

%1 Controllare il cavo, connettersi di nuovo (CONNESSIONE) e scaricare di nuovo la registrazione.</translation>
    </message>
    <message numerus="yes">
        <source>of the %n received</source>
        <comment>lines</comment>
        <translation>
            <numerusform>dell&apos;unica ricevuta</numerusform>
            <numerusform>delle %n ricevute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines in %1</source>
        <translation>
            <numerusform>%Ln riga in %1</numerusform>
            <numerusform>%Ln righe in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The %n lines received so far are in %2.</source>
        <translation>
            <numerusform>%1 L&apos;unica riga ricevuta finora è in %2.</numerusform>
            <numerusform>%1 Le %n righe ricevute finora sono in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n lines received so far are in %1.</source>
        <translation>
            <numerusform>L&apos;unica riga ricevuta finora è in %1.</numerusform>
            <numerusform>Le %n righe ricevute finora sono in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> The %n characters received after the last line end were not written: that line was cut short.</source>
        <translation>
            <numerusform> L&apos;unico carattere ricevuto dopo l&apos;ultimo fine riga non è stato scritto: quella riga era troncata.</numerusform>
            <numerusform> I %n caratteri ricevuti dopo l&apos;ultimo fine riga non sono stati scritti: quella riga era troncata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Writing the file also failed (%1): it holds only the first %n complete lines.</source>
        <translation>
            <numerusform>

Anche la scrittura del file non è riuscita (%1): contiene solo la prima riga completa.</numerusform>
            <numerusform>

Anche la scrittura del file non è riuscita (%1): contiene solo le prime %n righe complete.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording %1 arrived whole (%n lines), but it could not be named %2 (%3): it is in %4.</source>
        <translation>
            <numerusform>La registrazione %1 è arrivata completa (%n riga), ma non è stato possibile chiamarla %2 (%3): si trova in %4.</numerusform>
            <numerusform>La registrazione %1 è arrivata completa (%n righe), ma non è stato possibile chiamarla %2 (%3): si trova in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing failed: %1

%2 The first %n complete lines %3 are in %4.</source>
        <translation>
            <numerusform>Scrittura non riuscita: %1

%2 La prima riga completa %3 è in %4.</numerusform>
            <numerusform>Scrittura non riuscita: %1

%2 Le prime %n righe complete %3 sono in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing the file %1 failed: %2

The file holds the first %n complete lines %3.</source>
        <translation>
            <numerusform>Scrittura del file %1 non riuscita: %2

Il file contiene la prima riga completa %3.</numerusform>
            <numerusform>Scrittura del file %1 non riuscita: %2

Il file contiene le prime %n righe complete %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download interrupted: the datalogger sent nothing for %n seconds.

%1 Check that the datalogger is on, then download again.</source>
        <translation>
            <numerusform>Scarico interrotto: il datalogger non ha inviato nulla per %n secondo.

%1 Controllare che il datalogger sia acceso, poi ripetere lo scarico.</numerusform>
            <numerusform>Scarico interrotto: il datalogger non ha inviato nulla per %n secondi.

%1 Controllare che il datalogger sia acceso, poi ripetere lo scarico.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::FileNumber</name>
    <message>
        <source>Insert file number</source>
        <translation>Inserire il numero del file</translation>
    </message>
    <message>
        <source>Insert a valid file number</source>
        <translation>Inserire un numero di file valido</translation>
    </message>
</context>
<context>
    <name>gf::Headless</name>
    <message>
        <source>Cannot write into the folder %1: nothing was requested from the datalogger.</source>
        <translation>Impossibile scrivere nella cartella %1: non è stato chiesto nulla al datalogger.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; (a whole number from 1 to 32767; several recordings go into a folder with --output-dir DIR)</source>
        <translation>%1: &quot;%2&quot; (un numero intero da 1 a 32767; più registrazioni vanno in una cartella con --output-dir DIR)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; (a whole number from 1 to 32767)</source>
        <translation>%1: &quot;%2&quot; (un numero intero da 1 a 32767)</translation>
    </message>
    <message>
        <source>datalogger found on port %1; downloading recording %2 into %3</source>
        <translation>datalogger trovato sulla porta %1; scarico della registrazione %2 in %3</translation>
    </message>
    <message>
        <source>Stopped before the download: nothing was requested from the datalogger.</source>
        <translation>Interrotto prima dello scarico: non è stato chiesto nulla al datalogger.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>received %n lines, %1</source>
        <translation>
            <numerusform>ricevuta %n riga, %1</numerusform>
            <numerusform>ricevute %n righe, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>datalogger found on port %1; downloading %n recordings into %2</source>
        <translation>
            <numerusform>datalogger trovato sulla porta %1; scarico di %n registrazione in %2</numerusform>
            <numerusform>datalogger trovato sulla porta %1; scarico di %n registrazioni in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>complete: %n lines, %1 in %2</source>
        <translation>
            <numerusform>completa: %n riga, %1 in %2</numerusform>
            <numerusform>completa: %n righe, %1 in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>verifica: %1</translation>
    </message>
</context>
<context>
    <name>gf::MainWindow</name>
    <message>
        <source>Collegare il datalogger. Premere &apos;Connessione&apos;. Il sistema eseguirà una scansione per rilevare dipositivi KL215.</source>
        <translation>Collegare il datalogger. Premere &apos;Connessione&apos;. Il sistema eseguirà una scansione per rilevare dipositivi KL215.</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONNESSO</translation>
    </message>
    <message>
        <source>Extensometer Data Download</source>
        <translation>Scarico dati estensimetro</translation>
    </message>
    <message>
        <source>CONNESSIONE</source>
        <translation>CONNESSIONE</translation>
    </message>
    <message>
        <source>Connessione Passo Passo</source>
        <translation>Connessione Passo Passo</translation>
    </message>
    <message>
        <source>Resetta KL460</source>
        <translation>Resetta KL460</translation>
    </message>
    <message>
        <source>Versione GSM</source>
        <translation>Versione GSM</translation>
    </message>
    <message>
        <source>CONNECTION LOST</source>
        <translation>CONNESSIONE PERSA</translation>
    </message>
    <message>
        <source>The connection to the datalogger was lost. Check the cable and press CONNESSIONE to connect again.</source>
        <translation>La connessione al datalogger si è persa. Controllare il cavo e premere CONNESSIONE per connettersi di nuovo.</translation>
    </message>
</context>
<context>
    <name>gf::Outcome</name>
    <message>
        <source>; the last line had no line end</source>
        <translation>; l&apos;ultima riga non aveva il fine riga</translation>
    </message>
    <message numerus="yes">
        <source>; %n characters of a line cut short not written</source>
        <translation>
            <numerusform>; %n carattere di una riga troncata non scritto</numerusform>
            <numerusform>; %n caratteri di una riga troncata non scritti</numerusform>
        </translation>
    </message>
    <message>
        <source>; what arrived is in %1</source>
        <translation>; quanto è arrivato è in %1</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>not downloaded: no file was chosen</source>
        <translation>non scaricata: nessun file scelto</translation>
    </message>
    <message>
        <source>empty, or not on the logger</source>
        <translation>vuota o non presente nel datalogger</translation>
    </message>
    <message>
        <source>downloaded, but it could not be named %1 (%2): it is in %3</source>
        <translation>scaricata, ma non è stato possibile chiamarla %1 (%2): si trova in %3</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>incomplete: writing failed (%1)</source>
        <translation>incompleta: scrittura non riuscita (%1)</translation>
    </message>
    <message>
        <source>interrupted: the connection was lost</source>
        <translation>interrotta: connessione persa</translation>
    </message>
    <message>
        <source>interrupted: the datalogger went silent</source>
        <translation>interrotta: il datalogger ha smesso di rispondere</translation>
    </message>
    <message>
        <source>not downloaded: the datalogger did not answer the download command</source>
        <translation>non scaricata: il datalogger non ha risposto al comando di scarico</translation>
    </message>
    <message>
        <source>not downloaded: the connection was lost</source>
        <translation>non scaricata: connessione persa</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotta</translation>
    </message>
</context>
<context>
    <name>gf::PictureFormats</name>
    <message>
        <source>PNG picture</source>
        <translation>Immagine PNG</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>Immagine JPEG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Disegno SVG</translation>
    </message>
    <message>
        <source>%1: this program cannot write .%2 pictures; choose a name ending in %3</source>
        <translation>%1: questo programma non sa scrivere immagini .%2; scegliere un nome che finisca con %3</translation>
    </message>
</context>
<context>
    <name>gf::PlotFile</name>
    <message>
        <source>%1 is a folder, not a data file</source>
        <translation>%1 è una cartella, non un file di dati</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket): only a saved data file can be plotted</source>
        <translation>%1 non è un file normale (un dispositivo, una pipe o un socket): si può tracciare solo un file di dati salvato</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <translation>impossibile scrivere l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MiB: too large for a recording</source>
        <translation>%1 contiene più di %2 MiB: troppo grande per una registrazione</translation>
    </message>
    <message>
        <source>%1 is not a regular file: only a saved data file can be plotted</source>
        <translation>%1 non è un file normale: si può tracciare solo un file di dati salvato</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, a folder or a device): the picture only replaces a regular file</source>
        <translation>%1 non è un file normale (un collegamento, una cartella o un dispositivo): l&apos;immagine sostituisce solo un file normale</translation>
    </message>
    <message>
        <source>cannot draw the picture %1</source>
        <translation>impossibile disegnare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>--png %1 is the data file itself: the picture would replace the recording. Choose another name for the picture.</source>
        <translation>--png %1 è il file di dati stesso: l&apos;immagine sostituirebbe la registrazione. Scegliere un altro nome per l&apos;immagine.</translation>
    </message>
    <message>
        <source>no display to open the plot window on. To draw the readings into a picture:
  gaugefetch --plot FILE --png OUT.png   (see --help)</source>
        <translation>nessuno schermo su cui aprire la finestra del grafico. Per disegnare le letture in un&apos;immagine:
  gaugefetch --plot FILE --png OUT.png   (vedere --help)</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a link, a folder or a device): only a regular file is replaced</source>
        <translation>%1 non è un file normale (un collegamento, una cartella o un dispositivo): si sostituisce solo un file normale</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Apri un file di dati</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message numerus="yes">
        <source>no readings to plot: none of its %n lines holds a number that can be drawn (%1)</source>
        <translation>
            <numerusform>nessuna lettura da tracciare: la sua unica riga non contiene un numero tracciabile (%1)</numerusform>
            <numerusform>nessuna lettura da tracciare: nessuna delle sue %n righe contiene un numero tracciabile (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings infinite, not a number or beyond a double&apos;s range</source>
        <translation>
            <numerusform>%n lettura infinita, non numerica o fuori dall&apos;intervallo di un double</numerusform>
            <numerusform>%n letture infinite, non numeriche o fuori dall&apos;intervallo di un double</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no readings to plot: none of its %n lines holds a number</source>
        <translation>
            <numerusform>nessuna lettura da tracciare: la sua unica riga non contiene un numero</numerusform>
            <numerusform>nessuna lettura da tracciare: nessuna delle sue %n righe contiene un numero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>
            <numerusform>%n lettura non tracciata (infinita, non numerica o fuori dall&apos;intervallo di un double)</numerusform>
            <numerusform>%n letture non tracciate (infinite, non numeriche o fuori dall&apos;intervallo di un double)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture holds %1 of the %2 columns at %3x%4: the last %n are left out (a taller --size draws them)</source>
        <translation>
            <numerusform>l&apos;immagine contiene %1 delle %2 colonne a %3x%4: l&apos;ultima è lasciata fuori (una --size più alta la traccia)</numerusform>
            <numerusform>l&apos;immagine contiene %1 delle %2 colonne a %3x%4: le ultime %n sono lasciate fuori (una --size più alta le traccia)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::PlotWindow</name>
    <message>
        <source>Reset zoom</source>
        <translation>Ripristina zoom</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>One axis for all</source>
        <translation>Un asse per tutte</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Salva immagine...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Check of the recording</source>
        <translation>Controllo della registrazione</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Data e ora (%1)</translation>
    </message>
    <message>
        <source>cannot draw the picture %1</source>
        <translation>impossibile disegnare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Salva l&apos;immagine</translation>
    </message>
    <message>
        <source>Export the readings</source>
        <translation>Esporta le letture</translation>
    </message>
    <message>
        <source> (×1e%1)</source>
        <translation> (×1e%1)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>%1 (Ctrl+S)</source>
        <translation>%1 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Plot a saved data file in a window of its own (or drop it here)</source>
        <translation>Traccia un file di dati salvato in una finestra propria (o trascinalo qui)</translation>
    </message>
    <message>
        <source>%1 is the data file shown: saving there would replace the recording. Choose another name.</source>
        <translation>%1 è il file di dati mostrato: salvare lì sostituirebbe la registrazione. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabella CSV</translation>
    </message>
    <message>
        <source>Suspect readings</source>
        <translation>Letture sospette</translation>
    </message>
    <message>
        <source>Mark the readings the check finds suspect (left out of the lines as gaps)</source>
        <translation>Segna le letture che il controllo trova sospette (lasciate fuori dalle linee come interruzioni)</translation>
    </message>
    <message>
        <source>Change since the first reading</source>
        <translation>Variazione dalla prima lettura</translation>
    </message>
    <message>
        <source>Suspect readings in %1</source>
        <translation>Letture sospette in %1</translation>
    </message>
    <message numerus="yes">
        <source>No readings to plot yet (%n lines)</source>
        <translation>
            <numerusform>Ancora nessuna lettura da tracciare (%n riga)</numerusform>
            <numerusform>Ancora nessuna lettura da tracciare (%n righe)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2; %Ln of %3 lines skipped</source>
        <translation>
            <numerusform>%1 in %2; %Ln riga su %3 saltata</numerusform>
            <numerusform>%1 in %2; %Ln righe su %3 saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln readings</source>
        <translation>
            <numerusform>%Ln lettura</numerusform>
            <numerusform>%Ln letture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>
            <numerusform>; %n lettura non tracciata (infinita, non numerica o fuori dall&apos;intervallo di un double)</numerusform>
            <numerusform>; %n letture non tracciate (infinite, non numeriche o fuori dall&apos;intervallo di un double)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln readings</source>
        <translation>
            <numerusform>%1: %Ln lettura</numerusform>
            <numerusform>%1: %Ln letture</numerusform>
        </translation>
    </message>
    <message>
        <source>Double-click a time on the plot to measure the changes from the readings there</source>
        <translation>Fare doppio clic su un momento del grafico per misurare le variazioni dalle letture di quel momento</translation>
    </message>
    <message>
        <source>Change since %1</source>
        <translation>Variazione da %1</translation>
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
        <translation> (non esiste)</translation>
    </message>
    <message>
        <source>no serial devices found</source>
        <translation>nessun dispositivo seriale trovato</translation>
    </message>
    <message>
        <source>No such device: %1. Check the devices given with --ports or GAUGEFETCH_PORTS, and that the adapter is plugged in.</source>
        <translation>Dispositivo inesistente: %1. Controllare i dispositivi indicati con --ports o GAUGEFETCH_PORTS e che l&apos;adattatore sia collegato.</translation>
    </message>
    <message numerus="yes">
        <source>Only ports 1 to %1 are scanned: %n listed devices beyond port %1 will never be tried (%2). Put the logger&apos;s device among the first %1.</source>
        <translation>
            <numerusform>Vengono esaminate solo le porte da 1 a %1: %n dispositivo elencato oltre la porta %1 non verrà mai provato (%2). Mettere il dispositivo del datalogger tra i primi %1.</numerusform>
            <numerusform>Vengono esaminate solo le porte da 1 a %1: %n dispositivi elencati oltre la porta %1 non verranno mai provati (%2). Mettere il dispositivo del datalogger tra i primi %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::RecordingCheck</name>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 g</translation>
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
        <translation>%1: nessuna lettura tracciabile</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 readings from %3 to %4</source>
        <translation>
            <numerusform>%1: %2 lettura dal %3 al %4</numerusform>
            <numerusform>%1: %2 letture dal %3 al %4</numerusform>
        </translation>
    </message>
    <message>
        <source>, usually every %1</source>
        <translation>, di solito ogni %1</translation>
    </message>
    <message>
        <source>; values %1 to %2</source>
        <translation>; valori da %1 a %2</translation>
    </message>
    <message>
        <source>  gap from %1 to %2 (%3)</source>
        <translation>  interruzione dal %1 al %2 (%3)</translation>
    </message>
    <message>
        <source>Suspect readings in %1: %2</source>
        <translation>Letture sospette in %1: %2</translation>
    </message>
    <message>
        <source>a value loggers write for no reading</source>
        <translation>un valore che i datalogger scrivono in mancanza di lettura</translation>
    </message>
    <message>
        <source>far outside the column&apos;s range</source>
        <translation>molto al di fuori dell&apos;intervallo della colonna</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>  %1: %2 (%3)</source>
        <translation>  %1: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>Lines skipped: none of %1</source>
        <translation>
            <numerusform>Righe saltate: nessuna su %1</numerusform>
            <numerusform>Righe saltate: nessuna su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines skipped: %1 of %2, the first at line %3</source>
        <translation>
            <numerusform>Righe saltate: %1 su %2, alla riga %3</numerusform>
            <numerusform>Righe saltate: %1 su %2, la prima alla riga %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, usually every %n lines</source>
        <translation>
            <numerusform>, di solito ogni riga</numerusform>
            <numerusform>, di solito ogni %n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</source>
        <translation>
            <numerusform>Interruzioni in %1: %n più lunga di %2: %3, dal %4 al %5</numerusform>
            <numerusform>Interruzioni in %1: %n più lunghe di %2; la più lunga %3, dal %4 al %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <comment>gaps</comment>
        <translation>
            <numerusform>  e un&apos;altra</numerusform>
            <numerusform>  e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <comment>suspect readings</comment>
        <translation>
            <numerusform>  e un&apos;altra</numerusform>
            <numerusform>  e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Values that are not numbers in %1: %n, the first at line %2 (&quot;%3&quot;)</source>
        <translation>
            <numerusform>Valori che non sono numeri in %1: %n, alla riga %2 (&quot;%3&quot;)</numerusform>
            <numerusform>Valori che non sono numeri in %1: %n, il primo alla riga %2 (&quot;%3&quot;)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time goes back in %1: %n times, first from %2 to %3</source>
        <translation>
            <numerusform>Il tempo torna indietro in %1: una volta, dal %2 al %3</numerusform>
            <numerusform>Il tempo torna indietro in %1: %n volte, la prima dal %2 al %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines with a date or time that does not exist: %n, the first at line %1</source>
        <translation>
            <numerusform>Righe con una data o un&apos;ora inesistente: %n, alla riga %1</numerusform>
            <numerusform>Righe con una data o un&apos;ora inesistente: %n, la prima alla riga %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (besides %1 and %2)</source>
        <translation> (oltre a %1 e %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n header</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n riga di intestazione</numerusform>
            <numerusform>%n righe di intestazione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blank</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n vuota</numerusform>
            <numerusform>%n vuote</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 readings from %3 to %4</source>
        <comment>line numbers</comment>
        <translation>
            <numerusform>%1: %2 lettura dalla %3 alla %4</numerusform>
            <numerusform>%1: %2 letture dalla %3 alla %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</source>
        <comment>line numbers</comment>
        <translation>
            <numerusform>Interruzioni in %1: %n più lunga di %2: %3, dalla %4 alla %5</numerusform>
            <numerusform>Interruzioni in %1: %n più lunghe di %2; la più lunga %3, dalla %4 alla %5</numerusform>
        </translation>
    </message>
    <message>
        <source>  gap from %1 to %2 (%3)</source>
        <comment>line numbers</comment>
        <translation>  interruzione dalla %1 alla %2 (%3)</translation>
    </message>
    <message>
        <source>; changes %1 to %2 since %3</source>
        <translation>; variazioni da %1 a %2 rispetto a %3</translation>
    </message>
    <message numerus="yes">
        <source>Columns not read: %n after column %1 (only the first %1 columns are read)</source>
        <translation>
            <numerusform>Colonne non lette: %n dopo la colonna %1 (si leggono solo le prime %1 colonne)</numerusform>
            <numerusform>Colonne non lette: %n dopo la colonna %1 (si leggono solo le prime %1 colonne)</numerusform>
        </translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>nessuna lettura</translation>
    </message>
    <message numerus="yes">
        <source>%n gaps, longest %1</source>
        <translation>
            <numerusform>%n interruzione di %1</numerusform>
            <numerusform>%n interruzioni, la più lunga %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suspect readings</source>
        <translation>
            <numerusform>%n lettura sospetta</numerusform>
            <numerusform>%n letture sospette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values that are not numbers</source>
        <translation>
            <numerusform>%n valore non numerico</numerusform>
            <numerusform>%n valori non numerici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>time goes back %n times</source>
        <translation>
            <numerusform>l&apos;ora torna indietro %n volta</numerusform>
            <numerusform>l&apos;ora torna indietro %n volte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates or times that do not exist</source>
        <translation>
            <numerusform>%n data o ora inesistente</numerusform>
            <numerusform>%n date o ore inesistenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped</source>
        <translation>
            <numerusform>%n riga saltata</numerusform>
            <numerusform>%n righe saltate</numerusform>
        </translation>
    </message>
    <message>
        <source>no gaps, no suspect readings</source>
        <translation>nessuna interruzione, nessuna lettura sospetta</translation>
    </message>
    <message>
        <source> (besides %1)</source>
        <translation> (oltre a %1)</translation>
    </message>
</context>
<context>
    <name>gf::SettingsFile</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a FIFO</source>
        <translation>è una FIFO</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>è un dispositivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
</TS>
