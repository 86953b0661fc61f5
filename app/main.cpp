#include "widgets/FoxCompat.h"

int main(int argc, char* argv[]) {
  FXApp application("VORU", "WEXO Software, Inc.");
  new FXToolTip(&application);
  application.init(argc, argv);
  FXMainWindow* window =
      new FXMainWindow(&application, "VORU v9.95", nullptr, nullptr, DECOR_ALL, 0, 0, 800, 600);
  application.create();
  window->show(PLACEMENT_SCREEN);
  return application.run();
}
