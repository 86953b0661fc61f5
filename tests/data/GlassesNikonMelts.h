// A Nikon (Hikari) glass and its high-transmission melt (the "HS" glass
// written once with it): the same record but for the name, the unique ID and
// the transmission.
#pragma once

#include <gtest/gtest.h>

#include "data/GlassesP036_Support.h"
#include "data/GlassesP072_Support.h"

namespace GlassesTest {

/// The melt `hs` is the glass `base` in each of its `sets` data sets but the
/// transmission, with the same other names, note and Tg under a name of its
/// own.
inline void expectNikonMeltOfGlass(const Glasses& g, long base, long hs, int sets = 28) {
  using P = DefinePropNames;
  EXPECT_EQ(sets,
            expectSetsSameWhere(g, base, hs, [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
  const Material &b = g.byId(base), &h = g.byId(hs);
  EXPECT_EQ(str(b.getOtherNames()), str(h.getOtherNames()));
  EXPECT_EQ(str(b.getMaterialNote()), str(h.getMaterialNote()));
  EXPECT_EQ(b.getTg(), h.getTg());
  EXPECT_NE(str(b.getFullName()), str(h.getFullName()));
}

}  // namespace GlassesTest
