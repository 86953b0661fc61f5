// Evaluates the texts of a compiled data class once, at build time, so that
// the program reads them as they stand in the table instead of building
// them at every start: every text of the text table that joins parts or
// calls a builder is replaced by the one literal it evaluates to.  Texts
// whose builders read the atomic weights (compositions worked out from
// element weights) stay as they are, since they depend on the weights the
// loader hands the class; given the weights the class will have, they are
// also worked out for those, and a class handed exactly those weights reads
// them as they stand.  The code that refers to the texts is not changed.
#pragma once

#include <cstdint>
#include <vector>

class DataTextFolder {
public:
  struct Counts {
    std::uint32_t texts = 0;   ///< entries of the text table
    std::uint32_t folded = 0;  ///< replaced by their literal
    std::uint32_t kept = 0;    ///< left as expressions (they read the atomic weights)
    std::uint32_t weighted = 0;  ///< of those, worked out for the weights given
  };

  /// The class's table with its texts folded; weights (DataBlobFormat::
  /// NUM_ATOMIC_WEIGHTS values) are those the class will be handed, or
  /// nullptr.  A table that names something the program cannot resolve is
  /// returned unchanged.
  static std::vector<std::uint8_t> fold(const std::vector<std::uint8_t>& blob, Counts* counts = nullptr,
                                        const double* weights = nullptr);
};
