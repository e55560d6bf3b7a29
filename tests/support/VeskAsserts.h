#pragma once

#include "platform/core/VeskError.h"

#include <QTest>

// Fails the test unless the statement raises a VeskError with the expected number.
#define QVERIFY_VESK_ERROR(statement, expected) QVERIFY_VESK_ERROR_SAYING(statement, expected, QString())

// The same, and the error's description must hold the fragment (what the error is about).
#define QVERIFY_VESK_ERROR_SAYING(statement, expected, fragment)                                                 \
    do {                                                                                                         \
        try {                                                                                                    \
            statement;                                                                                           \
            QFAIL("no error raised by " #statement);                                                             \
        } catch (const vesk::VeskError& e) {                                                                     \
            if (e.number() != (expected))                                                                        \
                qWarning("%d %s", e.number(), qPrintable(e.description().left(300)));                            \
            QCOMPARE(e.number(), int(expected));                                                                 \
            QVERIFY2(e.description().contains(fragment), qPrintable(e.description().left(300)));                \
        }                                                                                                        \
    } while (false)
