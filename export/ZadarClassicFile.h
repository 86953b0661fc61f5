// A ZADAR Classic material file while its database is open: the header when
// it is created, one section per material written, "/GO" when it is closed.
// The whole text is kept and the file rewritten through a temporary file at
// every step, so the file on disk is always one complete command file.
#pragma once

#include "catalog/OutputOptions.h"
#include "export/SolidWorksProp.h"
#include "base/FoxCompat.h"

class ZadarClassicFile {
public:
  /// Starts the file with its header; false when it cannot be written.
  bool create(const FXString& path, int materialNumber);
  /// Appends the material's section (when any property of the Classic order
  /// is selected) and clears records 0 to 51; false when the file is not
  /// open or cannot be written.
  bool addMaterial(const FXString& fullName, SolidWorksProp* records,
                   const OutputOptions::Formatting& formatting);
  /// Ends the file with "/GO" and closes it.
  bool close();

  bool isOpen() const { return open; }
  FXString getPath() const { return path; }
  FXString getText() const { return text; }
  /// The system's error of the last write that failed (0 when none did):
  /// what a message of it says beside "could not be written".
  int errorNumber() const { return lastError; }
  /// What a failed write of the file says: `permissionsText` when
  /// permissions were the cause, else the system's reason.
  FXString failureText(const FXString& permissionsText) const;

private:
  bool save();

  FXString path;
  FXString text;
  bool open = false;
  int lastError = 0;
};
