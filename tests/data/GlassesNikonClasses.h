// A Nikon (Hikari) glass class loaded on its own, and the unique IDs its
// records carry in load order.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "data/GlassesP072_Support.h"
#include "data/GlassesTestSupport.h"

namespace GlassesTest {

/// The class zDefineGlassesP<part> with its three records, loaded on its own
/// when first asked for.
inline const Glasses& nikonClass(int part) {
  static std::map<int, std::unique_ptr<Glasses>> loaded;
  std::unique_ptr<Glasses>& c = loaded[part];
  if (!c) c.reset(new Glasses(part, part, 40, 3));
  return *c;
}

/// The records of `g`, from its first on, carry `ids` in load order, and
/// the classes wrote no more.
inline void expectIdsInLoadOrder(const Glasses& g, const std::vector<long>& ids) {
  EXPECT_EQ(g.start() + (long)ids.size(), g.end());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], g.record((int)i).getUniqueID()) << i;
}

/// A glass's index at 20 C at 435.8, 486.1, 546.1, 587.6 and 656.3 nm.
struct NikonLineIndex {
  long uid;
  double n[5];
};

/// The 20 C curves give the catalogue's index at the five lines to its six
/// decimals.
template <size_t N>
void expectIndexAtTheLines(const Glasses& g, const NikonLineIndex (&rows)[N]) {
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (const NikonLineIndex& r : rows)
    for (int l = 0; l < 5; ++l)
      EXPECT_NEAR(r.n[l], nikonValue(g, r.uid, DefinePropNames::REFRACTIVE_INDEX_VS_WL, 0, 5, LINES[l]), 5e-7)
          << r.uid << " " << LINES[l];
}

}  // namespace GlassesTest
