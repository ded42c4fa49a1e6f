#pragma once

#include "seams/Clock.h"
#include "seriallink/CommControl.h"

#include <QtGlobal>
#include <chrono>

namespace gf {
// The fixed waits of the dialogue are whole hundredths of a second.
using Hundredths = std::chrono::duration<qint16, std::centi>;
} // namespace gf

namespace gf::dialogue {

// The logger's serial dialogue. Plain ASCII at 9600 baud, no parity, 8 data bits, 1 stop bit, DTR on. A
// command is one letter sent at once; its data characters follow one by one, each given time to be taken;
// the logger ends every answer with the prompt.
inline constexpr LineSettings kLineSettings{9600, Parity::None, 8, StopBits::One};
inline constexpr char kPrompt = '>';

// A carriage return wakes the logger; its banner holds the marker.
inline constexpr const char* kWake = "\r";
inline constexpr const char* kBannerMarker = "****";
// "V" asks who is there; the answer, without its CR LF pairs, names the served model.
inline constexpr const char* kIdentify = "V";
inline constexpr const char* kIdentification = "KL215";
// "D", then the recording's number ended by ',': the recording as lines ended by line feeds, then the prompt.
inline constexpr const char* kDownload = "D";
inline constexpr char kFieldEnd = ',';
// "z" with this code erases the logger's memory and settings.
inline constexpr const char* kReset = "z";
inline constexpr const char* kResetCode = "777,";

// Time the line and the logger are given to settle after the port opens, before the wake-up.
inline constexpr Nanos kSettleAfterOpen = 3s;
// How long the banner may take to arrive after the wake-up, in as many pieces as it comes; the probe never
// listens longer.
inline constexpr Nanos kBannerReplyLimit = 5s;
// One character on the line: 10 bits at 9600 baud.
inline constexpr Nanos kCharacterTime = 1041667ns;
// Least time between the wake-up and the end of the probe, so the banner has ended before the next command.
inline constexpr Nanos kProbeHold = 1s;
// After each data character of a command.
inline constexpr Hundredths kDataCharacterPacing{5}; // 50 ms
// Before the identification command: the banner's tail is over.
inline constexpr Hundredths kBeforeIdentify = 2s;
// After "D" and after the recording's number: the logger prepares its answer.
inline constexpr Hundredths kAfterDownloadCommand = 2s;
inline constexpr Hundredths kAfterFileNumber = 2s;

} // namespace gf::dialogue
