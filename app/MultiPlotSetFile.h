// The multi-plot material set file ("mmp"): 8-bit text, lines ended by a
// line feed.  Line 1 is the program version times 100 ("995"); every other
// line is "<mat>" followed by one member's display name, in set order.
// Reading ends at the first empty name; at most 75 materials are taken.
// Plain logic: the main window shows the file dialog and the messages.
#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "base/FoxCompat.h"
#include "model/Material.h"

class MultiPlotSetFile {
public:
  static constexpr int MAX_MATERIALS = 75;

  struct ReadResult {
    int versionTimes100 = 0;
    std::vector<long> found;         ///< material indices in file order, no repeats
    std::vector<FXString> notAdded;  ///< names that matched nothing, or came past the limit
    bool limitReached = false;
  };

  /// Returns the index of the material with this display name, or -1.
  using Lookup = std::function<long(const FXString& displayName)>;
  /// The lookup of the first material of each display name, through an
  /// index made once: a file of many names is read at once, not at one
  /// pass over every material per name.  The lookup holds the index, not
  /// the materials.
  static Lookup displayNameLookup(const FXArray<Material>& materials);

  /// The whole text of a file holding the set.
  static FXString write(const FXArray<Material>& set);

  /// The set named by the lines of a file (its first line the version).
  static ReadResult read(const FXArray<FXString>& lines, const Lookup& lookup);

  /// The information text for the names that were not added; empty when
  /// every name was.  It lists at most `listed` names, each cut to
  /// `longest` characters with "...", and says how many more there are.
  static FXString notAddedMessage(const ReadResult& result, int listed = INT_MAX, int longest = INT_MAX);
  /// How many names that text lists on a screen of this height with lines
  /// of this height: the names take at most two thirds of the screen, the
  /// rest is left to the box's other lines, its buttons and its frame.
  static int namesThatFit(int screenHeight, int lineHeight);
  /// How many characters of a name fit in two thirds of a screen of this
  /// width, each as wide as the widest letter.
  static int charactersThatFit(int screenWidth, int widestCharacterWidth);
};
