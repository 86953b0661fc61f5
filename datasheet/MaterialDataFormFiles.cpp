// The data sheet's file output, names and clipboard: Write and Append of
// the Data tab, the identifiers made from material and property, and the
// copy commands with their enabling.
#include "datasheet/MaterialDataForm.h"

#include "base/AtomicFileWriter.h"
#include "base/FileNameRule.h"
#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataFileOutput.h"
#include "datasheet/DataSheetNames.h"
#include "base/Utilities_zrk1.h"

namespace {
// Goes into lastFileWritten after a successful Write or Append. A cancelled dialog or a failed
// write leaves the earlier value, which setData took over from its caller.
constexpr int DATA_FILE_WRITTEN = 3;
}  // namespace

FXString MaterialDataForm::getPhaseOrientLabel() const {
  return DataSheetNames::getPhaseOrientLabel(options->iPhaseToGetDataFor,
                                             options->iOrientationToGetDataFor,
                                             selection->phaseHasOrientations());
}

// Joins the name with the property's function prefix, the phase and orientation label and a
// suffix; matNameOrPropertyFirst is passed on to choose the order. The Write command uses the full
// form as its proposed file name.
FXString MaterialDataForm::getSubFunctionName(const FXString& name, bool fullName) const {
  const FXString prefix =
      DefinePropNames::propName(DefinePropNames::CODE_FUNCTION_PREFIX, options->iMaterialProperty);
  // During plot sampling the output format is switched temporarily, so a suffix taken from it
  // would not reflect the user's choice; "_plot" takes its place.
  const FXString suffix =
      makingPlotData ? FXString("_plot") : DataSheetNames::formatSuffix(options->equationOutputFormat);
  return DataSheetNames::getSubFunctionName(name, prefix, outputOptions->matNameOrPropertyFirst,
                                            fullName, getPhaseOrientLabel(), suffix);
}

// Serves both commands: the append button or append menu command means append, and any other
// sender means write. It returns 1 on every path, so the toolkit treats the message as handled.
long MaterialDataForm::onCmdWriteAppendToFile(FXObject* sender, FXSelector, void*) {
  // The file receives the text as it stands in the Data tab; nothing is calculated again here,
  // which is why an empty tab ends the command.
  const FXString text = tabTexts[DATA_TAB]->getText();
  if (text.empty()) {
    Utilities_voru::ThemedMessageBox(
        this, colors, "Data error",
        "You must first display the data by clicking the \"Display data\" button.");
    return 1;
  }
  const bool append = sender == appendButton || sender == appendCommand;
  const FXString ext = MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text();
  const FXString patterns = FXString().format("VORU data (*.%s)", ext.text());
  // Append offers the last file again, without its directory, which is passed separately. With no
  // earlier file it falls back to the generated name, as Write does.
  const FXString proposed = append && !lastFilePath.empty()
                                ? FXPath::name(lastFilePath)
                                : FileNameRule::suggestTitle(getSubFunctionName(material.getFullNamePlainText(), true),
                                                             "." + ext);
  FXString path;
  // Repeats the dialog until the name is usable. Cancelling leaves at once, with the last path and
  // directory unchanged.
  while (true) {
    if (!Utilities_zrk1::saveFile(this, append ? "Append to" : "Save as", patterns, proposed,
                                  outputOptions->directoryForUserDataFilesStr, &path, append,
                                  colors))
      return 1;
    // A name that is nothing but the extension is asked again.
    const FXString name = FXPath::name(path);
    if (!name.empty() && name != "." + ext && FXPath::title(path) != "") break;
  }
  // Kept before the write, so the next dialog starts from this choice even if the write fails.
  lastFilePath = path;
  outputOptions->directoryForUserDataFilesStr = FXPath::directory(path);
  const bool abaqusHeaders = options->equationOutputFormat == UserOptionsEnums::ABAQUS_FORMAT &&
                             outputOptions->printAbaqusHeaders;
  getApp()->beginWaitCursor();
  int errorNumber = 0;
  const bool written =
      DataFileOutput::write(path, text, append, DataFileOutput::appendSeparator(abaqusHeaders), &errorNumber);
  // Ended before the result is checked, so the error box does not appear under a wait cursor.
  getApp()->endWaitCursor();
  if (!written) {
    Utilities_voru::ThemedMessageBox(
        this, colors, "File write error",
        AtomicFileWriter::failureText(
            errorNumber, "Cannot open file for writing\n\nYou may not have write permissions for this directory. (1)",
            "data file", path));
    return 1;
  }
  lastFileWritten = DATA_FILE_WRITTEN;
  return 1;
}

// Selects the whole text and sends the widget its own copy command. The text stays selected
// afterwards.
void MaterialDataForm::copyText(FXText* text) {
  text->setSelection(0, text->getLength());
  text->handle(this, FXSEL(SEL_COMMAND, FXText::ID_COPY_SEL), nullptr);
}

// Gets the tab from the distance between the command's ID and ID_TEXT_REFERENCE, so the ID_TEXT_
// values must follow the order of the tabs: ID_TEXT_REFERENCE + 2 copies tab 2.
long MaterialDataForm::onCmdCopyTab(FXObject*, FXSelector sel, void*) {
  const int tab = FXSELID(sel) - ID_TEXT_REFERENCE;
  if (tab < 0 || tab >= NUM_TABS) return 1;
  tabBook->setCurrent(tab);
  copyText(tabTexts[tab]);
  tabBook->setFocus();
  return 1;
}

long MaterialDataForm::onCmdCopyData(FXObject*, FXSelector, void*) {
  return onCmdCopyTab(nullptr, FXSEL(SEL_COMMAND, ID_TEXT_DATA), nullptr);
}

// The Reference and Note commands are enabled in either case; the data copy commands only with all
// set.
void MaterialDataForm::enableCopyCommands(bool all) {
  copyCommands[REFERENCE_TAB]->enable();
  copyCommands[NOTE_TAB]->enable();
  if (all) {
    copyCommands[DATA_TAB]->enable();
    toolBarCopyButton->enable();
  }
}

// Works the other way round from enableCopyCommands: the data commands are always disabled,
// Reference and Note only with all set.
void MaterialDataForm::disableCopyCommands(bool all) {
  copyCommands[DATA_TAB]->disable();
  toolBarCopyButton->disable();
  if (all) {
    copyCommands[REFERENCE_TAB]->disable();
    copyCommands[NOTE_TAB]->disable();
  }
}

// Leaves one blank on the clipboard, so that a paste elsewhere cannot
// bring back data of a data set that is no longer selected.
void MaterialDataForm::clearClipBoard() {
  clipboardField->setText("   ");
  // Selects one character, so only one of the three blanks is copied.
  clipboardField->setSelection(0, 1);
  clipboardField->handle(this, FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
}
