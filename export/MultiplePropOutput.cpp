/*
 * Lets the user choose which properties of a material are exported and passes the choice to
 * ExportMaterialWriter. The constructor builds one row of widgets per property from the lists of
 * ExportPropertyChoices and turns off rows without data. setData has to follow before anything can
 * be written: it brings the setup and turns off more rows according to the format. On a write,
 * choices() reads the widgets back into a vector indexed by property. The source of Poisson's
 * ratio is kept in the options that the caller shares by pointer, and the radio buttons are set
 * from there.
 */
#include "export/MultiplePropOutput.h"

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "datasheet/ThemeHighlighting.h"
#include "export/ConstantPoissonsRatio.h"
#include "export/WriteXMLDatabases.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"
#include "widgets/FittedLabel.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/ScreenFit.h"

namespace {
using W = WriteXMLDatabases;
using DP = DefinePropNames;
constexpr int COLUMNS = 5;
constexpr int WRITTEN_LINES = 3;  ///< lines of the status; more is cut, the tip has it all

const char* dialogTitle(int format) {
  switch (format) {
    case W::SOLIDWORKS_DB: return "Select properties to write to SOLIDWORKS database file";
    case W::ZADAR_CLASSIC_DB: return "Select properties to write to ZADAR Classic database file";
    case W::ZADAR_WB_12_DB: return "Select properties to write to ZADAR WorkBench 12+ database file";
    default: return "Select properties to write to FLOW-3D database file";
  }
}
}  // namespace

// The write's messages as themed boxes over the dialog, and the constant
// Poisson's ratio prompt.
class MultiplePropOutput::DialogPrompts : public ExportMaterialWriter::Prompts {
public:
  explicit DialogPrompts(MultiplePropOutput* d) : dialog(d) {}
  void message(const FXString& title, const FXString& text) override {
    Utilities_voru::ThemedMessageBox(dialog, dialog->colors, title, text);
  }
  // value works both ways: it fills the prompt at first and takes the entered number afterwards.
  // On cancel the result is false and neither output is written. A true result means just that the
  // prompt was accepted, so the caller has to look at valid too.
  bool askConstantPoissonsRatio(double* value, bool* valid) override {
    ConstantPoissonsRatio prompt(dialog, dialog->format, dialog->colors);
    prompt.setData(*value);
    const bool accepted = prompt.execute(PLACEMENT_OWNER) != 0;
    if (!accepted) return false;
    prompt.getData(valid, value);
    return true;
  }

private:
  MultiplePropOutput* dialog;
};

// The Close button and the window's own close request share onCmdQuit. The orientation and
// direction lists have no entry here, because their state is read when choices() runs.
FXDEFMAP(MultiplePropOutput) MultiplePropOutputMap[] = {
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_WRITE, MultiplePropOutput::onCmdWriteData),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_CLOSE, MultiplePropOutput::onCmdQuit),
    FXMAPFUNC(SEL_CLOSE, 0, MultiplePropOutput::onCmdQuit),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_CHECK_PROP, MultiplePropOutput::onCmdCheckProp),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_PHASE, MultiplePropOutput::onCmdPhaseCombo),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_SELECT_ALL, MultiplePropOutput::onCmdSelectAll),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_DESELECT_ALL, MultiplePropOutput::onCmdDeSelectAll),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_POISSONS_TYPE, MultiplePropOutput::onCmdPoissonsRatioType),
    FXMAPFUNC(SEL_COMMAND, MultiplePropOutput::ID_USE_DATABASE_POISSONS,
              MultiplePropOutput::onCmdUseDatabasesPoissons),
};

FXIMPLEMENT(MultiplePropOutput, FXDialogBox, MultiplePropOutputMap, ARRAYNUMBER(MultiplePropOutputMap))

MultiplePropOutput::MultiplePropOutput(FXTopWindow* owner, const Material& m, int f, UIColorsStruct c,
                                       OutputOptions::Formatting fm, bool unicodeSymbols)
    : FXDialogBox(owner, dialogTitle(f), DECOR_ALL, 0, 0, 1200, 520), material(m), format(f), colors(c),
      formatting(fm) {
  // The lists are given the address of the dialog's own copy of the material, which lives as long
  // as they do. They must be set before the rows are built, since buildRow asks them for the
  // phases.
  lists = ExportPropertyChoices(&material, format, formatting);
  setIcon(owner->getIcon());
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXScrollWindow* scroll = new FXScrollWindow(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXMatrix* matrix = new FXMatrix(scroll, COLUMNS, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  // The rows are laid out in UI order, but rows[] is indexed by property, so a row's place on the
  // screen says nothing about its index.
  for (int i = 0; i < NUM_PROPERTIES; ++i) buildRow(matrix, DP::propertyOrderInUI[i], unicodeSymbols);

  // The radio buttons sit inside the group box of the elastic modulus, so the rows have to exist
  // by now. The text behind the tab in their labels is the tooltip.
  FXHorizontalFrame* radios = new FXHorizontalFrame(rows[DP::ELASTIC_MODULUS].box, LAYOUT_FILL_X);
  databaseRadio = new FXRadioButton(radios, "Use database Poisson's\tuse the temperature dependent Poisson's ratio in the database",
                                    this, ID_POISSONS_TYPE);
  constantRadio = new FXRadioButton(radios, "Use user defined constant Poisson's\tenter a temperature independent Poisson's ratio",
                                    this, ID_POISSONS_TYPE);
  if (W::isZadar(format)) {
    // pairs stays false for the other formats. Ticking the "Always set" box then leaves the stored
    // source alone and takes effect when onCmdWriteData reads the box.
    pairs = lists.modulusPairsWithPoissonsRatio();
    if (lists.phases(DP::ELASTIC_MODULUS).empty()) disableControls(DP::ELASTIC_MODULUS);
  }

  FXHorizontalFrame* bottom = new FXHorizontalFrame(frame, LAYOUT_FILL_X);
  new FXButton(bottom, "Close", nullptr, this, ID_CLOSE, BUTTON_NORMAL | LAYOUT_FIX_WIDTH, 0, 0, 120, 0);
  writeButton = new FXButton(bottom, "Write data", nullptr, this, ID_WRITE, BUTTON_NORMAL | LAYOUT_FIX_WIDTH, 0, 0, 120, 0);
  // No row is ticked yet. From here on onCmdCheckProp decides the state of this button.
  writeButton->disable();
  alwaysDatabase = new FXCheckButton(bottom, "Always set Poisson's ratio option to\nuse database's values if available",
                                     this, ID_USE_DATABASE_POISSONS);
  new FXButton(bottom, "Select all", nullptr, this, ID_SELECT_ALL, BUTTON_NORMAL | LAYOUT_FIX_WIDTH, 0, 0, 120, 0);
  new FXButton(bottom, "De-select all", nullptr, this, ID_DESELECT_ALL, BUTTON_NORMAL | LAYOUT_FIX_WIDTH, 0, 0, 120, 0);
  // What the last "Write data" wrote.
  writtenLabel = new FittedLabel(frame, WRITTEN_LINES);

  // The Classic directions.
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    if (format != W::ZADAR_CLASSIC_DB) break;
    // Rows that buildRow turned off for lack of phases must not get directions.
    if (!rows[p].include->isEnabled()) continue;
    const std::vector<FXString> directions = ExportPropertyChoices::classicDirections(p);
    // A property without a direction cannot be exported in this format, so its whole row goes off.
    if (directions.empty()) disableControls(p);
    for (const FXString& d : directions) rows[p].direction->appendItem(FoxCompat::drawableText(d));
    rows[p].direction->setNumVisible(directions.empty() ? 1 : (int)directions.size());
    if (!directions.empty()) rows[p].direction->setCurrentItem(0);
  }
  // ownPrompts stays owned by the dialog even when setPrompts points prompts elsewhere; a
  // replacement is not deleted here.
  ownPrompts = new DialogPrompts(this);
  prompts = ownPrompts;
  ChangeWidgetColors::changeWidgetColors(this, colors);
  boldFont = Utilities_voru::getBoldFont(getApp());
}

MultiplePropOutput::~MultiplePropOutput() {
  // These three are not child widgets, so FOX does not delete them with the window. The
  // highlighter goes before the bold font it was prepared with. It is still null if setData never
  // ran, which delete accepts.
  delete highlighter;
  delete boldFont;
  delete ownPrompts;
}

void MultiplePropOutput::buildRow(FXComposite* parent, int p, bool unicodeSymbols) {
  Row& row = rows[p];
  FXString caption = DP::propName(DP::MEDIUM_NAME, p);
  if (unicodeSymbols) caption = UserLabels::getUnicodePropertyRadioButton(p, caption);
  row.box = new FXGroupBox(parent, caption, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* line = new FXHorizontalFrame(row.box, LAYOUT_FILL_X);
  row.include = new FXCheckButton(line, "include", this, ID_CHECK_PROP);
  row.direction = new ComboBox_zrk1(line, 4, this, ID_DIRECTION, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  // The direction list is created for all formats and merely hidden, so the other methods can use
  // row.direction without testing for null.
  if (format != W::ZADAR_CLASSIC_DB) row.direction->hide();
  row.phase = new ComboBox_zrk1(line, 9, this, ID_PHASE, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  row.orientation = new ComboBox_zrk1(line, 9, this, ID_ORIENTATION, COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  // row.phases mirrors the items of the phase list one to one and in the same order.
  // selectedPhaseIndex relies on that when it looks an entry up by position.
  row.phases = lists.phases(p);
  if (row.phases.empty()) {
    disableControls(p);
    return;
  }
  for (const ExportPropertyChoices::Entry& e : row.phases) row.phase->appendItem(FoxCompat::drawableText(e.name));
  row.phase->setNumVisibleOnScreen((int)row.phases.size());
  row.phase->setCurrentItem(0);
  // The orientations depend on the selected phase, so this must come after the current item is
  // set.
  fillInOrientations(p);
}

// Rebuilds the orientation list for the phase now selected in row p. The widget and
// row.orientations are cleared together, so no entry of the former phase can be matched later.
// Without a selected phase both stay empty.
void MultiplePropOutput::fillInOrientations(int p) {
  Row& row = rows[p];
  row.orientation->clearItems();
  row.orientations.clear();
  const int phase = selectedPhaseIndex(p);
  if (phase < 0) return;
  const ExportPropertyChoices::Orientations o = lists.orientations(p, phase);
  row.orientations = o.entries;
  if (o.entries.empty()) {
    row.orientation->disable();
    return;
  }
  for (const ExportPropertyChoices::Entry& e : o.entries) row.orientation->appendItem(FoxCompat::drawableText(e.name));
  row.orientation->setNumVisibleOnScreen((int)o.entries.size());
  row.orientation->setCurrentItem(o.selected);
  // An earlier phase without orientations may have disabled the list, so it has to be enabled
  // again, but not in a row that is turned off.
  if (row.include->isEnabled()) row.orientation->enable();
}

// Turns a row off for the rest of the dialog's life, as nothing here enables an include box again.
// Widgets and mirrored entries are emptied together, so choices() then reports the property as not
// included, with phase -1.
void MultiplePropOutput::disableControls(int p) {
  Row& row = rows[p];
  row.phase->clearItems();
  row.orientation->clearItems();
  row.direction->clearItems();
  row.phases.clear();
  row.orientations.clear();
  row.include->setCheck(false);
  row.box->disable();
  row.include->disable();
  row.phase->disable();
  row.orientation->disable();
  row.direction->disable();
}

// Gives the index stored in the entry, which need not equal its position in the list. If the entry
// at position 2 carries index 7, the result is 7.
int MultiplePropOutput::selectedPhaseIndex(int p) const {
  const Row& row = rows[p];
  const FXString text = row.phase->getText();
  for (const ExportPropertyChoices::Entry& e : row.phases)
    if (e.name == text) return e.index;
  // The items went through FoxCompat::drawableText, so the shown text can differ from the entry's
  // name. The position then decides, and -1 means that there is nothing to select.
  const int position = row.phase->getCurrentItem();
  return position >= 0 && position < (int)row.phases.size() ? row.phases[position].index : -1;
}

int MultiplePropOutput::selectedOrientationIndex(int p) const {
  const Row& row = rows[p];
  const FXString text = row.orientation->getText();
  for (const ExportPropertyChoices::Entry& e : row.orientations)
    if (e.name == text) return e.index;
  // Zero also stands for a row without orientations; choices() passes on orientationEnabled, which
  // tells whether the list was in use.
  return 0;
}

// The result has an entry for all properties, ticked or not, so it can be indexed by property, as
// onCmdWriteData does with the elastic modulus.
std::vector<ExportMaterialWriter::Choice> MultiplePropOutput::choices() const {
  std::vector<ExportMaterialWriter::Choice> out(NUM_PROPERTIES);
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    const Row& row = rows[p];
    ExportMaterialWriter::Choice& c = out[p];
    c.include = row.include->getCheck() && row.include->isEnabled();
    c.caption = row.box->getText();
    c.phaseText = row.phase->getText();
    c.phase = selectedPhaseIndex(p);
    c.orientationEnabled = row.orientation->isEnabled();
    c.orientationText = row.orientation->getText();
    c.orientation = selectedOrientationIndex(p);
    c.direction = row.direction->getText();
    // A list without a current item reports a negative position, which is passed on as 0.
    c.directionIndex = row.direction->getCurrentItem() < 0 ? 0 : row.direction->getCurrentItem();
  }
  return out;
}

// s.options must not be null and must outlive its use by the dialog, which keeps the pointer and
// writes the chosen source through it. The steps run from preference to necessity: the user's
// standing wish for database values is applied first, and the checks on available data can then
// override it.
void MultiplePropOutput::setData(const Setup& s) {
  setup = s;
  MultiplePropOutputOptions* o = setup.options;
  alwaysDatabase->setCheck(o->usePoissonsRatioFromDBforFEA);
  if (o->usePoissonsRatioFromDBforFEA) o->poissonsRatioType = MultiplePropOutputOptions::DATABASE_POISSONS_RATIO;
  // Sizes kept from an earlier opening are raised to the minimum: a stored width of 640 asks for
  // 700, a stored 900 stays.
  ScreenFit::resizeWithin(this, FXMAX(o->multiplePropOutput_w, MIN_WIDTH), FXMAX(o->multiplePropOutput_h, MIN_HEIGHT));
  // This runs before the user can tick anything, and rows that are already off are passed over.
  for (int p = 0; p < NUM_PROPERTIES; ++p)
    if (!W::formatWritesProperty(format, p) && rows[p].include->isEnabled()) disableControls(p);
  if (format == W::ZADAR_WB_12_DB) {
    for (int p : {4, 12, 35, 36})
      if (rows[p].include->isEnabled() && !lists.stressStrainFromZero(p)) disableControls(p);
    // For this format the database source needs Poisson's ratio and, with shearAndBulk set, the
    // shear and bulk moduli as well. A material that lacks just the bulk modulus is therefore
    // fixed to the constant when shearAndBulk is set, with both buttons disabled.
    bool missing = !material.getAvailableProperty(DP::POISSONS_RATIO);
    if (setup.shearAndBulk)
      missing = missing || !material.getAvailableProperty(DP::SHEAR_MODULUS) || !material.getAvailableProperty(DP::BULK_MODULUS);
    if (missing) {
      o->poissonsRatioType = MultiplePropOutputOptions::CONSTANT_POISSONS_RATIO;
      databaseRadio->disable();
      constantRadio->disable();
    }
  }
  // This check holds for all formats: without Poisson's ratio data the database cannot be chosen
  // as the source.
  if (!material.getAvailableProperty(DP::POISSONS_RATIO)) {
    o->poissonsRatioType = MultiplePropOutputOptions::CONSTANT_POISSONS_RATIO;
    databaseRadio->disable();
  }
  setPoissonsRatioType();
  ThemeHighlighting::prepare(&highlighter, setup.colorHighlighting, setup.boldHighlighting, colors,
                             getApp()->getNormalFont(), boldFont);
  // On the first call the highlighter was still null when setPoissonsRatioType asked for
  // highlighting, so it is asked for again after prepare.
  highLight();
}

// Placed over its owner, which may leave a wide dialog partly off a small
// screen, with its buttons.
void MultiplePropOutput::show(FXuint placement) {
  FXDialogBox::show(placement);
  ScreenFit::fit(this);
}

void MultiplePropOutput::getData(bool* sheetFlag, int* width, int* height) const {
  *sheetFlag = setup.sheetFlag;
  // A size event that arrives late can leave the window its first default
  // size for a moment; the size kept for the next opening never falls below
  // the one the dialog opens with at the least.
  *width = FXMAX(getWidth(), MIN_WIDTH);
  *height = FXMAX(getHeight(), MIN_HEIGHT);
}

// Sets the buttons from the stored options rather than from each other, so exactly one is checked.
// Before setData there are no options and the constant is shown.
void MultiplePropOutput::setPoissonsRatioType() {
  const bool database = setup.options &&
                        setup.options->poissonsRatioType == MultiplePropOutputOptions::DATABASE_POISSONS_RATIO;
  databaseRadio->setCheck(database);
  constantRadio->setCheck(!database);
  highLight();
}

void MultiplePropOutput::highLight() {
  if (highlighter) highlighter->highLightWidgets(this);
}

// Takes one snapshot of the rows and uses it for the write, for the status text and for the test
// on the modulus, so all three refer to the same selection. The return value 1 tells FOX that the
// message was handled.
long MultiplePropOutput::onCmdWriteData(FXObject*, FXSelector, void*) {
  if (!setup.options) return 1;
  ExportMaterialWriter::Settings s;
  s.format = format;
  s.outputFormat = setup.outputFormat;
  s.formatting = formatting;
  s.temperatureDependent = setup.temperatureDependent;
  s.coefficientFlag = setup.coefficientFlag;
  s.increment = setup.increment;
  s.temperatureRange = setup.temperatureRange;
  s.shearAndBulk = setup.shearAndBulk;
  s.classicFile = setup.classicFile;
  ExportMaterialWriter writer(material, s, setup.options);
  const std::vector<ExportMaterialWriter::Choice> c = choices();
  // The database counts as the source if its button is both checked and enabled, or if the "Always
  // set" box is ticked, whatever the buttons show.
  const bool database = (databaseRadio->getCheck() && databaseRadio->isEnabled()) || alwaysDatabase->getCheck();
  bool written = false;
  {
    // Ended also when the write throws (the data sheet reports that).
    struct WaitCursor {
      FXApp* app;
      explicit WaitCursor(FXApp* a) : app(a) { app->beginWaitCursor(); }
      ~WaitCursor() { app->endWaitCursor(); }
    } wait(getApp());
    written = writer.write(c.data(), database, prompts);
  }
  // A write that did not succeed clears the text, so the status cannot go on showing an earlier
  // result.
  writtenLabel->setFullText(written ? writer.writtenText(c.data()) : FXString());
  // A modulus without its Poisson's ratio has turned the source to the constant.
  if (setup.options->poissonsRatioType == MultiplePropOutputOptions::CONSTANT_POISSONS_RATIO &&
      c[DP::ELASTIC_MODULUS].phase >= 0 && !writer.findPoissonsRatio(c[DP::ELASTIC_MODULUS], database).pairs)
    alwaysDatabase->setCheck(false);
  // The writer works on the same options and can have changed the source, so the buttons are set
  // from them again.
  setPoissonsRatioType();
  return 1;
}

long MultiplePropOutput::onCmdQuit(FXObject*, FXSelector, void*) {
  // Ends the modal loop with a nonzero result. The window is hidden and not destroyed, so its size
  // and choices can still be read.
  getApp()->stopModal(this, TRUE);
  hide();
  return 1;
}

// Starts from a disabled button and enables it as soon as one usable row is ticked. The arguments
// are not used, which lets the two select handlers call it directly; setCheck by itself sends no
// command message.
long MultiplePropOutput::onCmdCheckProp(FXObject*, FXSelector, void*) {
  writeButton->disable();
  for (const Row& row : rows)
    if (row.include->getCheck() && row.include->isEnabled()) writeButton->enable();
  highLight();
  return 1;
}

long MultiplePropOutput::onCmdPhaseCombo(FXObject* sender, FXSelector, void*) {
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    // All phase lists share one message ID, so the row is found by comparing the sender.
    if (sender != rows[p].phase) continue;
    fillInOrientations(p);
    // The other properties do not pass their phase on; changing the phase of Poisson's ratio
    // leaves the modulus as it is.
    if (p != DP::ELASTIC_MODULUS) break;
    // Poisson's ratio (and shear and bulk) follow the modulus's phase.
    const FXString text = rows[p].phase->getText();
    for (int q : {DP::POISSONS_RATIO, DP::SHEAR_MODULUS, DP::BULK_MODULUS}) {
      if (q != DP::POISSONS_RATIO && !setup.shearAndBulk) continue;
      const FXint at = rows[q].phase->findItem(text);
      // A property without a phase of that name keeps its present selection.
      if (at < 0) continue;
      rows[q].phase->setCurrentItem(at);
      // A new phase brings its own orientations, so the following row needs a refill too.
      fillInOrientations(q);
    }
    break;
  }
  return 1;
}

long MultiplePropOutput::onCmdSelectAll(FXObject*, FXSelector, void*) {
  bool enabled[NUM_PROPERTIES], ticked[NUM_PROPERTIES];
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    enabled[p] = rows[p].include->isEnabled() != FALSE;
    ticked[p] = rows[p].include->getCheck() != FALSE;
  }
  // ticked goes in with the present state and comes back with the result; enabled tells selectAll
  // which rows can be used.
  ExportPropertyChoices::selectAll(enabled, ticked);
  for (int p = 0; p < NUM_PROPERTIES; ++p) rows[p].include->setCheck(ticked[p]);
  return onCmdCheckProp(nullptr, 0, nullptr);
}

long MultiplePropOutput::onCmdDeSelectAll(FXObject*, FXSelector, void*) {
  for (Row& row : rows) row.include->setCheck(false);
  // With no tick left, this call leaves the write button disabled.
  return onCmdCheckProp(nullptr, 0, nullptr);
}

// A sender other than the database button selects the constant. The choice is stored first and the
// buttons are then set from it, which also unchecks the other one.
long MultiplePropOutput::onCmdPoissonsRatioType(FXObject* sender, FXSelector, void*) {
  if (setup.options)
    setup.options->poissonsRatioType = sender == databaseRadio ? MultiplePropOutputOptions::DATABASE_POISSONS_RATIO
                                                               : MultiplePropOutputOptions::CONSTANT_POISSONS_RATIO;
  setPoissonsRatioType();
  return 1;
}

long MultiplePropOutput::onCmdUseDatabasesPoissons(FXObject*, FXSelector, void*) {
  // Unticking the box does not bring back the earlier source; the stored type stays as it is.
  if (alwaysDatabase->getCheck() && pairs && setup.options) {
    setup.options->poissonsRatioType = MultiplePropOutputOptions::DATABASE_POISSONS_RATIO;
    setPoissonsRatioType();
  }
  // Needed for the case where the branch above is skipped, because the box itself has changed even
  // then.
  highLight();
  return 1;
}
