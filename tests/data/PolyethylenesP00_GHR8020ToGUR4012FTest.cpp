// The high- and ultra-high-molecular-weight Celanese grades of
// zDefinePolyethylenesP00 (GHR 8020 to GUR 4012 F): one layout of nine
// data-sheet sets, the surface resistivity's bound note, the resistivity
// pair with its bound notes, the elongations by test speed and the
// tensile curves to fracture.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethylenesP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PolyethylenesP00Test;

constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return PolymerGradesTest::classRunOf("zDefinePolyethylenesP", 0, 14); }

// The grades, their tensile curves' segment counts and last breakpoints.
const struct {
  long uid;
  int segments;
  double end;
} GRADES[] = {{13048, 4, 8.12}, {13050, 5, 6.8}, {13051, 5, 7.72}, {13052, 4, 3.28}, {13053, 6, 8.57}, {13054, 5, 6.2}};

TEST(PolyethylenesP00_GHR8020ToGUR4012F, NineDataSheetSetsEach) {
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(50));
  for (const auto& g : GRADES) {
    SCOPED_TRACE(g.uid);
    int sets = 0;
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << p;
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << p;
      ++sets;
    });
    EXPECT_EQ(9, sets);
    EXPECT_EQ(
        str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-2)IEC")),
        str(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH}) EXPECT_EQ("ISO 527", run().phaseLabel(g.uid, p, 0)) << p;
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)),
              run().phaseLabel(g.uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", nominal strain, " + speed + ", ISO(527)ISO",
              str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", " + speed + ", ISO(527)ISO",
              str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 1).note));
    EXPECT_LT(run().value(g.uid, P::PERCENT_ELONGATION, 0, 1, 293.15),
              run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    // The resistivity pair at orientation level, one text, the bounds of
    // the notes swapped.
    const BlockOfData &r = run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
                      &c = run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    const double rho = run().value(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293);
    EXPECT_NEAR(1 / rho, run().value(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-6 / rho);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  P::ELECTRICAL_CONDUCTIVITY, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(
                                                  P::ELECTRICAL_CONDUCTIVITY, "IEC(62631-3-1)IEC"))),
              str(c.note));
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ(
        str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-1)IEC")),
        str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  }
  EXPECT_EQ(1e12, run().value(13048, P::ELECTRICAL_RESISTIVITY, 0, 0, 293));
}

// The tensile curves at 23 C to fracture: the strain rate approximated for
// an unstated speed, from zero stress, continuous, positive, ending at the
// elongation at break and above the yield strength there.
TEST(PolyethylenesP00_GHR8020ToGUR4012F, TensileCurvesToFracture) {
  for (const auto& g : GRADES) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& d = run().at(g.uid, SS, 0, 0);
    EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
              run().orientationLabel(g.uid, SS, 0, 0));
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    ASSERT_EQ(g.segments, d.getNumOfEqu());
    EXPECT_EQ(g.end, d.getTemperature(g.segments));
    EXPECT_NEAR(0.0, run().value(g.uid, SS, 0, 0, 0.0), 1e-12);
    for (int j = 1; j < g.segments; ++j) {
      const double x = d.getTemperature(j), left = DataTest::polynomialValue(d.getEquation(j - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(j), x), 1e-3 * left) << x;
    }
    for (int k = 1; k <= 100; ++k) EXPECT_GT(run().value(g.uid, SS, 0, 0, g.end * k / 100), 0.0) << k;
    EXPECT_NEAR(100 * g.end, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-6);
    EXPECT_GT(run().value(g.uid, SS, 0, 0, g.end), run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
  }
}

}  // namespace
