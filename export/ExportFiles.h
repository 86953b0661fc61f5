// Folders of the CAD/FEA exports and listings (the FLOW-3D materials
// folder, the listing folder): made for the user as far as the umask allows
// (0755 at most), never world-writable.  Files go through AtomicFileWriter.
#pragma once

#include "base/FoxCompat.h"

class ExportFiles {
public:
  static constexpr unsigned FOLDER_MODE = 0755;

  /// Makes the folder and the folders above it that are missing; true when
  /// it exists afterwards.
  static bool makeFolder(const FXString& path);

  ExportFiles() = delete;
};
