// The data sheet in a database output format hands its material to the
// export property selection through the launcher, which keeps the
// dialog's size in the options record.
#include <gtest/gtest.h>

#include "catalog/GlobalUnits.h"
#include "datasheet/DataSheetSelection.h"
#include "datasheet/MaterialDataForm.h"
#include "export/ExportDatabaseLauncher.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFixtures;

TEST(ExportLauncher, DataSheetOpensThePropertySelection) {
  ModalDriver::reset();
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 900, 700);
  const UIColorsStruct colors = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                                 FXRGB(250, 250, 250), FXRGB(255, 210, 80)};
  MaterialDataFormOptions sheetOptions;
  sheetOptions.iMaterialProperty = DENSITY;
  // The sheet opens in a plain data format and is switched to the database format only once it is
  // shown, so it is the Display button that opens the selection.
  sheetOptions.equationOutputFormat = UO::DATA_FORMAT;
  OutputOptions output;
  IterationOptions iteration;
  UnitOptions units;
  // A copy of the global units, taken before the sheet exists, to show at the end that neither the
  // sheet nor the write left a unit changed.
  const UnitsIndexClass before = __global_unitsIndexClass;
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  {
    MaterialDataForm sheet(owner, DataSheetSelection::SOLIDWORKS_DB, colors, &sheetOptions, 1);
    sheet.setData(steel(), false, true, false, 0, true, false, 3, 5.0, 0, false, 1000, nullptr, 10,
                  "/tmp", false, "", false, "help@example.org", false, &output, &iteration, &units);
    MultiplePropOutputOptions options;
    ExportDatabaseLauncher launcher;
    launcher.setup.options = &options;
    sheet.setDatabaseOutputLauncher(&launcher);
    sheet.create();
    sheet.show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(100);
    sheetOptions.equationOutputFormat = UO::SOLIDWORKS_XML_FORMAT;
    std::string title;
    // Display runs the selection as a modal dialog, so its whole use has to be queued beforehand.
    // The order counts: a property is ticked, then written, and ID_CLOSE comes last because it
    // ends the modal loop and lets handle() below return. The cast relies on the class name given
    // here.
    ModalDriver::expect("MultiplePropOutput", [&](FXTopWindow* d) {
      title = d->getTitle().text();
      MultiplePropOutput* dialog = static_cast<MultiplePropOutput*>(d);
      DialogTestActions::click(dialog->getInclude(DENSITY));
      DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
      DialogTestActions::send(dialog, MultiplePropOutput::ID_CLOSE);
    });
    sheet.handle(sheet.getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
    EXPECT_EQ(title, "Select properties to write to SOLIDWORKS database file");
    EXPECT_TRUE(__global_solidWorksZadarXML_PropArray[DENSITY].getProp());
    EXPECT_STREQ(options.databaseMaterialName.text(), "Steel 4340");
    // The options started without a size from this test, so a width of at least the minimum shows
    // that the launcher stored the dialog's size on closing.
    EXPECT_GE(options.multiplePropOutput_w, MultiplePropOutput::MIN_WIDTH);
  }
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  for (int f = 0; f < UnitsIndexClass::NUM_FAMILIES; ++f)
    EXPECT_EQ(__global_unitsIndexClass.getUnitIndex(f), before.getUnitIndex(f));
  for (auto& r : __global_solidWorksZadarXML_PropArray) r.clear();
  // The sheet was destroyed at the end of the block above, before the owner it was opened on.
  delete owner;
  GuiTest::runEventsFor(30);
}
