// zDefineFeAlloysP097: 420, 420 mod and the 10% chromium rotor steel.  The
// records in order, sets per record and phase, the resistivity loop, the
// quenched-and-partitioned curves, creep-rate points and the 24 hot-
// compression curves.
#include <gtest/gtest.h>

#include "data/FeAlloysP093_P097Support.h"

using namespace FeAlloysP093Test;

namespace {

const Steels& s() { return type420(); }

}  // namespace

TEST(FeAlloysP097, AppendsItsRecordsInOrder) {
  // The set counts add up to the total below: (31 + 16) + 5 + (24 + 1) = 77.
  expectRows(s(), 97,
             {{T420, "420",
               {{0, "S42000"}, {1, "1.4028 / 1.4021 / 1.4031 / 1.4034"},
                {2, "X20Cr13 / X30Cr13 / X39Cr13 / X46Cr13 / X40Cr14 / X39Cr13"}, {3, "SUS 420J1 / SUS 420J2 / SUS 420J1"},
                {5, "420"}, {4, "A276 / A314 / A473 / A580"}, {6, "J405"}, {7, "5506 / 5621 / 7207"},
                {8, "X20Cr13 / Z20C13 / Z33C13 / Z40C14"}, {9, "2Cr13 / X20Cr13 / 3Cr13 / 4C13"}},
               "Formadur 2083 martensitic SINOXX 4021 4034 Ravne PK4EX QQ-S-763 4028 SS 2303 SS 2304 BS 420S29 BS 420S45 420M",
               "bal. Fe, (12-14) Cr, (0.16-0.25) C, 1 Mn max, 1 Si max, 0.04 P max, 0.03 S max (wt %)", 31, 16, 1728.15,
               1783.15},
              {T420MOD, "420 mod", {{1, "1.2316"}, {5, "420 mod"}, {2, "X38CrMo16"}, {8, "Z35CD17"}},
               "Formadur 2316 Superclean X38CrMo16KU", "bal. Fe, 16 Cr, 0.36 C, 1.2 Mo (wt %)", 5, 0, 0, 0},
              {ROTOR10CR, "10 wt% Cr (similar to 422, slightly lower C & Cr)", {}, "",
               "bal. Fe, (10.2-10.8) Cr, (0.11-0.13) C, (0.4-0.5) Mo, (0.7-0.8) Ni, (0.95-1.05) W, (0.15-0.25) V, "
               "(0.04-0.06) Nb, (0.4-0.5) Mn, 0.12 Si max, 0.01 P max, 0.005 S max (wt %)",
               24, 1, 0, 0}});
  for (int i = 0; i < 3; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  // The five sets of version 956 are the quenched-and-partitioned curves of 420, where the string
  // is checked set by set.
  s().expectVersionCounts(77, {{"956", 5}, {"994", 2}});
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(77u, ids.size());
  // Samples from all three records, both on the phase (-1) and in orientations. The last one,
  // 12|3|5, is the final curve of the hot-compression grid of four phases and six orientations.
  for (const char* id : {"1003|0|0|-1", "1003|2|0|-1", "1003|10|0|-1", "1003|13|2|1", "1003|5|1|7", "1003|4|0|2",
                         "1003|51|0|1", "2968|1|0|0", "3287|24|0|-1", "3287|12|3|5"})
    EXPECT_EQ(1u, ids.count(id)) << id;
}

TEST(FeAlloysP097, PhasesOfTheTensileProperties) {
  // Curves and single values are counted apart: the 8 singles are the tempering series in phase 1,
  // while phases 0 and 2 hold curves.
  EXPECT_EQ(3, countSets(s().byId(T420), 13).curves);
  EXPECT_EQ(8, countSets(s().byId(T420), 13).singles);
  EXPECT_EQ("solution treated at $$1850F$$", s().phaseLabel(T420, 13, 0));
  EXPECT_EQ("effect of tempering temperature on room temperature value", s().phaseLabel(T420, 13, 1));
  EXPECT_EQ("quenched & tempered at $$650C$$ to $$750C$$", s().phaseLabel(T420, 13, 2));
  for (int o = 0; o < 8; ++o) {
    EXPECT_TRUE(s().at(T420, 5, 1, o).isSinglePointData());
    EXPECT_TRUE(s().at(T420, 13, 1, o).isSinglePointData());
    // Orientation o stands for the same tempering step in both properties, so property 13 has to
    // stay below property 5 pair by pair.
    EXPECT_LT(valueAt(s().at(T420, 13, 1, o), 13, 293.15), valueAt(s().at(T420, 5, 1, o), 5, 293.15)) << o;
  }
  // Phase 2 exists for property 13 but has no set in orientation 0 of property 5, so code that
  // walks both properties together must allow for a null result.
  EXPECT_EQ(nullptr, s().find(T420, 5, 2, 0));
  EXPECT_EQ(477, s().at(T420, 29, 0, 0).getTemperature(0));
  // ", 13% elongation" is 16 characters long, comma and blank included. A changed percentage with
  // another number of digits needs a new length here.
  EXPECT_EQ(", 13% elongation", str(s().at(T420, 13, 2, 0).note).substr(str(s().at(T420, 13, 2, 0).note).size() - 16));
}

TEST(FeAlloysP097, ResistivityLoopAndExpansion) {
  expectTwin(s().at(T420, 2, 0), s().at(T420, 10, 0), "");
  EXPECT_NEAR(5.553e-7, valueAt(s().at(T420, 2, 0), 2, 293), 1e-10);
  // The reciprocal of 5.553e-7 is about 1.80083e6, some 130 above the rounded figure given here,
  // hence the tolerance of 200.
  EXPECT_NEAR(1.8007e6, valueAt(s().at(T420, 10, 0), 10, 293), 200);
  EXPECT_EQ(293, s().at(T420, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1273.16, s().at(T420, 0, 0).getTemperature(3));
  // the expansion and the rotor steel's references
  EXPECT_NE(std::string::npos, str(s().at(T420, 0, 0).getReference()).find(" below $$20C$$ "));
  // Properties 0 and 24 must quote the identical reference, so a change to the text has to reach
  // both sets.
  EXPECT_EQ(str(s().at(T420, 0, 0).getReference()), str(s().at(T420, 24, 0).getReference()));
  EXPECT_EQ(std::string::npos, str(s().at(T420, 16, 0).getReference()).find("|||"));
  EXPECT_EQ("", str(s().at(ROTOR10CR, 24, 0).getReference()));
  EXPECT_EQ("Deutsche Edelstahlwerke Formadur 2316 datasheet", str(s().at(T420MOD, 1, 0, 0).getReference()));
  EXPECT_EQ("quenched & tempered", s().orientationLabel(T420MOD, 8, 0, 0));
}

TEST(FeAlloysP097, QuenchedAndPartitionedAndCreepRate) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    // The five orientations differ in condition but share strain rate, test temperature and number
    // of segments, which is why those are fixed values and not arrays.
    const BlockOfData& d = s().at(T420, 4, 0, o);
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
    EXPECT_FALSE(d.getComposition().empty());
    EXPECT_EQ(2, d.getNumOfEqu());
  }
  // Orientations 2 and 4 were made from one composition and orientation 0 from another, so the
  // composition cannot be stored once for the whole phase.
  EXPECT_EQ(str(s().at(T420, 4, 0, 2).getComposition()), str(s().at(T420, 4, 0, 4).getComposition()));
  EXPECT_NE(str(s().at(T420, 4, 0, 0).getComposition()), str(s().at(T420, 4, 0, 2).getComposition()));
  EXPECT_NE(std::string::npos, str(s().at(T420, 4, 0, 0).note).find("heated at 10;deg;C/s to $$400C$$"));
  // the creep-rate line of 1000 F runs through its measured point
  EXPECT_NEAR(137.9, valueAt(s().at(T420, 51, 0, 0), 51, 1.611111e-10), 0.05);
  // The two orientations have different numbers of raw points, 2 at the first temperature and 3 at
  // 1100 F, which is 866.48 K.
  EXPECT_EQ(2, s().orientation(T420, 51, 0, 0)->getRawData().getNumDataPoints());
  EXPECT_EQ(3, s().orientation(T420, 51, 0, 1)->getRawData().getNumDataPoints());
  EXPECT_NEAR(866.48333333333335, s().at(T420, 51, 0, 1).getRefTemperatureK(), 1e-9);
  // The starting times are not alike: orientation 2 begins at 10 and orientation 1 at 100, so a
  // common lower limit would be wrong for one of them.
  EXPECT_EQ(10, s().at(T420, 22, 0, 2).getTemperature(0));
  EXPECT_EQ(100, s().at(T420, 22, 0, 1).getTemperature(0));
}

TEST(FeAlloysP097, HotCompressionOfTheRotorSteel) {
  // Phase index q selects the strain rate, from fast to slow, and orientation o the temperature.
  // Together they give the 4 x 6 = 24 curves counted in the record's row.
  const double rates[] = {0.1, 0.01, 0.001, 0.0005};
  // 950, 1050, 1100, 1150, 1200 and 1250 C. The first step is 100 degrees and the others 50, so
  // the temperature cannot be computed from o with one step.
  const double kelvin[] = {1223.15, 1323.15, 1373.15, 1423.15, 1473.15, 1523.15};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = s().at(ROTOR10CR, 12, q, o);
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(kelvin[o], d.getRefTemperatureK(), 1e-9);
      // One curve is the exception: the slowest test at the highest temperature, 0.0005/s at
      // 1523.15 K, has a single segment, the other 23 have two.
      EXPECT_EQ(q == 3 && o == 5 ? 1 : 2, d.getNumOfEqu());
      EXPECT_EQ(0, d.getTemperature(0));
    }
  // In this notation 5^-4 stands for 5 times ten to the minus 4, the 0.0005 of rates[3].
  EXPECT_EQ("EE(5^-4)EE/s", s().phaseLabel(ROTOR10CR, 12, 3));
  // hotter and slower tests need less stress
  EXPECT_GT(valueAt(s().at(ROTOR10CR, 12, 0, 0), 12, 0.5), valueAt(s().at(ROTOR10CR, 12, 0, 5), 12, 0.5));
  // Both curves are at 1373.15 K and a strain of 0.5; only the rate differs, 0.1 against 0.0005
  // per second.
  EXPECT_GT(valueAt(s().at(ROTOR10CR, 12, 0, 2), 12, 0.5), valueAt(s().at(ROTOR10CR, 12, 3, 2), 12, 0.5));
  const std::string ref = str(s().at(ROTOR10CR, 12, 0, 0).getReference());
  // One orientation from each phase is sampled to show that the four strain rates quote the same
  // source.
  for (int q = 0; q < 4; ++q) EXPECT_EQ(ref, str(s().at(ROTOR10CR, 12, q, 3).getReference()));
}
