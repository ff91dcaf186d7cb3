// The check that a call raises a given run-time error.
#pragma once

#include <gtest/gtest.h>

#include "core/run_error.h"

// Runs the statement and expects a RunError with the given number and description.
#define EXPECT_RUN_ERROR(statement, number, description)                          \
  do {                                                                            \
    bool raised_ = false;                                                         \
    try {                                                                         \
      statement;                                                                  \
    } catch (const ::slv837i::RunError& error_) {                                 \
      raised_ = true;                                                             \
      EXPECT_EQ(error_.Number(), (number));                                       \
      EXPECT_EQ(error_.Description(), (description));                             \
    }                                                                             \
    EXPECT_TRUE(raised_) << "expected run-time error " << (number) << " from "   \
                         << #statement;                                           \
  } while (false)
