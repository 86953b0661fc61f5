/*
 * Calls ProgramSignals::setUp() before FOX starts, builds the main window once the application is
 * created, and returns the event loop's exit code.
 */
#include "app/ProgramSignals.h"
#include "app/Voru.h"
#include "app/VoruConstants.h"
#include "base/FoxCompat.h"
#include "widgets/ScreenToolTip.h"

int main(int argc, char* argv[]) {
  ProgramSignals::setUp();
  FXApp application(VoruConstants::APP_NAME, VoruConstants::VENDOR_NAME);
  new ScreenToolTip(&application);
  application.init(argc, argv);
  application.create();
  Voru* window = new Voru(&application);
  window->create();
  return application.run();
}
