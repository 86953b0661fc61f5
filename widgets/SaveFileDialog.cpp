/*
 * Runs a file dialog in a loop until it yields a name that may be saved or the user cancels. Each
 * round builds a fresh dialog, gives the chosen name the extension of the selected pattern, then
 * tests it for illegal characters, with refusal() and for a file already there. A failed test, or
 * a "no" to replacing the file, starts the next round from the initial name and folder again.
 */
#include "widgets/SaveFileDialog.h"

#include <memory>

#include "widgets/ChangeWidgetColors.h"
#include "widgets/PlainMessageBox.h"
#include "base/FileNameRule.h"
#include "base/QuotedText.h"
#include "base/Utilities_zrk1.h"

namespace {

FXString illegalCharactersText() {
  FXString text("Your filename contains illegal characters.\n\nIllegal characters include: ");
  text.append(Utilities_zrk1::illegalCharFilenameArray, Utilities_zrk1::numIllegalCharFilenameArray);
  return text;
}

}  // namespace

bool SaveFileDialog::ask(FXTopWindow* owner, const FXString& title, const FXString& patterns,
                         const FXString& initialName, const FXString& directory, FXString* path,
                         bool mustExist, FXColor windowBack, FXColor widgetBack, FXColor shadow,
                         FXColor hilite) {
  const UIColorsStruct colors = {windowBack, widgetBack, shadow, hilite, 0};
  FXApp* app = owner ? owner->getApp() : FXApp::instance();
  for (;;) {
    // Without an owner the dialog is made on the application itself. The pointer deletes it at the
    // end of each round, also on return and continue.
    std::unique_ptr<FXFileDialog> made(owner ? new FXFileDialog(owner, title, 0, 0, 0, 500, 300)
                                             : new FXFileDialog(app, title, 0, 0, 0, 500, 300));
    FXFileDialog& dialog = *made;
    if (owner) {
      dialog.setIcon(owner->getIcon());
      dialog.setMiniIcon(owner->getMiniIcon());
    }
    if (PlainMessageBox::hasTheme(colors)) ChangeWidgetColors::changeWidgetColors(&dialog, colors);
    dialog.setSelectMode(mustExist ? SELECTFILE_EXISTING : SELECTFILE_ANY);
    dialog.setPatternList(patterns);
    dialog.setCurrentPattern(0);
    // The folder first: setting it afterwards would drop the proposed name
    // when only existing files may be chosen.
    dialog.setDirectory(directory);
    if (!initialName.empty()) dialog.setFilename(FXPath::absolute(directory, initialName));
    if (!dialog.execute(PLACEMENT_OWNER)) return false;

    FXString chosen = dialog.getFilename();
    // Written before the checks below, so a caller may use *path only when the result is true.
    if (path) *path = chosen;
    const FXString extension =
        Utilities_zrk1::getFileExtensionFromPattern(dialog.getPatternText(dialog.getCurrentPattern()));
    FXString message;
    if (extension.empty()) {
      message = "Illegal/unknown file extension.";
    } else {
      // With a pattern for txt, both "run" and "run.dat" become "run.txt". This comes before the
      // checks so that length and existence are tested on the name the caller receives.
      chosen = FXPath::stripExtension(chosen) + "." + extension;
      if (path) *path = chosen;
      const FXString name = FXPath::name(chosen);
      const FXString refused = refusal(name);
      if (!Utilities_zrk1::isFilenameLegal(name)) {
        message = illegalCharactersText();
      } else if (!refused.empty()) {
        message = refused;
      } else {
        // With mustExist an existing file is what was asked for, so there is nothing to confirm.
        if (mustExist || !FXStat::exists(chosen)) return true;
        const FXString question =
            FXStringFormat("\"%s\" already exists.\nDo you want to replace it?", QuotedText::of(name).text());
        if (PlainMessageBox::question(app, owner, "Overwrite", question, colors)) return true;
        // Skips the refusal box: the name was legal and message is empty here.
        continue;
      }
    }
    PlainMessageBox::information(owner, REFUSAL_TITLE, message, colors);
  }
}

FXString SaveFileDialog::refusal(const FXString& fileName) {
  const FileNameRule::Problem problem = FileNameRule::check(fileName);
  // ask() takes the empty text as the sign that the name passed.
  if (problem == FileNameRule::FITS) return FXString();
  return "Your filename cannot be used.\n\n" + FileNameRule::reason(problem, fileName);
}
