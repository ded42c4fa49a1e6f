/*
 * Runs Qt Test cases that drive SerialSession against a fake clock, a fake event pump and a fake
 * serial line, so every timing bound is checked on simulated time rather than wall time. Each test
 * builds the three fakes, either through the Line helper or by hand, and hands them to a
 * SerialSession. It then calls one routine: waiting, sending, reading, flushing, gathering,
 * closing or probing a port. Afterwards it checks what the fake line recorded (written bytes with
 * their times, buffered input, open state, settings) and how far the fake clock moved. Data-driven
 * cases pair a _data slot that adds columns and rows with a slot that reads them back through
 * QFETCH.
 */
#include "Fakes.h"
#include "seriallink/SerialSession.h"

#include <QtTest>

using namespace gf;
using namespace gf::test;

namespace {

// The serial routines over a fake line with a logger-like device on port 1, opened as the probe would.
struct Line {
    // The clock is declared first because pump, comm and session take it in their initializers,
    // and members are built in declaration order; the session must also come after comm and pump,
    // which it is given.
    FakeClock clock;
    FakePump pump{clock};
    FakeComm comm{clock};
    SerialSession session{comm, clock, pump};

    // Port 1 gets a device with default behaviour; when open, the input length of 1 and the open
    // port match how probePort leaves the line, as probeConfiguresLineBeforeOpening checks, while
    // open=false keeps the port closed for the closed-line cases.
    explicit Line(bool open = true) {
        comm.addDevice(1, {});
        if (open) {
            comm.setInputLen(1);
            comm.setPortOpen(true);
        }
    }
    // Fake-clock difference, so a test can compare it exactly against constants without scheduling
    // noise.
    Nanos elapsedSince(Nanos start) const { return clock.now() - start; }
};

} // namespace

// Each private slot is a test that QTest runs by itself, and every slot ending in _data supplies
// the rows for the slot of the same name.
class TestSerialSession : public QObject {
    Q_OBJECT
private slots:
    void waitIsStrictRunsNoInputAndReadsInSlices_data();
    void waitIsStrictRunsNoInputAndReadsInSlices();
    void sendCommandPacing_data();
    void sendCommandPacing();
    void sendCommandDiscardsEarlierInput();
    void sendCommandStopsAtFirstFailure();
    void sendCommandSendsNothingOnceClosing();
    void readUntil_data();
    void readUntil();
    void readUntilOnClosedLineFailsAtOnce();
    void readUntilGivesUpAfterSilence();
    void readUntilSilenceCountsFromLastCharacter();
    void readUntilEndsAnEndlessReply_data();
    void readUntilEndsAnEndlessReply();
    void flushInput();
    void gatheringEndsAtTheReplysEnd_data();
    void gatheringEndsAtTheReplysEnd();
    void closePortIgnoresFailures();
    void probe_data();
    void probe();
    void probeConfiguresLineBeforeOpening();
    void probeFailsAtOnceWithoutDevice_data();
    void probeFailsAtOnceWithoutDevice();
    void probeTellsALoggerStillSending_data();
    void probeTellsALoggerStillSending();
    void probeKeepsOnlyTheEndOfAFlood_data();
    void probeKeepsOnlyTheEndOfAFlood();
};

// The value n is in hundredths of a second; 0 must still advance the clock, any negative value
// must take no time, and -32768 tests the extreme negative value.
void TestSerialSession::waitIsStrictRunsNoInputAndReadsInSlices_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("0 returns once the clock moved") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("200") << 200;
    QTest::newRow("negative returns at once") << -1;
    QTest::newRow("most negative") << -32768;
}

// The pause hook checks the rule set down in the comment below, using the fake line's held flag
// and its release counter.
void TestSerialSession::waitIsStrictRunsNoInputAndReadsInSlices() {
    QFETCH(int, n);
    Line line;
    // The line is not left unread for longer than a slice: a streaming device does not wake the program at
    // every chunk, and what it sent is taken in between slices.
    int pausesReading = 0;
    // When the release count changes, the session has read the line since the last pause, so the
    // unread period starts again from now.
    int releasesSeen = 0;
    Nanos unreadSince = line.clock.now();
    Nanos longestUnread{};
    line.pump.onPause = [&](Nanos d) {
        pausesReading += line.comm.held ? 0 : 1;
        if (line.comm.releases != releasesSeen) {
            releasesSeen = line.comm.releases;
            unreadSince = line.clock.now();
        }
        // The unread span runs to the end of this pause, now + d, not to its start, so a long last
        // pause still counts in full.
        longestUnread = std::max(longestUnread, line.clock.now() + d - unreadSince);
    };
    const Nanos start = line.clock.now();
    line.session.waitHundredths(Hundredths(n));
    const Nanos elapsed = line.elapsedSince(start);
    if (n < 0) {
        QCOMPARE(elapsed, Nanos::zero());
    } else {
        // For n=5 the wait must end strictly after 50 ms and before 51 ms; for n=0 this asks only
        // that the clock moved at all.
        QVERIFY(elapsed > Nanos(10ms) * n);
        QVERIFY(elapsed < Nanos(10ms) * n + 1ms);
    }
    // Waiting must not hand the pump any window events, and every pause must fall while the line
    // is held.
    QCOMPARE(line.pump.processed, 0);
    QCOMPARE(pausesReading, 0);
    QVERIFY(!line.comm.held);
    // The unread span may exceed the slice by at most 1 ms.
    QVERIFY(longestUnread <= SerialSession::kUnreadAtMost + 1ms);
}

// A command letter goes out as one write, and each data character as its own write; "z" with
// "777," thus gives five writes.
void TestSerialSession::sendCommandPacing_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::newRow("reset: letter at once, then paced data")
        << QByteArray("z") << QByteArray("777,") << QList<QByteArray>{"z", "7", "7", "7", ","};
    QTest::newRow("data only") << QByteArray() << QByteArray("03,") << QList<QByteArray>{"0", "3", ","};
    QTest::newRow("command only") << QByteArray("V") << QByteArray() << QList<QByteArray>{"V"};
    QTest::newRow("blanks are data too") << QByteArray() << QByteArray(" 7 ,") << QList<QByteArray>{" ", "7", " ", ","};
}

// Checks both the bytes of each write and the spacing between writes, on simulated time.
void TestSerialSession::sendCommandPacing() {
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, writes);
    Line line;
    const Nanos start = line.clock.now();
    line.session.sendCommand(command, data);
    const Nanos end = line.clock.now();

    QCOMPARE(line.comm.sent.size(), writes.size());
    for (int i = 0; i < writes.size(); ++i)
        QCOMPARE(line.comm.sent[i].bytes, writes[i]);
    // This is the index of the first data character, which skips the letter when one is sent.
    const int first = command.isEmpty() ? 0 : 1;
    if (!command.isEmpty()) {
        // The letter is written the moment sendCommand starts, and the first data character
        // follows with no gap.
        QCOMPARE(line.comm.sent[0].at, start);
        if (writes.size() > 1)
            QCOMPARE(line.comm.sent[1].at, start); // no pause between the letter and the first data character
    }
    // Every data character, the last included, is followed by more than 0.05 s.
    for (int i = first; i < writes.size(); ++i) {
        // The last character is measured against the moment sendCommand returned, so the pause
        // after it counts too; for "z" plus "777," the call takes just over 200 ms.
        const Nanos next = i + 1 < writes.size() ? line.comm.sent[i + 1].at : end;
        QVERIFY2(next - line.comm.sent[i].at > 50ms, qPrintable(QString::number(i)));
        QVERIFY(next - line.comm.sent[i].at < 51ms);
    }
    // A letter alone must take no time, and sending never lets the pump process events.
    if (data.isEmpty())
        QCOMPARE(end, start);
    QCOMPARE(line.pump.processed, 0);
}

// The first read takes "old" and leaves "after the terminator" waiting; the stale reply then joins
// it before the command is sent.
void TestSerialSession::sendCommandDiscardsEarlierInput() {
    Line line;
    line.comm.deliver("old>after the terminator");
    QCOMPARE(line.session.readUntil('>').text, QByteArray("old"));
    line.comm.deliver("stale reply");
    QVERIFY(line.session.sendCommand("V", ""));
    // sendCommand must empty the line's buffer before it writes anything.
    QVERIFY(line.comm.buffered().isEmpty());
    // Neither what followed the terminator nor the stale reply is read as the answer.
    line.comm.deliver("KL215>");
    QCOMPARE(line.session.readUntil('>').text, QByteArray("KL215"));
}

// The fake output fault, set with a count of 2, stops the writes after "z7", and sendCommand must
// not try the remaining "77,".
void TestSerialSession::sendCommandStopsAtFirstFailure() {
    Line line;
    line.comm.failOn(FakeComm::Op::Output, CommFault::LineLost, 2);
    QVERIFY(!line.session.sendCommand("z", "777,")); // reported, not thrown
    QCOMPARE(line.comm.sentText(), QByteArray("z7"));
}

// Once the pump has been told to quit, sendCommand returns false before touching the line.
void TestSerialSession::sendCommandSendsNothingOnceClosing() {
    Line line;
    line.pump.quit();
    QVERIFY(!line.session.sendCommand("D", "3,"));
    QVERIFY(line.comm.sent.isEmpty());
}

// "arriving" comes at once, "later" comes at 1 s, each listed reply is read in turn, and a ">" at
// 2 s ends a final read that must give "rest". For example, "ab>cd>ef" plus "x" reads as "ab",
// then "cd", then "efx".
void TestSerialSession::readUntil_data() {
    QTest::addColumn<QByteArray>("arriving"); // what the line brings
    QTest::addColumn<QByteArray>("later");    // what it brings a second later
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QByteArray>("rest"); // what is left for the next read
    QTest::newRow("plain reply") << QByteArray("abc>") << QByteArray() << QList<QByteArray>{"abc"} << QByteArray();
    QTest::newRow("terminator first") << QByteArray(">") << QByteArray() << QList<QByteArray>{""} << QByteArray();
    QTest::newRow("blanks trimmed") << QByteArray("  KL215  >") << QByteArray() << QList<QByteArray>{"KL215"}
                                    << QByteArray();
    QTest::newRow("CR LF kept") << QByteArray("\r\nKL215\r\n>") << QByteArray() << QList<QByteArray>{"\r\nKL215\r\n"}
                                << QByteArray();
    // Spaces are trimmed from both ends but tabs are kept, just as CR LF is kept in the row above.
    QTest::newRow("only blanks are trimmed")
        << QByteArray(" \tX\t >") << QByteArray() << QList<QByteArray>{"\tX\t"} << QByteArray();
    QTest::newRow("several replies waiting: one at a time")
        << QByteArray("ab>cd>ef") << QByteArray("x") << QList<QByteArray>{"ab", "cd"} << QByteArray("efx");
    QTest::newRow("a reply in two pieces")
        << QByteArray("par") << QByteArray("tial>") << QList<QByteArray>{"partial"} << QByteArray();
}

// Each read must end at the terminator and give exactly the expected text, and any bytes after a
// terminator must stay for the next read.
void TestSerialSession::readUntil() {
    QFETCH(QByteArray, arriving);
    QFETCH(QByteArray, later);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QByteArray, rest);
    Line line;
    line.comm.deliver(arriving);
    if (!later.isEmpty())
        line.comm.deliver(later, 1s);
    for (const QByteArray& reply : replies) {
        const ReadResult got = line.session.readUntil('>');
        QVERIFY(got.terminated());
        QCOMPARE(got.text, reply);
    }
    // This is checked before the last read, so the reads above must already have let events
    // through, even in rows whose whole reply was waiting.
    QVERIFY(line.pump.processed > 0); // the windows get their turn while it waits
    line.comm.deliver(">", 2s);
    QCOMPARE(line.session.readUntil('>').text, rest);
}

// A closed line gives LineFailed with no text and without waiting at all.
void TestSerialSession::readUntilOnClosedLineFailsAtOnce() {
    Line line(false);
    const Nanos start = line.clock.now();
    const ReadResult got = line.session.readUntil('>');
    QCOMPARE(got.end, ReadResult::End::LineFailed);
    QVERIFY(got.text.isEmpty());
    QCOMPARE(line.clock.now(), start);
}

// Text with no terminator ends in Silence just after kReadUntilSilenceLimit, at most 100 ms past
// it, and the text is returned empty rather than partial.
void TestSerialSession::readUntilGivesUpAfterSilence() {
    Line line;
    line.comm.deliver("abc");
    const Nanos start = line.clock.now();
    const ReadResult got = line.session.readUntil('>');
    QCOMPARE(got.end, ReadResult::End::Silence);
    QVERIFY(got.text.isEmpty());
    const Nanos elapsed = line.elapsedSince(start);
    QVERIFY(elapsed > SerialSession::kReadUntilSilenceLimit);
    QVERIFY(elapsed < SerialSession::kReadUntilSilenceLimit + 100ms);
    // What came before the silence is kept for the next read.
    line.comm.deliver(">");
    // The "abc" held back by the silent read is given to the next read once the terminator
    // arrives.
    QCOMPARE(line.session.readUntil('>').text, QByteArray("abc"));
}

// Characters come 6 s apart and 18 s pass in total, so this passes only if the silence limit
// exceeds a 6 s gap and is measured from the last character rather than from the start of the
// read.
void TestSerialSession::readUntilSilenceCountsFromLastCharacter() {
    Line line;
    line.comm.deliver("a", 6s);
    line.comm.deliver("b", 12s);
    line.comm.deliver(">", 18s);
    QCOMPARE(line.session.readUntil('>').text, QByteArray("ab"));
}

// The first row sends 2 MB at once with no terminator; the second sends 5000 characters 20 ms
// apart, about 100 s, so the line is never silent long enough to end the read.
void TestSerialSession::readUntilEndsAnEndlessReply_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("charMs");
    QTest::newRow("too long: 2 MB at once") << 2 * 1024 * 1024 << 0;
    QTest::newRow("too slow: never silent, never done") << 5000 << 20;
}

void TestSerialSession::readUntilEndsAnEndlessReply() {
    QFETCH(int, length);
    QFETCH(int, charMs);
    Line line;
    for (int sent = 0; sent < length;) {
        // With charMs set, each character is its own delivery at charMs times its index; otherwise
        // the whole length arrives in one delivery at time zero.
        const int piece = charMs ? 1 : length;
        line.comm.deliver(QByteArray(piece, 'x'), std::chrono::milliseconds(charMs) * sent);
        sent += piece;
    }
    const Nanos start = line.clock.now();
    const ReadResult got = line.session.readUntil('>');
    // Both rows must end as Overlong, and no later than kReplyTimeLimit plus 100 ms.
    QCOMPARE(got.end, ReadResult::End::Overlong);
    QVERIFY(line.elapsedSince(start) <= SerialSession::kReplyTimeLimit + 100ms);
    // Nothing of it is taken for the start of the next reply.
    line.comm.clearInBuffer();
    line.comm.deliver("KL215>");
    QCOMPARE(line.session.readUntil('>').text, QByteArray("KL215"));
}

// After "ab" is read, "left over" stays behind; "xyz" is then gathered into the session, and
// flushInput must discard both.
void TestSerialSession::flushInput() {
    Line line;
    line.comm.deliver("ab>left over");
    QCOMPARE(line.session.readUntil('>').text, QByteArray("ab"));
    line.comm.deliver("xyz");
    line.session.letInputGather(SerialSession::kUnreadAtMost, '>');
    line.session.flushInput();
    QVERIFY(line.comm.buffered().isEmpty());
    line.comm.deliver(">");
    // An empty reply proves that nothing from before the flush came in front of the terminator.
    QCOMPARE(line.session.readUntil('>').text, QByteArray());

    // On a closed line there is nothing to discard, and nothing fails.
    Line closed(false);
    // Flushing a closed line must not open it.
    closed.session.flushInput();
    QVERIFY(!closed.comm.portOpen());

    // What followed a reply does not outlive a line closed meanwhile: opened again, the next reply is new.
    line.comm.setInputLen(0); // the reply and what follows it in one read
    line.comm.deliver("KL215>stale");
    // "stale" is now held by the session rather than the line, so only the session can discard it.
    QCOMPARE(line.session.readUntil('>').text, QByteArray("KL215"));
    // The close comes before the flush and the reopening; the empty reply below shows that the
    // held "stale" did not survive.
    line.session.closePort();
    line.session.flushInput();
    line.comm.setPortOpen(true);
    line.comm.deliver(">");
    QCOMPARE(line.session.readUntil('>').text, QByteArray());
}

// Input gathers between capture passes; the reply's end, once there, ends the gathering within a look, and
// what was looked at is handed out whole and in order by the next pass.
void TestSerialSession::gatheringEndsAtTheReplysEnd_data() {
    // Each row delivers "before" at once and "later" after laterMs, and may lose the line at
    // lostMs. It bounds how long letInputGather takes and says whether the next takeWaiting
    // reports a line failure.
    QTest::addColumn<bool>("watchEnd");
    QTest::addColumn<QByteArray>("before"); // arrives at once
    QTest::addColumn<QByteArray>("later");  // arrives `laterMs` after the gathering starts
    QTest::addColumn<int>("laterMs");
    QTest::addColumn<int>("lostMs");       // the line is gone from then on; -1: never
    QTest::addColumn<int>("endsWithinMs"); // the gathering's end, at most this after its start...
    QTest::addColumn<int>("endsAfterMs");  // ...and at least this
    QTest::addColumn<bool>("failed");      // the next pass is told the line failed

    // The look interval and the gathering span are turned into whole milliseconds so the rows can
    // state windows such as 33 + look.
    const int look =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(SerialSession::kEndLookEvery).count());
    const int gather =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(SerialSession::kUnreadAtMost).count());
    // The '>' arrives at 33 ms, so gathering ends at or after 33 ms but no later than one look
    // past it.
    QTest::newRow("the end arrives while gathering")
        << true << QByteArray("12.3\r\n") << QByteArray("4.5\r\n>") << 33 << -1 << 33 + look << 33 << false;
    // The terminator is already waiting, yet gathering still takes at least 1 ms and ends within
    // one look.
    QTest::newRow("the end already waiting")
        << true << QByteArray("4.5\r\n>") << QByteArray() << 0 << -1 << look << 1 << false;
    QTest::newRow("no end: the whole gathering")
        << true << QByteArray("12.3\r\n") << QByteArray("4.5\r\n") << 60 << -1 << gather << gather << false;
    // With no terminator to watch for, the '>' in "later" does not cut gathering short.
    QTest::newRow("the end not watched for")
        << false << QByteArray("12.3\r\n") << QByteArray("4.5\r\n>") << 33 << -1 << gather << gather << false;
    // A full pass's worth of characters ends gathering early, in the same way a terminator does.
    QTest::newRow("a pass's worth arrives") << true << QByteArray() << QByteArray(SerialSession::kCharsPerPass, 'x')
                                            << 20 << -1 << 20 + look << 20 << false;
    // The line is lost at 40 ms with the reply unfinished, so gathering ends within a look of the
    // loss and the next pass is told the line failed.
    QTest::newRow("the line lost while gathering")
        << true << QByteArray("12.3\r\n") << QByteArray("4.5") << 15 << 40 << 40 + look << 40 << true;
    // The reply is whole: the line going right after it is no failure of this reply.
    QTest::newRow("the line lost just after the end")
        << true << QByteArray("12.3\r\n") << QByteArray("4.5\r\n>") << 33 << 35 << 33 + look << 33 << false;
}

void TestSerialSession::gatheringEndsAtTheReplysEnd() {
    QFETCH(bool, watchEnd);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, later);
    QFETCH(int, laterMs);
    QFETCH(int, lostMs);
    QFETCH(int, endsWithinMs);
    QFETCH(int, endsAfterMs);
    QFETCH(bool, failed);
    Line line;
    // An input length of 0 lets several characters come in one read, and lossKeepsWhatArrived
    // keeps what came before the loss readable afterwards.
    line.comm.setInputLen(0);
    line.comm.lossKeepsWhatArrived = true;
    line.comm.deliver(before);
    line.comm.deliver(later, std::chrono::milliseconds(laterMs));
    if (lostMs >= 0)
        line.comm.loseLineAfter(std::chrono::milliseconds(lostMs));
    bool heldThroughout = true;
    // Every rest the pump takes during gathering must find the line held.
    line.pump.onRest = [&](Nanos) { heldThroughout = heldThroughout && line.comm.held; };

    const Nanos start = line.clock.now();
    line.session.letInputGather(SerialSession::kUnreadAtMost, watchEnd ? std::optional<char>('>') : std::nullopt);
    const Nanos took = line.elapsedSince(start);
    QVERIFY2(took <= std::chrono::milliseconds(endsWithinMs), qPrintable(QString::number(took.count() / 1e6)));
    QVERIFY2(took >= std::chrono::milliseconds(endsAfterMs), qPrintable(QString::number(took.count() / 1e6)));
    QVERIFY(heldThroughout);
    QVERIFY(!line.comm.held);

    bool lineFailed = false;
    // "later" is expected only if it came within the gathering window; in the first row 33 ≤ 33 +
    // look, so "12.3\r\n4.5\r\n>" is expected whole.
    const QByteArray all = before + (laterMs <= endsWithinMs ? later : QByteArray());
    QCOMPARE(line.session.takeWaiting(SerialSession::kCharsPerPass, '>', &lineFailed), all);
    QCOMPARE(lineFailed, failed);
    // Told once; nothing is handed out twice.
    QCOMPARE(line.session.takeWaiting(SerialSession::kCharsPerPass, '>', &lineFailed), QByteArray());
    // Without a loss, the flag stays clear after the second call as well.
    if (lostMs < 0)
        QVERIFY(!lineFailed);
}

// A failing close must not show up as an error, and a second close on the now-closed line must be
// harmless.
void TestSerialSession::closePortIgnoresFailures() {
    Line line;
    line.comm.failOn(FakeComm::Op::Close, CommFault::Other);
    line.session.closePort();
    line.session.closePort(); // closed line: nothing happens
    QVERIFY(!line.comm.portOpen());
}

// The device sends "reply" only after receiving '\r', after latencyMs, with charTimeUs between
// characters or in 2-character pieces pieceGapMs apart; result 1 means answered. The rows show
// that four asterisks in a row answer while three, or two pairs split apart, do not. They also
// show that a prompt ends the probe at about 4 s, while without one the probe runs to about 8 s.
void TestSerialSession::probe_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("latencyMs");
    QTest::addColumn<int>("charTimeUs");
    QTest::addColumn<int>("pieceGapMs"); // > 0: the reply comes two characters at a time, this far apart
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("minMs"); // from the opening of the line
    QTest::addColumn<int>("maxMs");
    const QByteArray banner("\r\n**** KL460 EXTENSOMETER LOGGER ****\r\n>");
    QTest::newRow("banner at once") << QByteArray("\r\n**** KL460 ****\r\n>") << 5 << 0 << 0 << 1 << 4000 << 4010;
    QTest::newRow("marker after other text") << QByteArray("hello ****\r\n>") << 5 << 0 << 0 << 1 << 4000 << 4010;
    // Without the prompt that ends an answer, the probe listens for the rest of the banner up to the limit.
    QTest::newRow("marker, no prompt") << QByteArray("hello ****\r\n") << 5 << 0 << 0 << 1 << 8000 << 8020;
    QTest::newRow("three asterisks") << QByteArray("***\r\n>") << 5 << 0 << 0 << 0 << 4000 << 4010;
    QTest::newRow("asterisks apart") << QByteArray("**x**>") << 5 << 0 << 0 << 0 << 4000 << 4010;
    // An answer that ends at its prompt is over, however short.
    QTest::newRow("three characters ending at the prompt") << QByteArray("ab>") << 5 << 0 << 0 << 0 << 4000 << 4010;
    QTest::newRow("marker in three characters") << QByteArray("***") << 5 << 0 << 0 << 0 << 8000 << 8020;
    QTest::newRow("silent") << QByteArray() << 5 << 0 << 0 << 0 << 8000 << 8020;
    // A 1.5 s latency moves the end from about 4 s to about 4.5 s.
    QTest::newRow("slow reply: over a second") << QByteArray("****>") << 1500 << 0 << 0 << 1 << 4500 << 4520;
    // However long the pauses within the reply, a marker within the reply limit is seen.
    QTest::newRow("marker after a slow start") << QByteArray("abcd....****>") << 5 << 100000 << 0 << 1 << 4300 << 4320;
    QTest::newRow("pieces 12 ms apart") << banner << 5 << 0 << 12 << 1 << 4000 << 4010;
    QTest::newRow("pieces 50 ms apart") << banner << 5 << 0 << 50 << 1 << 4000 << 4010;
    // The marker within a second; the banner's prompt after the limit, which ends the probe.
    QTest::newRow("pieces 300 ms apart") << banner << 5 << 0 << 300 << 1 << 8000 << 8020;
    QTest::newRow("marker in pieces past the limit")
        << QByteArray(40, 'x') + banner << 5 << 0 << 300 << 0 << 8000 << 8020;
    QTest::newRow("banner one character at a time, at the line's speed")
        << banner << 5 << 1042 << 0 << 1 << 4000 << 4010;
    QTest::newRow("one character at a time, slower than the line")
        << QByteArray("\r\n**** KL460 ****\r\n>") << 5 << 8000 << 0 << 1 << 4000 << 4010;
    // A reply that never pauses is gathered up to the reply limit and no longer.
    QTest::newRow("trickle past the reply limit")
        << QByteArray(6000, 'x') + "****" << 5 << 1000 << 0 << 0 << 8000 << 8020;
}

void TestSerialSession::probe() {
    QFETCH(QByteArray, reply);
    QFETCH(int, latencyMs);
    QFETCH(int, charTimeUs);
    QFETCH(int, pieceGapMs);
    QFETCH(int, result);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    FakeComm::Device device;
    // The device answers only the '\r' wake-up, and does so with the row's reply.
    device.respond = [reply](char c) { return c == '\r' ? reply : QByteArray(); };
    device.latency = std::chrono::milliseconds(latencyMs);
    device.charTime = std::chrono::microseconds(charTimeUs);
    if (pieceGapMs > 0) {
        device.piece = 2;
        device.pieceGap = std::chrono::milliseconds(pieceGapMs);
    }
    comm.addDevice(4, device);
    SerialSession session(comm, clock, pump);

    const Nanos start = clock.now();
    const ProbeResult probe = session.probePort(4);
    QCOMPARE(probe.answered, result == 1);
    // A device that does not answer is a result, not a fault.
    QVERIFY(!probe.fault);
    const Nanos elapsed = clock.now() - start;
    QVERIFY2(elapsed > std::chrono::milliseconds(minMs) && elapsed <= std::chrono::milliseconds(maxMs),
             qPrintable(QString::number(elapsed.count() / 1e6)));
    QVERIFY(comm.portOpen()); // whatever the result: closing it is the caller's business
    // The probe consumes everything that arrived, and the only thing it writes is a single '\r'.
    QVERIFY(comm.buffered().isEmpty());
    QCOMPARE(comm.sentText(), QByteArray("\r"));
    // The wake-up is sent more than 3 s after the probe starts, and at least 1 s passes after it
    // before the probe returns.
    QVERIFY(comm.sent[0].at - start > 3s);
    QVERIFY(clock.now() - comm.sent[0].at >= 1s); // the hold
    // The probe must let events through while it waits.
    QVERIFY(pump.processed > 0);
}

// A standard logger on port 2 must answer, and the line must be left set to 9600 baud, 8 data
// bits, no parity, one stop bit, an input length of 1 and DTR raised. It must also have been
// opened exactly once, on port 2.
void TestSerialSession::probeConfiguresLineBeforeOpening() {
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    comm.addLogger(2);
    SerialSession session(comm, clock, pump);
    QVERIFY(session.probePort(2).answered);
    QCOMPARE(comm.commPort(), qint16(2));
    QVERIFY(comm.settings);
    QCOMPARE(comm.settings->baud, 9600);
    QCOMPARE(comm.settings->parity, Parity::None);
    QCOMPARE(comm.settings->dataBits, 8);
    QCOMPARE(comm.settings->stopBits, StopBits::One);
    QCOMPARE(comm.inputLen, 1);
    QVERIFY(comm.dtr);
    QCOMPARE(comm.opened, QList<qint16>{2});
}

// Port 0 and an empty port 7 give InvalidPort, a line already open gives AlreadyOpen, and a device
// that refuses to open passes its Busy fault through.
void TestSerialSession::probeFailsAtOnceWithoutDevice_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("alreadyOpen");
    QTest::addColumn<int>("openFault"); // -1: none
    QTest::addColumn<CommFault>("reported");
    QTest::newRow("port 0") << 0 << false << -1 << CommFault::InvalidPort;
    QTest::newRow("no device") << 7 << false << -1 << CommFault::InvalidPort;
    QTest::newRow("line already open") << 1 << true << -1 << CommFault::AlreadyOpen;
    QTest::newRow("device held by another program")
        << 1 << false << static_cast<int>(CommFault::Busy) << CommFault::Busy;
}

void TestSerialSession::probeFailsAtOnceWithoutDevice() {
    QFETCH(int, port);
    QFETCH(bool, alreadyOpen);
    QFETCH(int, openFault);
    QFETCH(CommFault, reported);
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    comm.addLogger(1);
    // For the Busy row, a device whose opening fails is added on port 1 as well.
    if (openFault >= 0) {
        FakeComm::Device held;
        held.openFault = static_cast<CommFault>(openFault);
        comm.addDevice(1, held);
    }
    SerialSession session(comm, clock, pump);
    if (alreadyOpen)
        comm.setPortOpen(true);
    const Nanos start = clock.now();
    const ProbeResult probe = session.probePort(static_cast<qint16>(port));
    QVERIFY(!probe.answered);
    QCOMPARE(probe.fault, std::optional<CommFault>(reported));
    // Every failure must come back without the clock moving and without leaving the port open.
    QCOMPARE(clock.now(), start);
    QVERIFY(!comm.portOpen());
}

namespace {

// Recording lines as a logger sends them, about `seconds` of them at 9600 baud.
QByteArray recordingLines(int seconds) {
    // The loop adds numbered lines until there are at least seconds × 960 characters, which is
    // 9600 baud at ten bits per character. For 2 s this needs 1920 characters, which at 34
    // characters a line is 57 lines, or 1938 characters.
    QByteArray lines;
    for (int i = 0; lines.size() < seconds * 960; ++i)
        lines += QByteArray::number(i).rightJustified(2, '0') + "/01/26 10:00    12.3456   14.0\r\n";
    return lines;
}

} // namespace

// The rows expect stillSending only for recording lines that run past the probe or end shortly
// before it. Lines sent in answer to the wake-up, two unasked lines and chatter with no line ends
// are not taken as still sending.
void TestSerialSession::probeTellsALoggerStillSending_data() {
    QTest::addColumn<QByteArray>("unasked"); // sent from the opening on, one character at a time
    QTest::addColumn<QByteArray>("answer");  // the reply to the wake-up
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("stillSending");
    QTest::newRow("recording going on past the probe") << recordingLines(20) << QByteArray() << false << true;
    QTest::newRow("the last lines of a recording, then silence")
        << recordingLines(2).right(200) << QByteArray() << false << true;
    QTest::newRow("recording over, then the banner")
        << recordingLines(2) << QByteArray("\r\n**** KL460 ****\r\n>") << true << false;
    QTest::newRow("a few lines answer the wake-up")
        << QByteArray() << QByteArray("\r\nERR\r\nERR\r\nERR\r\nERR\r\n") << false << false;
    QTest::newRow("two lines unasked") << QByteArray("READY\r\nREADY\r\n") << QByteArray() << false << false;
    QTest::newRow("chatter without line ends") << QByteArray(8000, 'x') << QByteArray() << false << false;
}

void TestSerialSession::probeTellsALoggerStillSending() {
    QFETCH(QByteArray, unasked);
    QFETCH(QByteArray, answer);
    QFETCH(bool, answered);
    QFETCH(bool, stillSending);
    FakeClock clock;
    FakePump pump(clock);
    FakeComm comm(clock);
    FakeComm::Device device;
    // Unasked text is sent from the opening one character at a time at kCharacterTime; the answer
    // follows the wake-up after 500 ms.
    device.unasked = unasked;
    device.charTime = dialogue::kCharacterTime;
    device.latency = 500ms;
    device.respond = [answer](char c) { return c == '\r' ? answer : QByteArray(); };
    comm.addDevice(2, device);
    SerialSession session(comm, clock, pump);

    const Nanos start = clock.now();
    const ProbeResult probe = session.probePort(2);
    QCOMPARE(probe.answered, answered);
    QCOMPARE(probe.stillSending, stillSending);
    QVERIFY(!probe.fault);
    // However much arrives, the probe lasts no longer than the settling time plus the banner reply
    // limit, with 20 ms to spare.
    QVERIFY(clock.now() - start <= dialogue::kSettleAfterOpen + dialogue::kBannerReplyLimit + 20ms);
}

// Each piece is delivered `pieces` times, everyUs apart; a flood that never stops runs 1000 pieces
// 10 ms apart, about 10 s.
void TestSerialSession::probeKeepsOnlyTheEndOfAFlood_data() {
    QTest::addColumn<QByteArray>("piece"); // sent unasked, again and again
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("everyUs"); // 0: all at once, at the opening
    QTest::addColumn<bool>("banner"); // the wake-up is answered with the banner, after what came before
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("stillSending");
    QTest::newRow("2 MB during the settling, then the banner")
        << QByteArray(1024 * 1024, 'x') << 2 << 0 << true << true << false;
    QTest::newRow("2 MB of lines during the settling, then the banner")
        << QByteArray("01/01/26 10:00 12.3456 14.0\r\n").repeated(36000) << 2 << 0 << true << true << false;
    QTest::newRow("a flood that never stops") << QByteArray(4096, 'x') << 1000 << 10000 << false << false << false;
    QTest::newRow("recording lines that never stop")
        << QByteArray("01/01/26 10:00 12.3456 14.0\r\n").repeated(140) << 1000 << 10000 << false << false << true;
}

void TestSerialSession::probeKeepsOnlyTheEndOfAFlood() {
    QFETCH(QByteArray, piece);
    QFETCH(int, pieces);
    QFETCH(int, everyUs);
    QFETCH(bool, banner);
    QFETCH(bool, answered);
    QFETCH(bool, stillSending);
    const QByteArray bannerText("\r\n**** KL460 ****\r\n>");
    // The port starts closed so that probePort can open it; the device goes on port 3 and is fed
    // through the fake line's delivery queue.
    Line line(false);
    FakeComm::Device device;
    // The lambda reads `banner` by reference, so the device answers the wake-up only in the banner
    // rows.
    device.respond = [&](char c) { return c == '\r' && banner ? bannerText : QByteArray(); };
    line.comm.addDevice(3, device);
    for (int i = 0; i < pieces; ++i)
        line.comm.deliver(piece, std::chrono::microseconds(everyUs) * i);

    const Nanos start = line.clock.now();
    const ProbeResult probe = line.session.probePort(3);
    QCOMPARE(probe.answered, answered);
    QCOMPARE(probe.stillSending, stillSending);
    // Only the end is kept, whatever came.
    QCOMPARE(probe.replyTail.size(), SerialSession::kProbeReplyKept);
    if (banner)
        QVERIFY(probe.replyTail.endsWith(bannerText));
    else
        QVERIFY(probe.replyTail.endsWith(piece.right(SerialSession::kProbeReplyKept)));
    QVERIFY(line.elapsedSince(start) <= dialogue::kSettleAfterOpen + dialogue::kBannerReplyLimit + 20ms);
}

// QTEST_MAIN provides main() to run every slot, and the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSerialSession)
#include "tst_serialsession.moc"
