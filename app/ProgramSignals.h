// What the program asks of the system's signals when it starts.  A save
// beyond the file-size limit (ulimit -f) must fail as one on a full disk
// does, told with its reason, its temporary file gone and the old file
// whole: by default the system ends the program on the spot instead.
#pragma once

class ProgramSignals {
public:
  /// Called first thing in main.
  static void setUp();
};
