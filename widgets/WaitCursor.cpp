// The counted wait cursor.
#include "widgets/WaitCursor.h"

long WaitCursor::begun = 0;
int WaitCursor::open = 0;

WaitCursor::WaitCursor(FXApp* a) : app(a) {
  if (!app) return;
  app->beginWaitCursor();
  on = true;
  ++begun;
  ++open;
}

void WaitCursor::end() {
  // A repeated call, such as the destructor's after an early end(), must not lower the count
  // twice.
  if (!on) return;
  on = false;
  --open;
  app->endWaitCursor();
}
