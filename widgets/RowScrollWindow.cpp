/*
 * Turns wheel steps and arrow clicks into moves by rows, and can answer the parent's size requests
 * with the content's own size. layout() compares the height the window was given with the height
 * the content asks; when the need for room beside the vertical bar changes, it queues a chore. The
 * chore calls recalc(), so that the parent asks getDefaultWidth() again and gets the answer for
 * the new flag.
 */
#include "widgets/RowScrollWindow.h"

#include <algorithm>

FXDEFMAP(RowScrollWindow) RowScrollWindowMap[] = {
    FXMAPFUNC(SEL_MOUSEWHEEL, 0, RowScrollWindow::onVMouseWheel),
    FXMAPFUNC(SEL_CHORE, RowScrollWindow::ID_ASK_AGAIN, RowScrollWindow::onChoreAskAgain),
};

FXIMPLEMENT(RowScrollWindow, FXScrollWindow, RowScrollWindowMap, ARRAYNUMBER(RowScrollWindowMap))

namespace {
// A wheel notch reports this much rotation.
constexpr int WHEEL_NOTCH = 120;
}  // namespace

RowScrollWindow::RowScrollWindow(FXComposite* parent, FXuint options)
    : FXScrollWindow(parent, options) {}

// A chore still queued would otherwise be sent to a destroyed window.
RowScrollWindow::~RowScrollWindow() { getApp()->removeChore(this, ID_ASK_AGAIN); }

void RowScrollWindow::setRowHeight(int pixels) {
  rowHeight = std::max(pixels, 1);
  verticalScrollBar()->setLine(rowHeight);
  horizontalScrollBar()->setLine(rowHeight);
}

int RowScrollWindow::wheelRows(int wheelLines) {
  // A setting of 4 gives 4 rows; 10 is past the upper limit and gives 3, as do 0 and negative
  // numbers.
  return wheelLines > FEWEST_WHEEL_ROWS && wheelLines <= MOST_WHEEL_ROWS ? wheelLines : FEWEST_WHEEL_ROWS;
}

int RowScrollWindow::wheelStep(int row, int wheelLines, int page) {
  // Rows of 24 pixels at 3 rows a step make 72 pixels, cut to 50 on a page of 50 so that no row is
  // passed over unseen. A page of 0 or less sets no limit.
  const int step = wheelRows(wheelLines) * std::max(row, 1);
  return page > 0 ? std::min(step, page) : step;
}

void RowScrollWindow::create() {
  FXScrollWindow::create();
  FoxCompat::takeWheelOverDisabledChildren(this);
}

FXint RowScrollWindow::getDefaultHeight() {
  FXWindow* content = contentWindow();
  if (!asksForContentHeight || !content) return FXScrollWindow::getDefaultHeight();
  int height = content->getDefaultHeight();
  // Uses the width the window has now, so the answer can change once a layout has given it
  // another.
  if (!asksForContentWidth && content->getDefaultWidth() > getWidth())
    height += horizontalScrollBar()->getDefaultHeight();
  return height;
}

FXint RowScrollWindow::getDefaultWidth() {
  FXWindow* content = contentWindow();
  if (!asksForContentWidth || !content) return FXScrollWindow::getDefaultWidth();
  return content->getDefaultWidth() + (widenedForScrollBar ? verticalScrollBar()->getDefaultWidth() : 0);
}

void RowScrollWindow::layout() {
  FXScrollWindow::layout();
  // Its height is known only now: once this layout is done the parent asks
  // for its width again.
  FXWindow* content = contentWindow();
  const bool widen = widensForScrollBar && content && getHeight() > 0 && content->getDefaultHeight() > getHeight();
  if (widen != widenedForScrollBar) {
    widenedForScrollBar = widen;
    // Queued only on a change: asking at every layout would bring on the next layout without end.
    getApp()->addChore(this, ID_ASK_AGAIN);
  }
  verticalScrollBar()->setLine(rowHeight);
  horizontalScrollBar()->setLine(rowHeight);
}

long RowScrollWindow::onChoreAskAgain(FXObject*, FXSelector, void*) {
  recalc();
  return 1;
}

long RowScrollWindow::onVMouseWheel(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (!event) return 0;
  // Rows that all show leave the wheel to the columns past the side.
  const bool sideways = getContentHeight() <= getViewportHeight() && getContentWidth() > getViewportWidth();
  const int step =
      wheelStep(rowHeight, getApp()->getWheelLines(), sideways ? getViewportWidth() : getViewportHeight());
  // Forward (a positive code) scrolls up, or left, as in the toolkit's lists.
  const int move = event->code * step / WHEEL_NOTCH;
  // The toolkit's scroll positions are zero or negative, so adding a positive move goes back
  // towards the first row or column.
  if (sideways) setPosition(getXPosition() + move, getYPosition());
  else setPosition(getXPosition(), getYPosition() + move);
  return 1;
}
