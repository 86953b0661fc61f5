// Celanex 2300 GV1/30G (zDefinePBTsP10): the twin of Celanex 2300 GV1/30,
// its every data set the same as the twin's but the -40 C stress-strain
// note, which names the approximated strain rate before the true-stress
// conversion.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace PBTsTest;

// The two records come from separate class runs, 12993 from part 10 and 12992 from part 9, so each
// lookup below has to pair the run with its own record number.
constexpr long GV = 12993, TWIN = 12992;

const PBTs& run() { return classRun(10, 1); }
const PBTs& twin() { return classRun(9, 1); }

// The last two numbers, 59 and 6, add up to the 65 data sets counted at the end of the walk below.
const Record RECORDS[] = {{GV, "Celanex 2300 GV1/30G", 0, 498.15, 30, 59, 6}};

TEST(PBTsP10_Celanex2300GV1_30G, OneRecordNamedApartFromItsTwin) {
  expectRecords(run(), RECORDS);
  const Material &m = run().byId(GV), &t = twin().byId(TWIN);
  EXPECT_EQ(str(t.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(t.getComposition()), str(m.getComposition()));
  const std::string note = str(m.getMaterialNote()), twinNote = str(t.getMaterialNote()),
                    ul = str(UserLabels::getULFlammability("HB", "1.5")),
                    twinUl = str(UserLabels::getULFlammability("HB", "1.5-3"));
  // The flammability text has to open the note, since the next check cuts it off by length alone.
  // The thickness differs, 1.5 against 1.5-3, and what follows must be equal.
  EXPECT_EQ(0u, note.find(ul));
  EXPECT_EQ(twinNote.substr(twinUl.size()), note.substr(ul.size()));
}

// Every data set sits where the twin's does with its labels, reference,
// version, note, breakpoints, extra value and values; the -40 C
// stress-strain note alone differs.
TEST(PBTsP10_Celanex2300GV1_30G, EveryDataSetIsTheTwinsButOneNote) {
  // The walk visits this record's sets only, so the final count is what shows a set that the twin
  // has and this record lacks.
  int sets = 0;
  DataTest::forEachDataSet(run().byId(GV), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
    ++sets;
    const BlockOfData* t = twin().find(TWIN, p, q, o);
    // A failed assertion leaves the lambda for this set only, and the walk goes on to the next.
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(str(t->getReference()), str(d.getReference()));
    EXPECT_EQ(str(t->getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(t->getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(t->getEquationType(), d.getEquationType());
    // The extra value depends on the property: the stress for a creep modulus, the hours for an
    // isochronous curve, the percent strain for a creep strength.
    EXPECT_EQ(t->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(twin().phaseLabel(TWIN, p, q), run().phaseLabel(GV, p, q));
    // Sets without an orientation, such as the density, carry -1 here and have no such label to
    // compare.
    if (o >= 0) {
      EXPECT_EQ(twin().orientationLabel(TWIN, p, q, o), run().orientationLabel(GV, p, q, o));
    }
    if (p == P::ENG_STRESS_ENG_STRAIN && o == 0) {
      // Cutting this note at the strain-rate text and adding the conversion text must give the
      // twin's: "A, rate, converted" becomes "A, converted".
      EXPECT_EQ(str(t->note) + "",
                str(d.note).substr(0, str(d.note).find(str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE))) +
                    str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN));
      EXPECT_NE(str(t->note), str(d.note));
    } else {
      EXPECT_EQ(str(t->note), str(d.note));
    }
    if (d.isSinglePointData()) {
      EXPECT_EQ(twin().value(TWIN, p, q, o, 293.15), run().value(GV, p, q, o, 293.15));
      return;
    }
    // The loop reads both sets by one count, so the counts must agree first. One equation has two
    // breakpoints, 0 and 1, hence the inclusive bound.
    ASSERT_EQ(t->getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(t->getTemperature(k), d.getTemperature(k)) << k;
      EXPECT_EQ(twin().value(TWIN, p, q, o, d.getTemperature(k)), run().value(GV, p, q, o, d.getTemperature(k))) << k;
    }
  });
  EXPECT_EQ(65, sets);
}

}  // namespace
