// The data sheet of a user material whose orientations are gone
// (tests/support/DroppedOrientations.h), as the user sees it: the solid,
// whose orientations were all dropped, is offered no more, and the vapour,
// whose orientation was deleted, offers its own room-temperature value.
#include <gtest/gtest.h>

#include "catalog/UserOptionsEnums.h"
#include "datasheet/MaterialDataForm.h"
#include "support/DroppedOrientations.h"
#include "support/GuiTestSupport.h"
#include "tests/datasheet/gui/DataSheetFixture.h"

namespace {

namespace D = DroppedOrientations;

class DroppedOrientationsSheet : public DataSheetFixture {};

TEST_F(DroppedOrientationsSheet, OffersThePhasesWithDataSetsAndMarksTheRoomTemperatureValue) {
  options.iMaterialProperty = D::PROPERTY;
  options.iPhaseToGetDataFor = 0;
  options.equationOutputFormat = UserOptionsEnums::DATA_FORMAT;
  Material m;
  D::fill(m);
  MaterialDataForm* sheet = openSheet(m, 1001);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  GuiTest::screenshotWhenAsked("datasheet_dropped_orientations.png");
  struct Expected {
    int phase;
    bool enabled;
    const char* caption;
  };
  const Expected phases[] = {{0, false, MaterialDataForm::PHASE_LABEL}, {1, true, "liquid"}, {2, true, "(RT) vapour"}};
  for (const Expected& e : phases) {
    SCOPED_TRACE(e.phase);
    EXPECT_TRUE(sheet->getPhaseButton(e.phase)->shown());
    EXPECT_EQ(sheet->getPhaseButton(e.phase)->isEnabled(), e.enabled);
    EXPECT_STREQ(sheet->getPhaseButton(e.phase)->getText().text(), e.caption);
  }
  // The sheet opens on the first phase it offers, with no orientation.
  EXPECT_EQ(options.iPhaseToGetDataFor, 1);
  EXPECT_TRUE(sheet->getPhaseButton(1)->getCheck());
  for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k)
    EXPECT_FALSE(sheet->getOrientationButton(k)->isEnabled()) << k;
  EXPECT_STREQ(sheet->getText(MaterialDataForm::REFERENCE_TAB)->getText().text(), "Kept liquid set");
  delete sheet;
}

}  // namespace
