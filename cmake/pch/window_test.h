// The window headers and the test frameworks, compiled once for all window tests.
// Not <QTest>: it reads QT_TESTCASE_BUILDDIR, which each test target defines
// differently, and a precompiled header that uses it would serve none of them.
#pragma once

#include "window.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
