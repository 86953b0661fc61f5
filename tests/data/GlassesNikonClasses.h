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

}  // namespace GlassesTest
