// The program font chosen at start-up from the fonts installed on the
// system: the first of a list of preferred sans-serif faces, 9 points.
#pragma once

#include "base/FoxCompat.h"

class VoruDefaultFont {
public:
  static constexpr int NUM_PREFERRED_FACES = 16;
  static const char* const PREFERRED_FACES[NUM_PREFERRED_FACES];

  /// A face name trimmed, with runs of blanks made one and upper-cased.
  static FXString normalizedFace(const FXString& face);

  /// The index in `listed` of the face to use: for the preferred faces in
  /// order, the first listed face equal to it after normalising, or with
  /// `containing` the first that contains it; -1 when none does.
  static int chooseFace(const FXString* listed, int numListed, bool containing);

  /// Makes the application's normal font the preferred face found in the
  /// medium, then the normal weight (equal names, then containing names),
  /// at 9 points upright; keeps the toolkit's font when none is installed.
  static void apply(FXApp* app);
};
