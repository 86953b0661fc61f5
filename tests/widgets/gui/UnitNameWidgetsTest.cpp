/*
 * Runs the unit name replacement over one tree of widgets and checks which kinds of widget get new
 * text and which keep theirs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/GuiTestSupport.h"
#include "widgets/UnitNameWidgets.h"

TEST(UnitNameWidgets, LabelsRadioButtonsAndGroupCaptionsOnly) {
  std::unique_ptr<FXMainWindow> win(new FXMainWindow(GuiTest::app(), "units"));
  FXGroupBox* group = new FXGroupBox(win.get(), "W/(m-K)");
  FXVerticalFrame* frame = new FXVerticalFrame(group);
  FXLabel* label = new FXLabel(frame, "micro-ohm-cm");
  FXRadioButton* radio = new FXRadioButton(frame, "Btu-in/(h-ft^2-F)");
  FXButton* button = new FXButton(frame, "W/(m-K)");
  FXCheckButton* check = new FXCheckButton(frame, "W/(m-K)");
  FXLabel* caption = new FXLabel(frame, "Celsius");
  UnitNameWidgets::replaceASCIIWithUnicodeInUnitNames(win.get());
  EXPECT_STREQ(group->getText().text(), "W/(m\u22C5K)");
  EXPECT_STREQ(label->getText().text(), "\u00B5ohm\u22C5cm");
  // Here each hyphen becomes a dot operator, ^2 a superscript two, and F gains a degree sign;
  // "micro-" above turns into the micro sign and loses its hyphen.
  EXPECT_STREQ(radio->getText().text(), "Btu\u22C5in/(h\u22C5ft\u00B2\u22C5\u00B0F)");
  EXPECT_STREQ(button->getText().text(), "W/(m-K)");
  EXPECT_STREQ(check->getText().text(), "W/(m-K)");
  EXPECT_STREQ(caption->getText().text(), "Celsius");
  UnitNameWidgets::replaceASCIIWithUnicodeInUnitNames(nullptr);
}
