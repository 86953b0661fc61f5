// Handbook values of RGT-4, RGT-13, RR1000, SRR99, Supertherm and Tribaloy
// 700 (zDefineNiAlloysP80) in the storage units (g/cm3, 1/K, W/cm-K, GPa,
// MPa).  RR1000 and SRR99 against values of the grades; RGT-4 and RGT-13
// against the aged Nimonic 80A and Nimonic 90 bar they are made like,
// Supertherm against the cast HP heat-resisting alloys and Tribaloy 700
// against the nickel-molybdenum-chromium alloys, with the wider tolerances
// of a class.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP80 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1960, "RGT-4", MTE, 0, -1, 373, 12.7e-6, 0.05},    {1960, "RGT-4", K, 0, -1, 293, 0.112, 0.10},
    {1960, "RGT-4", UTS, 0, -1, 293, 1240, 0.08},       {1960, "RGT-4", YS, 0, -1, 922, 700, 0.10},
    {1961, "RGT-13", MTE, 0, -1, 373, 12.7e-6, 0.05},   {1961, "RGT-13", UTS, 0, -1, 293, 1235, 0.08},
    {1961, "RGT-13", YS, 0, -1, 922, 750, 0.10},        {10221, "RR1000", RHO, 0, -1, 293, 7.9, 0.01},
    {10221, "RR1000", UTS, 0, -1, 293, 1450, 0.05},     {10221, "RR1000", YS, 0, -1, 293, 1070, 0.06},
    {10221, "RR1000", YS, 0, -1, 973, 1000, 0.06},      {3365, "SRR99", RHO, 0, -1, 293, 8.56, 0.01},
    {3365, "SRR99", E, 0, 0, 293, 125, 0.05},           {3365, "SRR99", E, 0, 2, 293, 300, 0.06},
    {3365, "SRR99", E, 0, 0, 1173, 98, 0.08},           {3365, "SRR99", YS, 0, 0, 293, 900, 0.08},
    {3365, "SRR99", YS, 0, 0, 1032, 1000, 0.10},        {1962, "Supertherm", K, 0, -1, 293, 0.115, 0.10},
    {1962, "Supertherm", E, 0, -1, 293, 190, 0.10},     {14909, "Tribaloy 700", MTE, 0, -1, 373, 11.3e-6, 0.08},
    {14909, "Tribaloy 700", K, 0, -1, 293, 0.10, 0.15},
};

}  // namespace NiAlloysHandbookP80
