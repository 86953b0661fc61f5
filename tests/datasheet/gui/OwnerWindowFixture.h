// A plain owner window in the theme colours for the data-sheet window
// tests, with the modal driver checked to be done at the end.
#pragma once

#include <gtest/gtest.h>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "base/UIColorsStruct.h"

class OwnerWindowFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    owner = new FXMainWindow(GuiTest::app(), "owner", nullptr, nullptr, DECOR_ALL, 0, 0, 900, 700);
    owner->create();
    owner->show();
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete owner;
    GuiTest::runEventsFor(30);
  }
  UIColorsStruct colors = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                           FXRGB(250, 250, 250), FXRGB(255, 210, 80)};
  FXMainWindow* owner = nullptr;
};
