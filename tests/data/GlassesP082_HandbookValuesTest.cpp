// The Nikon special short flints, lanthanum flints, lanthanum crowns and lanthanum dense flints from zDefineGlassesP082
// on against well-established values of their kind: n_d and n_e against the glass codes, the index at 85 C about
// 3E-04 above n_d (dn/dT of a dense glass, 2 to 7E-06/K), the moduli of dense flints and lanthanum glasses (about 90
// to 120 GPa), the density of lanthanum glasses (3.3 to 4.3 g/cm^3) and their mean expansion to 300 C (about 6 to
// 10E-06/K), and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

// Gives the three tests below one shared family, built on the first call and not at program start.
// A function-local static is initialized exactly once, so whichever test runs first triggers the
// building, the order of the tests does not matter, and a test run on its own through a filter
// still finds its glasses. It is handed out as const because the tests share it. The unnamed
// namespace keeps this function apart from the glasses() of other test sources, which stands for
// other classes.
const HandbookCheck::Family& glasses() {
  // The span takes in both ends: J-KZFH7 of CASES is loaded by class 82 and J-LASF01 by class 92,
  // eleven classes of three glasses each. Every row of CASES has to name a glass within it, so a
  // row for J-LASF010, which class 93 loads, needs the upper bound raised first, and that also
  // puts the new class through the sign and trend tests. The rows open with unique IDs, which do
  // not follow the load order: J-LAK01 is 14012 in class 87, J-LAK7 is 14003 in class 91.
  static const HandbookCheck::Family f(GlassesTest::classNames(82, 92), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  // Returning a reference is valid here because the static outlives the call and lasts until the
  // program exits; with an ordinary local it would dangle.
  return f;
}

// clang-format off
const Case CASES[] = {
    {13941, "Nikon J-KZFH7", NWL, 0, 5, 587.56, 1.732, 0.001},
    {13941, "Nikon J-KZFH7", NWL, 0, 5, 546.07, 1.736, 0.001},
    {13942, "Nikon J-KZFH9", NWL, 0, 5, 587.56, 1.738, 0.001},
    {13942, "Nikon J-KZFH9", NWL, 0, 5, 546.07, 1.743, 0.001},
    {13943, "Nikon J-KZFH10", NWL, 0, 5, 587.56, 1.789, 0.001},
    {13943, "Nikon J-KZFH10", NWL, 0, 5, 546.07, 1.795, 0.001},
    {14022, "Nikon J-LAF01", NWL, 0, 5, 546.07, 1.703, 0.001},
    {14023, "Nikon J-LAF02", NWL, 0, 5, 587.56, 1.720, 0.001},
    {14023, "Nikon J-LAF02", NWL, 0, 5, 546.07, 1.724, 0.001},
    {14024, "Nikon J-LAF04", NWL, 0, 5, 587.56, 1.757, 0.001},
    {14024, "Nikon J-LAF04", NWL, 0, 5, 546.07, 1.761, 0.001},
    {14025, "Nikon J-LAF05", NWL, 0, 5, 546.07, 1.767, 0.001},
    {14026, "Nikon J-LAF09", NWL, 0, 5, 587.56, 1.697, 0.001},
    {14026, "Nikon J-LAF09", NWL, 0, 5, 546.07, 1.700, 0.001},
    {13941, "Nikon J-KZFH7", NT, 0, 3, 358.15, 1.7324, 1e-4},
    {13942, "Nikon J-KZFH9", NT, 0, 3, 358.15, 1.7384, 1e-4},
    {13943, "Nikon J-KZFH10", NT, 0, 3, 358.15, 1.7893, 1e-4},
    {14022, "Nikon J-LAF01", NT, 0, 3, 358.15, 1.7003, 1e-4},
    {14024, "Nikon J-LAF04", NT, 0, 3, 358.15, 1.7573, 1e-4},
    {14025, "Nikon J-LAF05", NT, 0, 3, 358.15, 1.7623, 1e-4},
    {13941, "Nikon J-KZFH7", E, 0, -1, 293.15, 100, 0.1},
    {14022, "Nikon J-LAF01", E, 0, -1, 293.15, 105, 0.1},
    {14025, "Nikon J-LAF05", E, 0, -1, 293.15, 110, 0.1},
    {14023, "Nikon J-LAF02", RHO, 0, -1, 293.15, 3.9, 0.1},
    {14026, "Nikon J-LAF09", RHO, 0, -1, 293.15, 3.9, 0.1},
    {13940, "Nikon J-KZFH6", MTE, 0, -1, 573, 8e-6, 0.25},
    {14022, "Nikon J-LAF01", MTE, 0, -1, 573, 8e-6, 0.25},
    {14024, "Nikon J-LAF04", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14027, "Nikon J-LAF010", NWL, 0, 5, 587.56, 1.743, 0.001},
    {14027, "Nikon J-LAF010", NWL, 0, 5, 546.07, 1.747, 0.001},
    {14028, "Nikon J-LAF016", NWL, 0, 5, 587.56, 1.801, 0.001},
    {14028, "Nikon J-LAF016", NWL, 0, 5, 546.07, 1.806, 0.001},
    {14027, "Nikon J-LAF010", NT, 0, 3, 358.15, 1.7435, 1e-4},
    {14028, "Nikon J-LAF016", NT, 0, 3, 358.15, 1.8013, 1e-4},
    {14027, "Nikon J-LAF010", E, 0, -1, 293.15, 105, 0.1},
    {14028, "Nikon J-LAF016", E, 0, -1, 293.15, 110, 0.1},
    {14027, "Nikon J-LAF010", RHO, 0, -1, 293.15, 4.1, 0.1},
    {14029, "Nikon J-LAF016HS", RHO, 0, -1, 293.15, 3.7, 0.1},
    {14027, "Nikon J-LAF010", MTE, 0, -1, 573, 6.5e-6, 0.2},
    {14028, "Nikon J-LAF016", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14019, "Nikon J-LAF2", NWL, 0, 5, 587.56, 1.744, 0.001},
    {14019, "Nikon J-LAF2", NWL, 0, 5, 546.07, 1.748, 0.001},
    {14020, "Nikon J-LAF3", NWL, 0, 5, 587.56, 1.717, 0.001},
    {14020, "Nikon J-LAF3", NWL, 0, 5, 546.07, 1.721, 0.001},
    {14021, "Nikon J-LAF7", NWL, 0, 5, 587.56, 1.750, 0.001},
    {14021, "Nikon J-LAF7", NWL, 0, 5, 546.07, 1.755, 0.001},
    {14019, "Nikon J-LAF2", NT, 0, 3, 358.15, 1.7443, 1e-4},
    {14020, "Nikon J-LAF3", NT, 0, 3, 358.15, 1.7173, 1e-4},
    {14021, "Nikon J-LAF7", NT, 0, 3, 358.15, 1.7498, 1e-4},
    {14020, "Nikon J-LAF3", E, 0, -1, 293.15, 100, 0.1},
    {14021, "Nikon J-LAF7", RHO, 0, -1, 293.15, 3.7, 0.1},
    {14019, "Nikon J-LAF2", MTE, 0, -1, 573, 7e-6, 0.2},
    {14020, "Nikon J-LAF3", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14030, "Nikon J-LAFH3", NWL, 0, 5, 587.56, 1.795, 0.001},
    {14030, "Nikon J-LAFH3", NWL, 0, 5, 546.07, 1.802, 0.001},
    {14012, "Nikon J-LAK01", NWL, 0, 5, 587.56, 1.640, 0.001},
    {14012, "Nikon J-LAK01", NWL, 0, 5, 546.07, 1.643, 0.001},
    {14031, "Nikon J-LAFH3HS", NT, 0, 3, 358.15, 1.7953, 1e-4},
    {14012, "Nikon J-LAK01", NT, 0, 3, 358.15, 1.6402, 1e-4},
    {14030, "Nikon J-LAFH3", E, 0, -1, 293.15, 100, 0.1},
    {14012, "Nikon J-LAK01", E, 0, -1, 293.15, 125, 0.1},
    {14030, "Nikon J-LAFH3", RHO, 0, -1, 293.15, 3.6, 0.1},
    {14012, "Nikon J-LAK01", MTE, 0, -1, 573, 7e-6, 0.2},
    {14017, "Nikon J-LAK011", NWL, 0, 5, 587.56, 1.741, 0.001},
    {14017, "Nikon J-LAK011", NWL, 0, 5, 546.07, 1.744, 0.001},
    {14013, "Nikon J-LAK02", NWL, 0, 5, 587.56, 1.670, 0.001},
    {14013, "Nikon J-LAK02", NWL, 0, 5, 546.07, 1.673, 0.001},
    {14014, "Nikon J-LAK04", NWL, 0, 5, 587.56, 1.651, 0.001},
    {14014, "Nikon J-LAK04", NWL, 0, 5, 546.07, 1.654, 0.001},
    {14017, "Nikon J-LAK011", NT, 0, 3, 358.15, 1.7413, 1e-4},
    {14013, "Nikon J-LAK02", NT, 0, 3, 358.15, 1.6703, 1e-4},
    {14017, "Nikon J-LAK011", E, 0, -1, 293.15, 105, 0.1},
    {14014, "Nikon J-LAK04", E, 0, -1, 293.15, 100, 0.1},
    {14013, "Nikon J-LAK02", RHO, 0, -1, 293.15, 3.7, 0.1},
    {14017, "Nikon J-LAK011", MTE, 0, -1, 573, 6.5e-6, 0.2},
    {14014, "Nikon J-LAK04", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14015, "Nikon J-LAK06", NWL, 0, 5, 587.56, 1.678, 0.001},
    {14015, "Nikon J-LAK06", NWL, 0, 5, 546.07, 1.681, 0.001},
    {14016, "Nikon J-LAK09", NWL, 0, 5, 587.56, 1.734, 0.001},
    {14016, "Nikon J-LAK09", NWL, 0, 5, 546.07, 1.737, 0.001},
    {14007, "Nikon J-LAK10", NWL, 0, 5, 587.56, 1.720, 0.001},
    {14007, "Nikon J-LAK10", NWL, 0, 5, 546.07, 1.723, 0.001},
    {14015, "Nikon J-LAK06", NT, 0, 3, 358.15, 1.6782, 1e-4},
    {14007, "Nikon J-LAK10", NT, 0, 3, 358.15, 1.7203, 1e-4},
    {14016, "Nikon J-LAK09", E, 0, -1, 293.15, 100, 0.1},
    {14007, "Nikon J-LAK10", E, 0, -1, 293.15, 105, 0.1},
    {14016, "Nikon J-LAK09", RHO, 0, -1, 293.15, 3.9, 0.1},
    {14015, "Nikon J-LAK06", MTE, 0, -1, 573, 7e-6, 0.2},
    {14007, "Nikon J-LAK10", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14008, "Nikon J-LAK12", NWL, 0, 5, 587.56, 1.678, 0.001},
    {14008, "Nikon J-LAK12", NWL, 0, 5, 546.07, 1.681, 0.001},
    {14009, "Nikon J-LAK13", NWL, 0, 5, 587.56, 1.694, 0.001},
    {14009, "Nikon J-LAK13", NWL, 0, 5, 546.07, 1.697, 0.001},
    {14010, "Nikon J-LAK14", NWL, 0, 5, 587.56, 1.697, 0.001},
    {14010, "Nikon J-LAK14", NWL, 0, 5, 546.07, 1.700, 0.001},
    {14009, "Nikon J-LAK13", NT, 0, 3, 358.15, 1.6938, 1e-4},
    {14010, "Nikon J-LAK14", NT, 0, 3, 358.15, 1.6971, 1e-4},
    {14008, "Nikon J-LAK12", E, 0, -1, 293.15, 95, 0.1},
    {14010, "Nikon J-LAK14", E, 0, -1, 293.15, 105, 0.1},
    {14008, "Nikon J-LAK12", RHO, 0, -1, 293.15, 3.7, 0.1},
    {14008, "Nikon J-LAK12", MTE, 0, -1, 573, 8.5e-6, 0.2},
    {14010, "Nikon J-LAK14", MTE, 0, -1, 573, 6.5e-6, 0.2},
    {14011, "Nikon J-LAK18", NWL, 0, 5, 587.56, 1.729, 0.001},
    {14011, "Nikon J-LAK18", NWL, 0, 5, 546.07, 1.732, 0.001},
    {14003, "Nikon J-LAK7", NWL, 0, 5, 587.56, 1.652, 0.001},
    {14003, "Nikon J-LAK7", NWL, 0, 5, 546.07, 1.654, 0.001},
    {14004, "Nikon J-LAK7R", NWL, 0, 5, 587.56, 1.652, 0.001},
    {14004, "Nikon J-LAK7R", NWL, 0, 5, 546.07, 1.654, 0.001},
    {14011, "Nikon J-LAK18", NT, 0, 3, 358.15, 1.7294, 1e-4},
    {14003, "Nikon J-LAK7", NT, 0, 3, 358.15, 1.6519, 1e-4},
    {14004, "Nikon J-LAK7R", NT, 0, 3, 358.15, 1.6519, 1e-4},
    {14011, "Nikon J-LAK18", E, 0, -1, 293.15, 115, 0.1},
    {14003, "Nikon J-LAK7", E, 0, -1, 293.15, 100, 0.1},
    {14004, "Nikon J-LAK7R", E, 0, -1, 293.15, 100, 0.1},
    {14011, "Nikon J-LAK18", RHO, 0, -1, 293.15, 4.2, 0.1},
    {14003, "Nikon J-LAK7", RHO, 0, -1, 293.15, 3.3, 0.1},
    {14011, "Nikon J-LAK18", MTE, 0, -1, 573, 6.5e-6, 0.2},
    {14003, "Nikon J-LAK7", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14004, "Nikon J-LAK7R", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {14005, "Nikon J-LAK8", NWL, 0, 5, 587.56, 1.713, 0.001},
    {14005, "Nikon J-LAK8", NWL, 0, 5, 546.07, 1.716, 0.001},
    {14006, "Nikon J-LAK9", NWL, 0, 5, 587.56, 1.691, 0.001},
    {14006, "Nikon J-LAK9", NWL, 0, 5, 546.07, 1.694, 0.001},
    {14032, "Nikon J-LASF01", NWL, 0, 5, 587.56, 1.786, 0.001},
    {14032, "Nikon J-LASF01", NWL, 0, 5, 546.07, 1.790, 0.001},
    {14005, "Nikon J-LAK8", NT, 0, 3, 358.15, 1.7133, 1e-4},
    {14006, "Nikon J-LAK9", NT, 0, 3, 358.15, 1.6913, 1e-4},
    {14032, "Nikon J-LASF01", NT, 0, 3, 358.15, 1.7862, 1e-4},
    {14005, "Nikon J-LAK8", E, 0, -1, 293.15, 110, 0.1},
    {14006, "Nikon J-LAK9", E, 0, -1, 293.15, 115, 0.1},
    {14032, "Nikon J-LASF01", E, 0, -1, 293.15, 110, 0.1},
    {14005, "Nikon J-LAK8", RHO, 0, -1, 293.15, 3.7, 0.1},
    {14006, "Nikon J-LAK9", RHO, 0, -1, 293.15, 3.5, 0.1},
    {14032, "Nikon J-LASF01", RHO, 0, -1, 293.15, 4.2, 0.1},
    {14005, "Nikon J-LAK8", MTE, 0, -1, 573, 6.5e-6, 0.2},
    {14006, "Nikon J-LAK9", MTE, 0, -1, 573, 7e-6, 0.2},
    {14032, "Nikon J-LASF01", MTE, 0, -1, 573, 7e-6, 0.2},
};
// clang-format on

}  // namespace

// The 137 is the number of rows in CASES and has to change with the table. Index rows against
// wavelength use orientation 5, the 20 C curve; index rows against temperature use orientation 3,
// the 587.6 nm line, at 358.15 K, which is 85 C. Those 65 K at 2 to 7E-06/K raise the index by
// 1.3E-04 to 4.6E-04, hence J-KZFH7's 1.7324 beside its n_d of 1.732. The last column reads as a
// fraction of the value, since 0.2 beside an expansion of 7E-06 could not be an absolute margin: a
// modulus of 100 with 0.1 spans 90 to 110.
TEST(GlassesP082_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 137); }

// Works on the whole family and not on CASES, so a glass with a single row there, such as J-KZFH6
// with its mean expansion or J-LAF016HS with its density, still has its curves checked for sign.
// It complements the test above: the cases pin a curve at one temperature or wavelength, while
// this one samples along it and can catch a polynomial that dips below zero between or beyond
// those points.
TEST(GlassesP082_HandbookValues, SuppliedCurvesArePositive) {
  // The list holds only properties that cannot be negative for these glasses: density, the mean
  // and instantaneous expansion coefficients, the index against wavelength and against
  // temperature, and the transmission. A property added here must share that trait. The relative
  // expansion dL/L does not, as it passes through zero at its reference temperature and is
  // negative below it for a glass that expands on heating. The index curves are tested for their
  // own sign and not for their slope, so an index falling with temperature would still pass.
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises from the absorption edge to past 430 nm.
TEST(GlassesP082_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
