#pragma once

#include "platform/core/VeskError.h"

#include <QTest>

// Fails the test unless the statement raises a VeskError with the expected number.
#define QVERIFY_VESK_ERROR(statement, expected)                                                                  \
    do {                                                                                                         \
        try {                                                                                                    \
            statement;                                                                                           \
            QFAIL("no error raised by " #statement);                                                             \
        } catch (const vesk::VeskError& e) {                                                                     \
            if (e.number() != (expected))                                                                        \
                qWarning("%d %s", e.number(), qPrintable(e.description()));                                      \
            QCOMPARE(e.number(), int(expected));                                                                 \
        }                                                                                                        \
    } while (false)
