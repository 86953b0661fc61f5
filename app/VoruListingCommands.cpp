// The Materials menu's listing commands: the materials listing, the
// per-property listings and the changes files, written into the listing
// folder of the data directory.
#include <memory>

#include "app/Voru.h"
#include "app/VoruDataDirectory.h"
#include "app/VoruConstants.h"
#include "catalog/OutputOptions.h"
#include "export/WriteMaterialListingsFiles.h"
#include "utilities/Utilities_voru.h"
#include "base/Utilities_zrk1.h"
#include "widgets/WaitCursor.h"

namespace {

// The changes are those made after this version (times 100).
constexpr int CHANGES_BASE_VERSION = 993;

// Major and minor joined by a point, so "7" and "25" give "7.25". This string goes into the
// request and into the name of the changes file.
FXString versionText() {
  return FXString(VoruConstants::VERSION_MAJOR) + "." + VoruConstants::VERSION_MINOR;
}

}  // namespace

// The closing slash lets a caller append a file name directly, as onCmdWriteChangesFile does with
// r.directory + r.fileName.
FXString Voru::getPathForMatAndPropFiles() const {
  return VoruDataDirectory::fileIn(dataDirectory, VoruConstants::DIR_FOR_MAT_PROP_LISTING_FILES) + "/";
}

// Fills what both listing commands share. Each caller must still set type, versionNumber, fileName
// and encoding. The request holds the address of materialsArray, not a copy, so it must not
// outlive the window.
WriteMaterialListingsFiles::Request Voru::listingRequest() const {
  WriteMaterialListingsFiles::Request r;
  r.programName = VoruConstants::APP_NAME;
  r.materials = &materialsArray;
  r.lastBuiltInIndex = lastBuiltInIndex;
  r.listBoxes = _listBoxDefinition;
  r.numListBoxes = ListBoxIDs::NUM_LIST_BOXES;
  r.version = versionText();
  r.directory = getPathForMatAndPropFiles();
  r.separateMaterials = separateListingsCheck->getCheck() != FALSE;
  r.formatting = outputOptions->formatting;
  return r;
}

// Serves two menu entries and tells them apart by selector: an id other than
// ID_WRITE_MATERIALS_FILE gives the property listings.
long Voru::onCmdWriteMaterialsFile(FXObject*, FXSelector sel, void*) {
  resetUserMatSelectionType();
  WriteMaterialListingsFiles::Request r = listingRequest();
  r.type = FXSELID(sel) == ID_WRITE_MATERIALS_FILE ? WriteMaterialListingsFiles::MATERIALS_LISTING
                                                   : WriteMaterialListingsFiles::PROPERTY_LISTINGS;
  // One integer on the same times-100 scale as CHANGES_BASE_VERSION: major 7 and minor 25 give
  // 725.
  r.versionNumber = FoxCompat::toInt(VoruConstants::VERSION_MAJOR) * 100 +
                    FoxCompat::toInt(VoruConstants::VERSION_MINOR);
  r.fileName = VoruConstants::ROOT_FILE_NAME_FOR_MAT_LISTING_FILE;
  r.encoding = UserLabels::PLAIN_TEXT_ENCODING;
  auto writer = std::make_unique<WriteMaterialListingsFiles>();
  WaitCursor wait(getApp());
  writer->writeFiles(r);
  // The wait cursor ends before the message box opens, so the user doesn't get the busy pointer
  // while a reply is expected.
  wait.end();
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "Material file",
                                   writer->getStatus() ? writer->getWrittenString() : writer->getStatusString());
  focusQuickSearch();
  return 1;
}

long Voru::onCmdWriteChangesFile(FXObject*, FXSelector sel, void*) {
  resetUserMatSelectionType();
  const bool html = FXSELID(sel) == ID_WRITE_CHANGES_HTML;
  WriteMaterialListingsFiles::Request r = listingRequest();
  // The page is written with the blank-and-superscript powers of ten; the
  // user's own label options are not touched.
  r.formatting.powerOfTenTypeForLabelsNotes = UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT;
  r.type = html ? WriteMaterialListingsFiles::CHANGES_HTML : WriteMaterialListingsFiles::CHANGES_TEXT;
  // Here the number is the version the changes are counted from, while r.version still carries the
  // running version used in the file name.
  r.versionNumber = CHANGES_BASE_VERSION;
  // For version 7.25 the name ends in "_v7.25.html" or "_v7.25.txt". createMaterialsMenu builds
  // the same pattern for its tips, so the two must change together.
  r.fileName.format("%s_v%s.%s", VoruConstants::ROOT_FILE_NAME_FOR_CHANGES_FILE.text(),
                    r.version.text(), html ? "html" : "txt");
  r.encoding = html ? UserLabels::HTML_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  auto writer = std::make_unique<WriteMaterialListingsFiles>();
  WaitCursor wait(getApp());
  writer->writeFiles(r);
  wait.end();
  const FXString path = r.directory + r.fileName;
  // A failed write is reported first, whatever the check says; opening is tried for a file that
  // was written, and with the check off the user gets the writer's message instead.
  if (!writer->getStatus()) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Changes file", writer->getStatusString());
  } else if (!openChangesFileCheck->getCheck()) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Changes file", writer->getWrittenString());
  } else if (html) {
    // The page is a file: it goes to the desktop's opener, which finds the browser.
    if (!Utilities_zrk1::openFileWithDesktop(path))
      Utilities_voru::ThemedMessageBox(this, getUIColors(), "Changes file",
                                       writer->getWrittenString() +
                                           "\n\nIt could not be opened: the desktop's opener xdg-open "
                                           "could not be started.");
  } else {
    Utilities_zrk1::openFileWithoutPrompt(this, false, path, useSystemProgramCheck->getCheck() == TRUE, "*.txt",
                                          getUIColors(), &settings.materialDataFormOptions.editorWindowWidth,
                                          &settings.materialDataFormOptions.editorWindowHeight);
  }
  focusQuickSearch();
  return 1;
}
