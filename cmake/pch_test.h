// Precompiled for the test programs: GoogleTest, QTest and the widgets they drive, and
// the printers that make Qt values readable in every failure message.
#pragma once
#include "pch_ui.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include "qtprint.h"
