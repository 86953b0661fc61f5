// The class's records in order (zDefineOrganicsHydrocarbonsP095): three
// separators and the ten phase-change and biological materials, their
// identities and how many curves and single values each holds.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP095_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p095;

// Thirteen records, the separators first, third and sixth: unique ID -1,
// the break name, no property; the first two with no family, the third
// with C H.
TEST(OrganicsHydrocarbonsP095_Records, TheRecordsInOrder) {
  ASSERT_EQ(run().start() + RECORDS, run().end());
  const std::vector<long> UIDS = {-1,     PCM,  -1,   SILKWORM, SPIDER, -1,         HAIR,
                                  BLOOD, BONE, SKIN, ENAMEL,   DENTIN, HARD_TISSUE};
  for (int i = 0; i < RECORDS; ++i) EXPECT_EQ(UIDS[i], run().record(i).getUniqueID()) << i;
  const struct {
    int position;
    const char* family;
  } SEPARATORS[] = {{0, ""}, {2, ""}, {5, "C H"}};
  for (const auto& s : SEPARATORS) {
    const Material& m = run().record(s.position);
    EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName())) << s.position;
    EXPECT_EQ(s.family, str(m.getElementFamily())) << s.position;
    EXPECT_EQ(0, countSets(m).curves + countSets(m).singles) << s.position;
  }
}

struct Identity {
  int position;
  long uid;
  const char *name, *family, *otherNames, *note;
  double Tmp;
  int curves, singles;
};

// The ten identities: none has a composition, a molecular weight or a CAS
// or EC number; only the phase-change material has other names and a
// melting point, and it and the silkworm silk a material note.  58 sets in
// all, 26 curves and 32 single values.
TEST(OrganicsHydrocarbonsP095_Records, TheIdentities) {
  const Identity ROWS[] = {
      {1, PCM, "Rubitherm RT70HC PCM", "C H", "phase change material", "12.5% volume expansion on melting", 343.15, 7,
       1},
      {3, SILKWORM, "Silkworm silk", "C", "", "Debye temperature = $$696.5K$$", 0, 1, 0},
      {4, SPIDER, "Spider silk", "C", "", "", 0, 3, 11},
      {6, HAIR, "Beard hair", "C", "", "", 0, 2, 1},
      {7, BLOOD, "blood (human)", "C", "", "", 0, 4, 7},
      {8, BONE, "bone", "Ca P O H", "", "", 0, 0, 6},
      {9, SKIN, "skin (human)", "C", "", "", 0, 0, 2},
      {10, ENAMEL, "tooth enamel (human)", "C", "", "", 0, 3, 1},
      {11, DENTIN, "tooth dentin (human)", "C", "", "", 0, 6, 2},
      {12, HARD_TISSUE, "tooth hard tissue (human)", "Ca P O H", "", "", 0, 0, 1},
  };
  int curves = 0, singles = 0;
  for (const Identity& r : ROWS) {
    SCOPED_TRACE(r.name);
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(r.note, str(m.getMaterialNote()));
    EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
  }
  EXPECT_EQ(26, curves);
  EXPECT_EQ(32, singles);
}

}  // namespace
