// The Search/Report window's temperature converter: the program's own
// converter dialog, as from every other window, on a 1600 x 1000 screen.
#include <gtest/gtest.h>

#include "dialogs/RadeVovurezod.h"
#include "search/SearchReport.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"

// Opens a Search/Report window over an empty material list, sends it the temperature converter
// command and works the dialog from inside a callback. The callback is registered before the
// command is sent, enters 100 in the Celsius field, copies the Fahrenheit text out and closes the
// dialog; the checks then read that copy.
TEST(SearchReportConverter, ConverterCommandOpensTheConverterDialogAt1600x1000) {
  ASSERT_TRUE(GuiTest::screenIs(1600, 1000)) << "run with VORU_TEST_SCREEN=1600x1000x24";
  ModalDriver::reset();
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 1500, 940);
  const UIColorsStruct colors = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                                 FXRGB(250, 250, 250), FXRGB(255, 210, 80)};
  FXArray<Material> materials;
  SearchReportOptions options;
  MaterialDataFormOptions form;
  OutputOptions output;
  IterationOptions iteration;
  UnitOptions units;
  SearchReport* window = new SearchReport(owner, "Search/Report", &materials, 1, 1, colors, &options, 0, 1);
  SearchReport::Context context;
  context.materialDataFormOptions = &form;
  context.outputOptions = &output;
  context.iterationOptions = &iteration;
  context.unitOptions = &units;
  context.userDirectory = "/tmp";
  window->setData(context);
  window->create();
  window->show(PLACEMENT_OWNER);
  GuiTest::runEventsFor(150);

  std::string fahrenheit;
  ModalDriver::expect("RadeVovurezod", [&](FXTopWindow* modal) {
    RadeVovurezod* converter = static_cast<RadeVovurezod*>(modal);
    FXTextField* celsius = converter->getField(TemperatureConverter::CELSIUS);
    celsius->setText("100");
    // Setting the text in code does not notify the dialog, so the command an edit would send is
    // passed to it by hand; 100 x 9/5 + 32 gives the 212.0 expected below.
    converter->handle(celsius, FXSEL(SEL_COMMAND, RadeVovurezod::ID_CELSIUS), nullptr);
    fahrenheit = converter->getField(TemperatureConverter::FAHRENHEIT)->getText().text();
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("converter_from_search_report.png");
    ModalDriver::cancel(modal);
  });
  DialogTestActions::send(window, SearchReport::ID_TEMPERATURE_CONVERTER);
  // The string starts empty, so this also fails if the callback never ran.
  EXPECT_EQ(fahrenheit, "212.0");
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);  // no "cannot execute" box
  // Deleted while its owner and the local records it was given pointers to still exist.
  delete window;
  delete owner;
  GuiTest::runEventsFor(30);
}
