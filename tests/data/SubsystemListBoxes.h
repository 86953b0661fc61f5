// Checks a data subsystem as a whole: every class the load order names for
// each of its list boxes is compiled in, and each family, loaded in order,
// appends the entries and materials counted for its list box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCountTable.h"
#include "data/WeightedClassRun.h"
#include "loader/LoadOrder.h"
#include "model/Material.h"

namespace SubsystemListBoxes {

struct Box {
  int listBoxId;
  const char* prefix;
  int classes, entries, materials;
};

struct Totals {
  int entries = 0, materials = 0;
};

inline Totals expectBoxesFilled(const std::vector<Box>& boxes) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  Totals totals;
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.prefix);
    const LoadOrderFamily* family = nullptr;
    for (int f = 0; f < n; ++f)
      if (std::string(families[f].classPrefix) == b.prefix) family = &families[f];
    EXPECT_NE(nullptr, family);
    if (!family) continue;
    EXPECT_EQ(b.listBoxId, family->listBoxId);
    std::vector<std::string> classes;
    for (int part = family->firstPart; part <= family->lastPart; ++part) {
      char name[LoadOrder::MAX_CLASS_NAME];
      LoadOrder::className(*family, part, name);
      EXPECT_TRUE(DataTest::isRegistered(name)) << name;
      classes.push_back(name);
    }
    EXPECT_EQ(b.classes, (int)classes.size());
    FXArray<Material> m;
    const long start = 50,
               end = DataTest::load(m, classes, start, start + b.entries + 20, ElementTest::atomicWeights());
    int own = 0;
    for (long i = start; i < end; ++i)
      if (m[(FXint)i].getUniqueID() > 0) ++own;
    EXPECT_EQ(b.entries, end - start);
    EXPECT_EQ(b.materials, own);
    totals.entries += (int)(end - start);
    totals.materials += own;
  }
  return totals;
}

/// Loads the classes in order and expects them to append `entries` records,
/// `materials` of them with a unique ID and `separators` separator records:
/// for a subsystem that fills only part of its family's list box.
inline void expectClassesAppend(const std::vector<std::string>& classes, int entries, int materials, int separators) {
  for (const std::string& c : classes) EXPECT_TRUE(DataTest::isRegistered(c.c_str())) << c;
  FXArray<Material> m;
  const long start = 50, end = DataTest::load(m, classes, start, start + entries + 20, ElementTest::atomicWeights());
  int own = 0, breaks = 0;
  for (long i = start; i < end; ++i) {
    if (m[(FXint)i].getFullName() == Material::BREAK_STRING) ++breaks;
    if (m[(FXint)i].getUniqueID() > 0) ++own;
  }
  EXPECT_EQ(entries, end - start);
  EXPECT_EQ(materials, own);
  EXPECT_EQ(separators, breaks);
}

/// What a list box of the loaded database holds.
struct LoadedBox {
  int box, entries, materials;
};

/// Expects each list box of the whole loaded database to hold its entries
/// and materials.
inline void expectLoadedBoxes(const std::vector<LoadedBox>& boxes) {
  for (const LoadedBox& b : boxes) {
    const MaterialDatabase::ListBoxRange& range = DataTest::wholeDatabase().listBoxes[b.box];
    EXPECT_EQ(b.entries, range.lastIndex - range.firstIndex + 1) << b.box;
    EXPECT_EQ(b.materials, range.count) << b.box;
  }
}

/// expectBoxesFilled for families that each fill a list box of their own:
/// the loaded database's list boxes hold just what the families append.
inline Totals expectOwnBoxesFilled(const std::vector<Box>& boxes) {
  const Totals totals = expectBoxesFilled(boxes);
  std::vector<LoadedBox> loaded;
  for (const Box& b : boxes) loaded.push_back({b.listBoxId, b.entries, b.materials});
  expectLoadedBoxes(loaded);
  return totals;
}

/// Once a family's count table has a row for every class of its list box,
/// the load order's classes, each compiled in and loaded in order, fill the
/// list box with the `whole` materials and separators; before that, nothing.
inline void expectFamilyBoxFilledOnceComplete(const std::vector<FamilyCountTable::ClassRow>& rows, const char* prefix,
                                              const FamilyCountTable::ListBoxTotals& whole) {
  if ((int)rows.size() != whole.lastPart + 1) return;
  const Totals t = expectBoxesFilled(
      {{whole.box, prefix, whole.lastPart + 1, (int)(whole.materials + whole.separators), (int)whole.materials}});
  EXPECT_EQ(whole.separators, t.entries - t.materials);
}

}  // namespace SubsystemListBoxes
