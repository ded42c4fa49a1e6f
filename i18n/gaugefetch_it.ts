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
        <source>usage: gaugefetch [--ports DEV1,DEV2,...]
       gaugefetch --download N --output FILE [--ports DEV1,DEV2,...]
       gaugefetch --download LIST --output-dir DIR [--overwrite] [--ports DEV1,DEV2,...]
       gaugefetch --list-ports [--ports DEV1,DEV2,...]
       gaugefetch --plot FILE [--png OUT.png [--size WIDTHxHEIGHT] [--relative] | --check]
       gaugefetch --open
       gaugefetch --version | --help
</source>
        <translation>uso: gaugefetch [--ports DEV1,DEV2,...]
     gaugefetch --download N --output FILE [--ports DEV1,DEV2,...]
     gaugefetch --download LIST --output-dir DIR [--overwrite] [--ports DEV1,DEV2,...]
     gaugefetch --list-ports [--ports DEV1,DEV2,...]
     gaugefetch --plot FILE [--png OUT.png [--size WIDTHxHEIGHT] [--relative] | --check]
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
  --relative             with --png, draw each column as its change since its first reading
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
  --relative             con --png, traccia ogni colonna come variazione dalla sua prima lettura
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
        <source>%L1 lines, %L2 bytes
%3 s</source>
        <translation>%L1 righe, %L2 byte
%3 s</translation>
    </message>
    <message>
        <source>, nothing for %1 s</source>
        <translation>, nulla da %1 s</translation>
    </message>
</context>
<context>
    <name>gf::Downloader</name>
    <message>
        <source>%L1 lines in %2</source>
        <translation>%L1 righe in %2</translation>
    </message>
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
        <source>%1 The %2 lines received so far are in %3.</source>
        <translation>%1 Le %2 righe ricevute finora sono in %3.</translation>
    </message>
    <message>
        <source>The %1 lines received so far are in %2.</source>
        <translation>Le %1 righe ricevute finora sono in %2.</translation>
    </message>
    <message>
        <source>

Writing the file also failed (%1): it holds only the first %2 complete lines.</source>
        <translation>

Anche la scrittura del file non è riuscita (%1): contiene solo le prime %2 righe complete.</translation>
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
        <source>Recording %1 arrived whole (%2 lines), but it could not be named %3 (%4): it is in %5.</source>
        <translation>La registrazione %1 è arrivata completa (%2 righe), ma non è stato possibile chiamarla %3 (%4): si trova in %5.</translation>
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
        <source>Writing failed: %1

%2 The first %3 complete lines of the %4 received are in %5.</source>
        <translation>Scrittura non riuscita: %1

%2 Le prime %3 righe complete delle %4 ricevute sono in %5.</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>nessun file</translation>
    </message>
    <message>
        <source>Writing the file %1 failed: %2

The file holds the first %3 complete lines of the %4 received.</source>
        <translation>Scrittura del file %1 non riuscita: %2

Il file contiene le prime %3 righe complete delle %4 ricevute.</translation>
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
    <message>
        <source>Download interrupted: the datalogger sent nothing for %1 seconds.

%2 Check that the datalogger is on, then download again.</source>
        <translation>Scarico interrotto: il datalogger non ha inviato nulla per %1 secondi.

%2 Controllare che il datalogger sia acceso, poi ripetere lo scarico.</translation>
    </message>
    <message>
        <source> The %1 characters received after the last line end were not written: that line was cut short.</source>
        <translation> I %1 caratteri ricevuti dopo l&apos;ultimo fine riga non sono stati scritti: quella riga era troncata.</translation>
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
        <source>received %1 lines, %2 bytes</source>
        <translation>ricevute %1 righe, %2 byte</translation>
    </message>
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
        <source>datalogger found on port %1; downloading %2 recording(s) into %3</source>
        <translation>datalogger trovato sulla porta %1; scarico di %2 registrazioni in %3</translation>
    </message>
    <message>
        <source>datalogger found on port %1; downloading recording %2 into %3</source>
        <translation>datalogger trovato sulla porta %1; scarico della registrazione %2 in %3</translation>
    </message>
    <message>
        <source>Stopped before the download: nothing was requested from the datalogger.</source>
        <translation>Interrotto prima dello scarico: non è stato chiesto nulla al datalogger.</translation>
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
        <source>no readings to plot: none of its %1 lines holds a number that can be drawn (%2 readings infinite, not a number or beyond a double&apos;s range)</source>
        <translation>nessuna lettura da tracciare: nessuna delle sue %1 righe contiene un numero tracciabile (%2 letture infinite, non numeriche o fuori dall&apos;intervallo di un double)</translation>
    </message>
    <message>
        <source>no readings to plot: none of its %1 lines holds a number</source>
        <translation>nessuna lettura da tracciare: nessuna delle sue %1 righe contiene un numero</translation>
    </message>
    <message>
        <source>cannot draw the picture %1</source>
        <translation>impossibile disegnare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>%1 readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>%1 letture non tracciate (infinite, non numeriche o fuori dall&apos;intervallo di un double)</translation>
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
    <message>
        <source>the picture holds %1 of the %2 columns at %3x%4: the last %5 are left out (a taller --size draws them)</source>
        <translation>l&apos;immagine contiene %1 delle %2 colonne a %3x%4: le ultime %5 sono lasciate fuori (una --size più alta le traccia)</translation>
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
        <source>No readings to plot yet (%1 lines)</source>
        <translation>Ancora nessuna lettura da tracciare (%1 righe)</translation>
    </message>
    <message>
        <source>%1 readings in %2 columns; %3 of %4 lines skipped</source>
        <translation>%1 letture in %2 colonne; %3 righe su %4 saltate</translation>
    </message>
    <message>
        <source>; %1 readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>; %1 letture non tracciate (infinite, non numeriche o fuori dall&apos;intervallo di un double)</translation>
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
        <source>%1: %L2 readings</source>
        <translation>%1: %L2 letture</translation>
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
        <source>Change in %1</source>
        <translation>Variazione di %1</translation>
    </message>
    <message>
        <source>Suspect readings in %1</source>
        <translation>Letture sospette in %1</translation>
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
        <source>Only ports 1 to %1 are scanned: %2 listed device(s) beyond port %1 will never be tried (%3). Put the logger&apos;s device among the first %1.</source>
        <translation>Vengono esaminate solo le porte da 1 a %1: %2 dispositivi elencati oltre la porta %1 non verranno mai provati (%3). Mettere il dispositivo del datalogger tra i primi %1.</translation>
    </message>
    <message>
        <source>No such device: %1. Check the devices given with --ports or GAUGEFETCH_PORTS, and that the adapter is plugged in.</source>
        <translation>Dispositivo inesistente: %1. Controllare i dispositivi indicati con --ports o GAUGEFETCH_PORTS e che l&apos;adattatore sia collegato.</translation>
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
        <source>%1 lines</source>
        <translation>%1 righe</translation>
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
    <message>
        <source>%1: %2 readings from %3 to %4</source>
        <translation>%1: %2 letture dal %3 al %4</translation>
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
        <source>Gaps in %1: %2 longer than %3; the longest %4, from %5 to %6</source>
        <translation>Interruzioni in %1: %2 più lunghe di %3; la più lunga %4, dal %5 al %6</translation>
    </message>
    <message>
        <source>  gap from %1 to %2 (%3)</source>
        <translation>  interruzione dal %1 al %2 (%3)</translation>
    </message>
    <message>
        <source>  and %1 more</source>
        <translation>  e altre %1</translation>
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
    <message>
        <source>Time goes back in %1: %2 times, first from %3 to %4</source>
        <translation>Il tempo torna indietro in %1: %2 volte, la prima dal %3 al %4</translation>
    </message>
    <message>
        <source>Lines skipped: none of %1</source>
        <translation>Righe saltate: nessuna su %1</translation>
    </message>
    <message>
        <source>Lines skipped: %1 of %2, the first at line %3</source>
        <translation>Righe saltate: %1 su %2, la prima alla riga %3</translation>
    </message>
    <message>
        <source> (besides %1 header and %2 blank)</source>
        <translation> (oltre a %1 di intestazione e %2 vuote)</translation>
    </message>
    <message>
        <source>Values that are not numbers in %1: %2, the first at line %3 (&quot;%4&quot;)</source>
        <translation>Valori che non sono numeri in %1: %2, il primo alla riga %3 (&quot;%4&quot;)</translation>
    </message>
    <message>
        <source>Lines with a date or time that does not exist: %1, the first at line %2</source>
        <translation>Righe con una data o un&apos;ora inesistente: %1, la prima alla riga %2</translation>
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
