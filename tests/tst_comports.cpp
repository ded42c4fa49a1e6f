#include "seriallink/ComPorts.h"

#include <QtTest>

using namespace gf;

// What the Windows serial control decides before it calls the system: which name it opens, and what an
// opening that failed means for the user. The calls themselves run under Wine against the simulator.
class TestComPorts : public QObject {
    Q_OBJECT
private slots:
    void devicePaths_data();
    void devicePaths();
    void openFaults_data();
    void openFaults();
};

void TestComPorts::devicePaths_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("opened");
    QTest::newRow("COM1") << "COM1"
                          << "\\\\.\\COM1";
    // Only the device namespace knows ports from 10 up.
    QTest::newRow("COM10") << "COM10"
                           << "\\\\.\\COM10";
    QTest::newRow("COM255") << "COM255"
                            << "\\\\.\\COM255";
    QTest::newRow("lower case, as typed") << "com7"
                                          << "\\\\.\\COM7";
    QTest::newRow("already in the device namespace") << "\\\\.\\COM12"
                                                     << "\\\\.\\COM12";
    QTest::newRow("another device, kept") << "\\\\.\\CNCA0"
                                          << "\\\\.\\CNCA0";
    QTest::newRow("not a port name") << "COMX"
                                     << "COMX";
}

void TestComPorts::devicePaths() {
    QFETCH(QString, device);
    QFETCH(QString, opened);
    QCOMPARE(comDevicePath(device), opened);
}

void TestComPorts::openFaults_data() {
    QTest::addColumn<quint32>("error");
    QTest::addColumn<CommFault>("fault");
    QTest::newRow("no such port") << win32::kFileNotFound << CommFault::InvalidPort;
    QTest::newRow("no such path") << win32::kPathNotFound << CommFault::InvalidPort;
    QTest::newRow("a name the system refuses") << win32::kInvalidName << CommFault::InvalidPort;
    QTest::newRow("adapter unplugged") << win32::kDeviceNotConnected << CommFault::InvalidPort;
    QTest::newRow("no such device") << win32::kNoSuchDevice << CommFault::InvalidPort;
    // Another program holds the port: the scan says "in use", not "missing".
    QTest::newRow("held by another program") << win32::kAccessDenied << CommFault::Busy;
    QTest::newRow("shared elsewhere") << win32::kSharingViolation << CommFault::Busy;
    QTest::newRow("anything else") << quint32(31) << CommFault::InvalidDevice;
}

void TestComPorts::openFaults() {
    QFETCH(quint32, error);
    QFETCH(CommFault, fault);
    QCOMPARE(comOpenFault(error), fault);
}

QTEST_GUILESS_MAIN(TestComPorts)
#include "tst_comports.moc"
