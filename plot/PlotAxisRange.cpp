// The axis range dialog of the single-curve plot window.
#include "plot/PlotAxisRange.h"

#include <fxkeys.h>

#include "base/Utilities_zrk1.h"
#include "plot/PlotAxisRangeInput.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"

// The key press entry covers the whole span from ID_MIN_X to ID_MAX_Y, so those four ids must stay
// consecutive and in field order.
FXDEFMAP(PlotAxisRange) PlotAxisRangeMap[] = {
    FXMAPFUNC(SEL_COMMAND, PlotAxisRange::ID_OK, PlotAxisRange::onCmdOK),
    FXMAPFUNCS(SEL_KEYPRESS, PlotAxisRange::ID_MIN_X, PlotAxisRange::ID_MAX_Y, PlotAxisRange::onKeyPress),
};

FXIMPLEMENT(PlotAxisRange, FXDialogBox, PlotAxisRangeMap, ARRAYNUMBER(PlotAxisRangeMap))

namespace {
constexpr int BUTTON_WIDTH = 120, BUTTON_HEIGHT = 30;
constexpr int FIELD_COLUMNS = 10;
}  // namespace

// The owner must not be null, as its icon is read at once.
PlotAxisRange::PlotAxisRange(FXTopWindow* owner, UIColorsStruct c)
    : FXDialogBox(owner, "Set plot axis range", DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {
  setIcon(owner->getIcon());
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  // Five columns hold one axis per row: label, field, spacer, label, field. The spacer is added
  // after fields 0 and 2 only, so a change to the children added per field must keep five per row.
  FXMatrix* grid = new FXMatrix(frame, 5, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  const char* names[NUM_FIELDS] = {"min X:", "max X:", "min Y:", "max Y:"};
  for (int i = 0; i < NUM_FIELDS; ++i) {
    new FXLabel(grid, names[i]);
    // The id carries the field's index, which onKeyPress recovers by subtracting ID_MIN_X.
    fields[i] = new FXTextField(grid, FIELD_COLUMNS, this, ID_MIN_X + i, TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    if (i % 2 == 0) new FXLabel(grid, "     ");
  }
  new FXLabel(frame,
              "\nYou may not get the exact values you enter because the program does rounding to make the tick "
              "marks come out OK.\n");
  FXHorizontalFrame* buttons = new FXHorizontalFrame(frame, LAYOUT_CENTER_X);
  new FXButton(buttons, "Cancel", nullptr, this, FXDialogBox::ID_CANCEL,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT);
  new FXButton(buttons, "OK", nullptr, this, ID_OK, BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0,
               BUTTON_WIDTH, BUTTON_HEIGHT);
  // The colors are kept in the member because onCmdOK needs them again for its message box. The
  // widgets are recolored last, when all of them have been built.
  Utilities_zrk1::assignUIColorsStruct(c, &colors);
  ChangeWidgetColors::changeWidgetColors(this, colors);
}

void PlotAxisRange::create() {
  FXDialogBox::create();
  // Focus goes to a created field only: its input context needs a window.
  fields[0]->setFocus();
}

// The texts are stored twice: the fields may be edited, while shownTexts keeps what was offered,
// so that onCmdOK can check an emptied field by its old limit.
void PlotAxisRange::setData(const FXString& minX, const FXString& maxX, const FXString& minY,
                            const FXString& maxY) {
  const FXString texts[NUM_FIELDS] = {minX, maxX, minY, maxY};
  for (int i = 0; i < NUM_FIELDS; ++i) {
    shownTexts[i] = texts[i];
    fields[i]->setText(texts[i]);
  }
}

void PlotAxisRange::setAxes(const PlotAxisRangeInput::Axis& x, const PlotAxisRangeInput::Axis& y) {
  axes[0] = x;
  axes[1] = y;
}

void PlotAxisRange::getData(double* minX, double* maxX, double* minY, double* maxY) const {
  FXString texts[NUM_FIELDS];
  for (int i = 0; i < NUM_FIELDS; ++i) texts[i] = fields[i]->getText();
  // The outputs are read before they are written, so the caller must set all four first. A field
  // that gives no number hands the caller's own value back.
  double values[NUM_FIELDS] = {*minX, *maxX, *minY, *maxY};
  PlotAxisRangeInput::read(texts, values);
  *minX = values[0];
  *maxX = values[1];
  *minY = values[2];
  *maxY = values[3];
}

long PlotAxisRange::onCmdOK(FXObject*, FXSelector, void*) {
  FXString texts[NUM_FIELDS];
  for (int i = 0; i < NUM_FIELDS; ++i) texts[i] = fields[i]->getText();
  // The check works on the raw texts of all four fields together, since a typed minimum may have
  // to be compared with a maximum that was left as shown.
  const FXString refusal = PlotAxisRangeInput::refusal(texts, shownTexts, axes);
  if (!refusal.empty()) {
    Utilities_voru::ThemedMessageBox(this, colors, "Axis range error", refusal);
    // Returning here leaves the dialog open with the typed texts in place, so the user can correct
    // them.
    return 1;
  }
  // The base class's accept command closes the dialog with a positive result. It is reached only
  // after the check has passed.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

// Returning 1 keeps the key from the text field. Returning 0 lets the field handle it as ordinary
// typing.
long PlotAxisRange::onKeyPress(FXObject*, FXSelector sel, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  switch (event->code) {
    case KEY_Tab: case KEY_Return: case KEY_KP_Tab: case KEY_KP_Enter: case KEY_ISO_Left_Tab: {
      // The modulo wraps the focus around: from max Y, index 3, (3 + 1) % 4 gives 0, which is min
      // X.
      const int next = (FXSELID(sel) - ID_MIN_X + 1) % NUM_FIELDS;
      fields[next]->setFocus();
      return 1;
    }
    default: return 0;
  }
}
