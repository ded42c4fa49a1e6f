<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>gf::CollectWindow</name>
    <message numerus="yes">
        <source>%n of these recordings are already in %1. Replace them?

No keeps those files and skips their recordings.</source>
        <translation>
            <numerusform>%n of these recordings is already in %1. Replace it?

No keeps that file and skips its recording.</numerusform>
            <numerusform>%n of these recordings are already in %1. Replace them?

No keeps those files and skips their recordings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>downloading: %Ln lines</source>
        <translation>
            <numerusform>downloading: %Ln line</numerusform>
            <numerusform>downloading: %Ln lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>complete: %Ln lines</source>
        <translation>
            <numerusform>complete: %Ln line</numerusform>
            <numerusform>complete: %Ln lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted: %Ln lines kept</source>
        <translation>
            <numerusform>interrupted: %Ln line kept</numerusform>
            <numerusform>interrupted: %Ln lines kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete</source>
        <translation>
            <numerusform>%n complete</numerusform>
            <numerusform>%n complete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty or not on the datalogger</source>
        <translation>
            <numerusform>%n empty or not on the datalogger</numerusform>
            <numerusform>%n empty or not on the datalogger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (the file was there)</source>
        <translation>
            <numerusform>%n skipped (the file was there)</numerusform>
            <numerusform>%n skipped (the files were there)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interrupted</source>
        <translation>
            <numerusform>%n interrupted</numerusform>
            <numerusform>%n interrupted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not downloaded</source>
        <translation>
            <numerusform>%n not downloaded</numerusform>
            <numerusform>%n not downloaded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::DataBox</name>
    <message numerus="yes">
        <source>%n lines, the last: %1</source>
        <translation>
            <numerusform>%n line, the last: %1</numerusform>
            <numerusform>%n lines, the last: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::DownloadWindow</name>
    <message numerus="yes">
        <source>%Ln lines, %1
%2 s</source>
        <translation>
            <numerusform>%Ln line, %1
%2 s</numerusform>
            <numerusform>%Ln lines, %1
%2 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::Downloader</name>
    <message numerus="yes">
        <source>of the %n received</source>
        <comment>lines</comment>
        <translation>
            <numerusform>of the one received</numerusform>
            <numerusform>of the %n received</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines in %1</source>
        <translation>
            <numerusform>%Ln line in %1</numerusform>
            <numerusform>%Ln lines in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 The %n lines received so far are in %2.</source>
        <translation>
            <numerusform>%1 The one line received so far is in %2.</numerusform>
            <numerusform>%1 The %n lines received so far are in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n lines received so far are in %1.</source>
        <translation>
            <numerusform>The one line received so far is in %1.</numerusform>
            <numerusform>The %n lines received so far are in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> The %n characters received after the last line end were not written: that line was cut short.</source>
        <translation>
            <numerusform> The one character received after the last line end was not written: that line was cut short.</numerusform>
            <numerusform> The %n characters received after the last line end were not written: that line was cut short.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

Writing the file also failed (%1): it holds only the first %n complete lines.</source>
        <translation>
            <numerusform>

Writing the file also failed (%1): it holds only the first complete line.</numerusform>
            <numerusform>

Writing the file also failed (%1): it holds only the first %n complete lines.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording %1 arrived whole (%n lines), but it could not be named %2 (%3): it is in %4.</source>
        <translation>
            <numerusform>Recording %1 arrived whole (%n line), but it could not be named %2 (%3): it is in %4.</numerusform>
            <numerusform>Recording %1 arrived whole (%n lines), but it could not be named %2 (%3): it is in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing failed: %1

%2 The first %n complete lines %3 are in %4.</source>
        <translation>
            <numerusform>Writing failed: %1

%2 The first complete line %3 is in %4.</numerusform>
            <numerusform>Writing failed: %1

%2 The first %n complete lines %3 are in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing the file %1 failed: %2

The file holds the first %n complete lines %3.</source>
        <translation>
            <numerusform>Writing the file %1 failed: %2

The file holds the first complete line %3.</numerusform>
            <numerusform>Writing the file %1 failed: %2

The file holds the first %n complete lines %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download interrupted: the datalogger sent nothing for %n seconds.

%1 Check that the datalogger is on, then download again.</source>
        <translation>
            <numerusform>Download interrupted: the datalogger sent nothing for %n second.

%1 Check that the datalogger is on, then download again.</numerusform>
            <numerusform>Download interrupted: the datalogger sent nothing for %n seconds.

%1 Check that the datalogger is on, then download again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::Headless</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>received %n lines, %1</source>
        <translation>
            <numerusform>received %n line, %1</numerusform>
            <numerusform>received %n lines, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>datalogger found on port %1; downloading %n recordings into %2</source>
        <translation>
            <numerusform>datalogger found on port %1; downloading %n recording into %2</numerusform>
            <numerusform>datalogger found on port %1; downloading %n recordings into %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>complete: %n lines, %1 in %2</source>
        <translation>
            <numerusform>complete: %n line, %1 in %2</numerusform>
            <numerusform>complete: %n lines, %1 in %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::Outcome</name>
    <message numerus="yes">
        <source>; %n characters of a line cut short not written</source>
        <translation>
            <numerusform>; %n character of a line cut short not written</numerusform>
            <numerusform>; %n characters of a line cut short not written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::PlotFile</name>
    <message numerus="yes">
        <source>no readings to plot: none of its %n lines holds a number that can be drawn (%1)</source>
        <translation>
            <numerusform>no readings to plot: its one line holds no number that can be drawn (%1)</numerusform>
            <numerusform>no readings to plot: none of its %n lines holds a number that can be drawn (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings infinite, not a number or beyond a double&apos;s range</source>
        <translation>
            <numerusform>%n reading infinite, not a number or beyond a double&apos;s range</numerusform>
            <numerusform>%n readings infinite, not a number or beyond a double&apos;s range</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no readings to plot: none of its %n lines holds a number</source>
        <translation>
            <numerusform>no readings to plot: its one line holds no number</numerusform>
            <numerusform>no readings to plot: none of its %n lines holds a number</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>
            <numerusform>%n reading not drawn (infinite, not a number or beyond a double&apos;s range)</numerusform>
            <numerusform>%n readings not drawn (infinite, not a number or beyond a double&apos;s range)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture holds %1 of the %2 columns at %3x%4: the last %n are left out (a taller --size draws them)</source>
        <translation>
            <numerusform>the picture holds %1 of the %2 columns at %3x%4: the last is left out (a taller --size draws it)</numerusform>
            <numerusform>the picture holds %1 of the %2 columns at %3x%4: the last %n are left out (a taller --size draws them)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::PlotWindow</name>
    <message numerus="yes">
        <source>No readings to plot yet (%n lines)</source>
        <translation>
            <numerusform>No readings to plot yet (%n line)</numerusform>
            <numerusform>No readings to plot yet (%n lines)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2; %Ln of %3 lines skipped</source>
        <translation>
            <numerusform>%1 in %2; %Ln of %3 lines skipped</numerusform>
            <numerusform>%1 in %2; %Ln of %3 lines skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln readings</source>
        <translation>
            <numerusform>%Ln reading</numerusform>
            <numerusform>%Ln readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n readings not drawn (infinite, not a number or beyond a double&apos;s range)</source>
        <translation>
            <numerusform>; %n reading not drawn (infinite, not a number or beyond a double&apos;s range)</numerusform>
            <numerusform>; %n readings not drawn (infinite, not a number or beyond a double&apos;s range)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln readings</source>
        <translation>
            <numerusform>%1: %Ln reading</numerusform>
            <numerusform>%1: %Ln readings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::PortMap</name>
    <message numerus="yes">
        <source>Only ports 1 to %1 are scanned: %n listed devices beyond port %1 will never be tried (%2). Put the logger&apos;s device among the first %1.</source>
        <translation>
            <numerusform>Only ports 1 to %1 are scanned: %n listed device beyond port %1 will never be tried (%2). Put the logger&apos;s device among the first %1.</numerusform>
            <numerusform>Only ports 1 to %1 are scanned: %n listed devices beyond port %1 will never be tried (%2). Put the logger&apos;s device among the first %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>gf::RecordingCheck</name>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 readings from %3 to %4</source>
        <translation>
            <numerusform>%1: %2 reading from %3 to %4</numerusform>
            <numerusform>%1: %2 readings from %3 to %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, usually every %n lines</source>
        <translation>
            <numerusform>, usually every line</numerusform>
            <numerusform>, usually every %n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</source>
        <translation>
            <numerusform>Gaps in %1: %n longer than %2: %3, from %4 to %5</numerusform>
            <numerusform>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <comment>gaps</comment>
        <translation>
            <numerusform>  and one more</numerusform>
            <numerusform>  and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  and %n more</source>
        <comment>suspect readings</comment>
        <translation>
            <numerusform>  and one more</numerusform>
            <numerusform>  and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Values that are not numbers in %1: %n, the first at line %2 (&quot;%3&quot;)</source>
        <translation>
            <numerusform>Values that are not numbers in %1: %n, at line %2 (&quot;%3&quot;)</numerusform>
            <numerusform>Values that are not numbers in %1: %n, the first at line %2 (&quot;%3&quot;)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time goes back in %1: %n times, first from %2 to %3</source>
        <translation>
            <numerusform>Time goes back in %1: once, from %2 to %3</numerusform>
            <numerusform>Time goes back in %1: %n times, first from %2 to %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines with a date or time that does not exist: %n, the first at line %1</source>
        <translation>
            <numerusform>Lines with a date or time that does not exist: %n, at line %1</numerusform>
            <numerusform>Lines with a date or time that does not exist: %n, the first at line %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines skipped: none of %1</source>
        <translation>
            <numerusform>Lines skipped: none of %1</numerusform>
            <numerusform>Lines skipped: none of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines skipped: %1 of %2, the first at line %3</source>
        <translation>
            <numerusform>Lines skipped: %1 of %2, at line %3</numerusform>
            <numerusform>Lines skipped: %1 of %2, the first at line %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n header</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n header</numerusform>
            <numerusform>%n header</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blank</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n blank</numerusform>
            <numerusform>%n blank</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 readings from %3 to %4</source>
        <comment>line numbers</comment>
        <translation>
            <numerusform>%1: %2 reading from %3 to %4</numerusform>
            <numerusform>%1: %2 readings from %3 to %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</source>
        <comment>line numbers</comment>
        <translation>
            <numerusform>Gaps in %1: %n longer than %2: %3, from %4 to %5</numerusform>
            <numerusform>Gaps in %1: %n longer than %2; the longest %3, from %4 to %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Columns not read: %n after column %1 (only the first %1 columns are read)</source>
        <translation>
            <numerusform>Columns not read: %n after column %1 (only the first %1 columns are read)</numerusform>
            <numerusform>Columns not read: %n after column %1 (only the first %1 columns are read)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gaps, longest %1</source>
        <translation>
            <numerusform>%n gap of %1</numerusform>
            <numerusform>%n gaps, longest %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suspect readings</source>
        <translation>
            <numerusform>%n suspect reading</numerusform>
            <numerusform>%n suspect readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values that are not numbers</source>
        <translation>
            <numerusform>%n value that is not a number</numerusform>
            <numerusform>%n values that are not numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>time goes back %n times</source>
        <translation>
            <numerusform>time goes back once</numerusform>
            <numerusform>time goes back %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates or times that do not exist</source>
        <translation>
            <numerusform>%n date or time that does not exist</numerusform>
            <numerusform>%n dates or times that do not exist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped</source>
        <translation>
            <numerusform>%n line skipped</numerusform>
            <numerusform>%n lines skipped</numerusform>
        </translation>
    </message>
</context>
</TS>
