// The ceramic-matrix composite texts whose sources state them word for
// word: the CVI C/SiC tubes' expansion in texts that read as per cent, CTE
// texts with two-digit mantissas among them.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineCeramicMatrixCompositesP00", 389, Field::EQUATION, P::DL_L, 0, 0, 0,
     "4.994371E-08x - 1.463350E-05"},
    {"zDefineCeramicMatrixCompositesP00", 389, Field::EQUATION, P::CTE, 0, 0, 0,
     "4.994371E-08"},
    {"zDefineCeramicMatrixCompositesP00", 389, Field::EQUATION, P::CTE, 0, 1, 0,
     "12.314284E-12x + 3.833665E-08"},
    {"zDefineCeramicMatrixCompositesP00", 389, Field::EQUATION, P::CTE, 0, 2, 0,
     "13.588184E-12x + 2.506967E-08"},
    {"zDefineCeramicMatrixCompositesP00", 389, Field::EQUATION, P::CTE, 0, 3, 0,
     "19.647868E-12x + 1.442458E-08"},
    {"zDefineCeramicMatrixCompositesP00", 389, Field::EQUATION, P::MTE, 0, 0, 0,
     "4.994394E-08"},
};
// clang-format on

}  // namespace

TEST(CeramicMatrixCompositesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
