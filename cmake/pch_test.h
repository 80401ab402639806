// Precompiled for the test programs: GoogleTest, QTest and the widgets they drive.
#pragma once
#include "pch_ui.h"
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
