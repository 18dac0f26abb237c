/*
 * Tests participantRowShade: bits 1, 2, 4 and 8 each select a fixed row colour, bit 1 is tested
 * before bit 2, higher bits play no part, and no colour is returned when none of the four is set.
 */
#include <gtest/gtest.h>

#include "core/RowShade.h"

using namespace turnova;

TEST(RowShade, LowBitsSelectTheShadeInOrder) {
  EXPECT_EQ(participantRowShade(1), (Rgb{240, 255, 176}));
  EXPECT_EQ(participantRowShade(2), (Rgb{255, 240, 176}));
  EXPECT_EQ(participantRowShade(4), (Rgb{239, 255, 232}));
  EXPECT_EQ(participantRowShade(8), (Rgb{239, 232, 255}));
  EXPECT_EQ(participantRowShade(3), (Rgb{240, 255, 176}));      // bit 1 is tested first
  EXPECT_EQ(participantRowShade(0x102), (Rgb{255, 240, 176}));  // higher bits stand aside
  EXPECT_FALSE(participantRowShade(0));
  EXPECT_FALSE(participantRowShade(0x100));
}
