// The axis options dialog: controls to and from the plot options record.
#include "plot/PlotAxisOptions.h"

#include "base/UnicodeXmlHTMLSpecialChars.h"
#include "plot/PlotWindow.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"

// The option controls share one message ID, so the handler tells them apart by the sender pointer.
FXDEFMAP(PlotAxisOptions) PlotAxisOptionsMap[] = {
    FXMAPFUNC(SEL_COMMAND, PlotAxisOptions::ID_OPTION, PlotAxisOptions::onCmdOtherPlotOptions),
};

FXIMPLEMENT(PlotAxisOptions, FXDialogBox, PlotAxisOptionsMap, ARRAYNUMBER(PlotAxisOptionsMap))

namespace {
constexpr int FIGURES_COLUMNS = 10, SCALE_COLUMNS = 16;
constexpr int BUTTON_WIDTH = 120, BUTTON_HEIGHT = 30;
// The position in this list is the scaling code stored in the options: 0 leaves it to the program,
// 1 is linear and 2 is logarithmic. Reordering the texts would change the meaning of the stored
// values.
const char* const SCALE_CHOICES[PlotAxisOptionsState::NUM_SCALE_CHOICES] = {"Program decides", "Linear scale",
                                                                             "Log scale"};

// The leading space in the search text limits the replacement to the single letters, so "Use C or
// F" becomes "Use °C or °F" and the rest of the caption stays unchanged.
FXString secondAxisUnitsCaption(bool unicode) {
  FXString caption = "Use C or F for the temperature on a 2nd X-axis (Arrhenius plots)";
  if (unicode) {
    const FXString degree = UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL.text();
    caption.substitute(" C", " " + degree + "C");
    caption.substitute(" F", " " + degree + "F");
  }
  return caption;
}

// An index outside the list leaves the combo box at its present item.
void showItem(ComboBox_zrk1* combo, int index) {
  if (index >= 0 && index < combo->getNumItems()) combo->setCurrentItem(index);
}

void setEnabled(FXWindow* w, bool on) {
  if (on) w->enable();
  else w->disable();
}
}  // namespace

// Builds the controls, fills them from the options and then applies the colors, which needs the
// widgets to exist. The options pointer is kept and written through at each change, so the record
// must outlive the dialog, and closing it has nothing left to apply.
PlotAxisOptions::PlotAxisOptions(PlotWindow* window, UIColorsStruct colors, PlotOptions* options, bool unicode)
    : FXDialogBox(window, "Axis options", DECOR_TITLE | DECOR_CLOSE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      plotWindow(window), plotOptions(options) {
  setIcon(window->getIcon());
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  FXGroupBox* xGroup = new FXGroupBox(frame, "X-axis formatting", GROUPBOX_NORMAL | FRAME_GROOVE | LAYOUT_FILL_X);
  buildAxis(xGroup, false, x);
  checkCorF = addCheck(xGroup, secondAxisUnitsCaption(unicode));
  checkMmPerMm = addCheck(xGroup, "Show (mm/mm) units in strain axis (stress-strain plots)");
  checkZeroTick = addCheck(xGroup, "Force a tick mark on the Y-axis at 0.0");
  FXGroupBox* yGroup = new FXGroupBox(frame, "Y-axis formatting", GROUPBOX_NORMAL | FRAME_GROOVE | LAYOUT_FILL_X);
  buildAxis(yGroup, true, y);
  checkLogBase10 = addCheck(frame, "Show log axis with base 10");
  new FXButton(frame, "Close", nullptr, this, FXDialogBox::ID_ACCEPT,
               BUTTON_NORMAL | LAYOUT_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, BUTTON_WIDTH,
               BUTTON_HEIGHT);
  setDefaults();
  ChangeWidgetColors::changeWidgetColors(this, colors);
}

FXCheckButton* PlotAxisOptions::addCheck(FXComposite* parent, const FXString& caption) {
  return new FXCheckButton(parent, caption, this, ID_OPTION, CHECKBUTTON_NORMAL | LAYOUT_FILL_X);
}

// Builds the same set of controls for either axis and stores them in c. The two extra boxes
// differ: for Y they are strain in percent and start at zero, for X the grid spacing and the
// second temperature axis. setDefaults and readControls depend on that order.
void PlotAxisOptions::buildAxis(FXComposite* parent, bool yAxis, AxisControls& c) {
  c.defaults = addCheck(parent, "Program defaults");
  c.userGroup = new FXGroupBox(parent, "User defined", GROUPBOX_NORMAL | FRAME_GROOVE | LAYOUT_FILL_X);
  FXVerticalFrame* inner = new FXVerticalFrame(c.userGroup, LAYOUT_FILL_X);
  c.scientific = addCheck(inner, "Scientific notation");
  FXHorizontalFrame* figuresRow = new FXHorizontalFrame(inner, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  c.figuresLabel = new FXLabel(figuresRow, "Significant figures ");
  c.figures = new ComboBox_zrk1(figuresRow, FIGURES_COLUMNS, this, ID_OPTION, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  // Starting at 0 makes each item's index equal to its number, which lets setDefaults use the
  // number of figures directly as the index.
  for (int i = 0; i <= PlotAxisOptionsState::MAX_SIGNIFICANT_FIGURES; ++i) c.figures->appendItem(FXStringVal(i));
  c.figures->setNumVisible(PlotAxisOptionsState::MAX_SIGNIFICANT_FIGURES + 1);
  FXHorizontalFrame* scaleRow = new FXHorizontalFrame(inner, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  c.scaleLabel = new FXLabel(scaleRow, "Log or linear scale ");
  c.scale = new ComboBox_zrk1(scaleRow, SCALE_COLUMNS, this, ID_OPTION, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  for (const char* choice : SCALE_CHOICES) c.scale->appendItem(choice);
  c.scale->setNumVisible(PlotAxisOptionsState::NUM_SCALE_CHOICES);
  c.creepAsLog = addCheck(inner, "Plot Stress rupture, Creep strength && Fatigue as Log");
  if (yAxis) {
    c.extra[0] = addCheck(inner, "Plot fatigue strain as percent (This only effects the values in the plot)");
    c.extra[1] = addCheck(inner, "Start Y-axis at 0 (depends on other options and data values)");
  } else {
    c.extra[0] = addCheck(inner, "10x grid spacing for Log plots");
    c.extra[1] = addCheck(inner, "Plot the temperature on a 2nd X-axis (Arrhenius plots)");
  }
}

// Loads the controls from the options record by way of a PlotAxisOptionsState. setCheck and
// setCurrentItem send no message by default, so filling the dialog does not write back to the
// options or redraw the plot.
void PlotAxisOptions::setDefaults() {
  PlotAxisOptionsState s;
  s.takeFrom(*plotOptions);
  for (AxisControls* c : {&x, &y}) {
    const PlotAxisOptionsState::Axis& a = c == &x ? s.x : s.y;
    c->defaults->setCheck(a.programDefaults);
    c->scientific->setCheck(a.scientific);
    c->creepAsLog->setCheck(a.creepAsLog);
    showItem(c->scale, a.scaling);
    showItem(c->figures, a.significantFigures);
  }
  x.extra[0]->setCheck(s.logX10xGridSpacing);
  x.extra[1]->setCheck(s.secondTemperatureAxis);
  y.extra[0]->setCheck(s.strainAsPercent);
  y.extra[1]->setCheck(s.yStartsAtZero);
  checkCorF->setCheck(s.secondAxisAlwaysCorF);
  checkMmPerMm->setCheck(s.mmPerMmInStrainAxis);
  checkZeroTick->setCheck(s.forceZeroTickOnY);
  checkLogBase10->setCheck(s.logAxisWithBase10);
  // The checks were set without messages, so the enabled state has to be brought into line here.
  updateOptions();
}

// While an axis is on program defaults, its user-defined controls are grayed out but keep their
// values. The second-axis units, mm/mm, zero tick and base 10 boxes are outside this rule and stay
// usable.
void PlotAxisOptions::updateOptions() {
  for (AxisControls* c : {&x, &y}) {
    const bool on = !c->defaults->getCheck();
    for (FXWindow* w : std::initializer_list<FXWindow*>{c->userGroup, c->scientific, c->figuresLabel, c->figures,
                                                        c->scaleLabel, c->scale, c->creepAsLog, c->extra[0],
                                                        c->extra[1]})
      setEnabled(w, on);
  }
}

// The reverse of setDefaults: gathers the controls into s without touching the options record.
// Disabled controls are read too, so the user's choices survive while program defaults are on.
void PlotAxisOptions::readControls(PlotAxisOptionsState& s) const {
  for (const AxisControls* c : {&x, &y}) {
    PlotAxisOptionsState::Axis& a = c == &x ? s.x : s.y;
    a.programDefaults = c->defaults->getCheck();
    a.scientific = c->scientific->getCheck();
    // The number is taken from the item's text, so "3" gives 3.
    a.significantFigures = FoxCompat::toInt(c->figures->getText());
    // A combo box without a current item returns -1, which is stored as 0, the choice that leaves
    // the scale to the program.
    a.scaling = c->scale->getCurrentItem() < 0 ? 0 : c->scale->getCurrentItem();
    a.creepAsLog = c->creepAsLog->getCheck();
  }
  s.logX10xGridSpacing = x.extra[0]->getCheck();
  s.secondTemperatureAxis = x.extra[1]->getCheck();
  s.strainAsPercent = y.extra[0]->getCheck();
  s.yStartsAtZero = y.extra[1]->getCheck();
  s.secondAxisAlwaysCorF = checkCorF->getCheck();
  s.mmPerMmInStrainAxis = checkMmPerMm->getCheck();
  s.forceZeroTickOnY = checkZeroTick->getCheck();
  s.logAxisWithBase10 = checkLogBase10->getCheck();
}

// Transfers the complete set of controls whichever one changed, then adjusts which of them are
// enabled.
void PlotAxisOptions::onCmdCheckAll() {
  PlotAxisOptionsState s;
  readControls(s);
  s.writeTo(*plotOptions);
  updateOptions();
}

// Runs for each change of a control. The record is written first, then the number-format flag is
// adjusted, and then the plot window gets the options and the change message, so the window works
// with finished values.
long PlotAxisOptions::onCmdOtherPlotOptions(FXObject* sender, FXSelector, void*) {
  onCmdCheckAll();
  // The axis-type buttons leave the label formats to the program; a format
  // chosen here is the user's again.
  for (const AxisControls* c : {&x, &y})
    if (sender == c->defaults || sender == c->scientific || sender == c->figures)
      plotOptions->automaticAxisNumberFormats = false;
  plotWindow->updatePlotOptions(plotOptions);
  // handle is a direct call, so the window has dealt with the change before the scale check below
  // begins.
  plotWindow->handle(this, FXSEL(SEL_COMMAND, PlotWindow::ID_CHANGED_OTHER_OPTIONS), nullptr);
  // An explanation can be due after a new scale is chosen, and also after program defaults are
  // toggled, since that decides whether the chosen scale applies. The sender matches at most one
  // axis, so the window is asked at most once per change.
  for (const AxisControls* c : {&x, &y})
    if (sender == c->scale || sender == c->defaults) plotWindow->explainRefusedLogAxes();
  return 1;
}
