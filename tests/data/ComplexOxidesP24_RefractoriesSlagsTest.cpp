// The glass-furnace refractories and the calcium-silicate, Cr2O3-bearing and
// blast-furnace slags (zDefineComplexOxidesP24): the record table with its
// three separators and compositions, the refractories' expansion family,
// shared conductivities and resistivity twins, and the histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

const Oxides& run() { return classRun(24, 1700, 33); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

std::string family(const char* elements) { return elements + str(CompoStr::COMPLEX_OXIDES_FAMILY); }

TEST(ComplexOxidesP24_RefractoriesSlags, RecordsInOrder) {
  const int separators[] = {9, 18, 26};
  const char* oxides[] = {
      "94.1 Al2O3, 5.7 Na2O, 0.1 SiO2, 0.01 CaO, 0.01 MgO, 0.02 Fe2O3 (wt %)",
      "94.6 Al2O3, 4 Na2O, 1 SiO2, 0.2 CaO, 0.01 MgO, 0.02 Fe2O3 (wt %)",
      "99.1 Al2O3, 0.3 Na2O, 0.3 SiO2, 0.01 CaO, 0.01 MgO, 0.02 Fe2O3 (wt %)",
      "35.4 ZrO2, 48 Al2O3, 1.5 Na2O, 15 SiO2, 0.01 CaO, 0.01 MgO, 0.04 Fe2O3, 0.04 TiO2 (wt %)",
      "37.2 ZrO2, 47 Al2O3, 1.5 Na2O, 14.15 SiO2, 0.01 CaO, 0.01 MgO, 0.04 Fe2O3, 0.04 TiO2 (wt %)",
      "40 ZrO2, 45.4 Al2O3, 1.5 Na2O, 13 SiO2, 0.01 CaO, 0.01 MgO, 0.04 Fe2O3, 0.04 TiO2 (wt %)",
      "93.8 ZrO2, 0.6 Al2O3, 0.3 Na2O, 4.1 SiO2, 0.5 B2O3, 0.01 CaO, 0.01 MgO, 0.2 Fe2O3, 0.04 TiO2 (wt %)",
      "93.8 ZrO2, 0.6 Al2O3, 4.1 SiO2, 0.6 B2O3, 0.03 Fe2O3, 0.05 TiO2 (wt %)"};
  const MaterialRow refractories[] = {
      {0, 687, "Monofrax H", family("Al Na O "), compounds(oxides[0]), 5, 0},
      {1, 688, "Monofrax M", family("Al Na O "), compounds(oxides[1]), 7, 0},
      {2, 689, "Monofrax A", family("Al O "), compounds(oxides[2]), 7, 0},
      {3, 690, "Monofrax CS-3", family("Al Zr Si O "), compounds(oxides[3]), 9, 0},
      {4, 691, "Monofrax CS-4", family("Al Zr Si O "), compounds(oxides[4]), 1, 1},
      {5, 692, "Monofrax CS-5", family("Al Zr Si O "), compounds(oxides[5]), 9, 0},
      {6, 693, "Monofrax Z", family("Al Zr Si O "), compounds(oxides[6]), 3, 1},
      {7, 694, "SCIMOS CZ", family("Al Zr Si O "), compounds(oxides[7]), 3, 1},
      {8, 695, "SCIMOS A-2", family("Al Zr Si O "), "99.8 CC(Al2O3)CC, 0.2 other oxides (wt %)", 7, 0},
  };
  for (int s : separators) SimpleOxidesTest::expectSeparator(run().record(s), "O");
  expectMaterials(run(), refractories);
  EXPECT_EQ(run().start() + 33, run().end());
  // The slags take their compositions from their names.
  const struct {
    int first;
    long uid;
    int count;
    const char* family;
    int sets;
  } groups[] = {{10, 16743, 8, "Ca Si O ", 1}, {19, 16806, 7, "Ca Si O ", 1}, {27, 16821, 6, "Ca Si Al O ", 5}};
  for (const auto& g : groups)
    for (int i = 0; i < g.count; ++i) {
      const Material& r = run().record(g.first + i);
      const std::string name = str(r.getFullName());
      const MaterialRow row[] = {
          {g.first + i, g.uid + i, name.c_str(), family(g.family), compounds(name.c_str()), g.sets, 0}};
      expectMaterials(run(), row);
      EXPECT_NE(std::string::npos, name.find(" (wt %) slag")) << name;
    }
}

// The expansion family of each refractory: dL/L zero at 293 K, the density
// its value there over (1 + dL/L)^3 within 0.01 %.
TEST(ComplexOxidesP24_RefractoriesSlags, RefractoryExpansion) {
  for (long uid : {687L, 688L, 689L, 690L, 692L, 695L}) {
    EXPECT_NEAR(0, value(uid, P::DL_L, 0, -1, 293), 1e-11) << uid;
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0), 1e-4);
  }
}

// The AZS grades share one conductivity and the high-zirconia grades
// another, at phase or porosity level; each electrical pair is one curve
// whose note is the record note.
TEST(ComplexOxidesP24_RefractoriesSlags, SharedConductivitiesAndTwins) {
  const BlockOfData& azs = run().at(690, P::THERMAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectSameCurve(azs, run().at(691, P::THERMAL_CONDUCTIVITY, 0));
  FeAlloysTest::expectSameCurve(azs, run().at(692, P::THERMAL_CONDUCTIVITY, 0, 0));
  FeAlloysTest::expectSameCurve(run().at(693, P::THERMAL_CONDUCTIVITY, 0, 0),
                                run().at(694, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("0.56% apparent porosity", run().orientationLabel(692, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(692, P::SPECIFIC_HEAT, 0, 0));
  for (long uid : {688L, 689L, 690L, 692L, 693L, 694L, 695L}) {
    const int o = uid >= 692 ? 0 : -1;
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    FeAlloysTest::expectTwin(rho, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o), str(rho.note));
    // The conductivity carries the record note, Monofrax M's after its range.
    const std::string lead = uid == 688 ? "interpolated between $$20C$$ and $$400C$$, " : "";
    EXPECT_EQ(lead + str(rho.note), str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0, o).note)) << uid;
  }
}

// The slags' melts: viscosities Arrhenius, falling with temperature; the
// refractories carry the default history, the slags "978".
TEST(ComplexOxidesP24_RefractoriesSlags, SlagMeltsAndHistories) {
  for (int i : {10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25}) {
    const long uid = run().record(i).getUniqueID();
    const BlockOfData& eta = run().at(uid, P::VISCOSITY, 1);
    EXPECT_EQ(9, eta.getEquationType()) << uid;
    EXPECT_GT(value(uid, P::VISCOSITY, 1, -1, eta.getTemperature(0)),
              value(uid, P::VISCOSITY, 1, -1, eta.getTemperature(1)))
        << uid;
  }
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 33, [&](long uid, int, int, int) { return uid < 1000 ? byDefault : std::string("978"); });
}

}  // namespace
