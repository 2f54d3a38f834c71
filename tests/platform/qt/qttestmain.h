#pragma once
// main() for a Qt test binary: headless unless told otherwise, then Qt Test.

#include <QApplication>
#include <QTest>

#include "testenvironment.h"

#define ONDAMAR_QT_TEST_MAIN(TestClass)         \
    int main(int argc, char** argv) {           \
        PrepareOffscreenEnvironment();          \
        QApplication app(argc, argv);           \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
