// Aluminium-magnesium alloys 5005 to 5154 (one class each), 5182 to 5356 (one class), 5454, 5456, 5457
// to 5657 (one class), 5754, 6005 to 6013 (one class), 6016 to 6060 (one
// class) and 6061 against
// handbook values at room temperature and above, and their supplied curves
// against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5005 density 2.70
// g/cm3, modulus 68.2 GPa, mean expansion 23.75e-6 1/K from 20 C to 100 C;
// rolled and drawn rod at room temperature O 125 MPa tensile and 40 MPa
// yield, H14 160 and 150 MPa, H18 200 and 195 MPa; annealed alike from
// 260 C, about 55 MPa tensile there.
const Case ALLOY_5005[] = {
    {47, "5005", RHO, 0, -1, 293, 2.70, 0.01}, {47, "5005", MTE, 0, -1, 373, 23.75e-6, 0.01},
    {47, "5005", E, 0, -1, 293, 68.2, 0.03},   {47, "5005", UTS, 0, 0, 298, 125.0, 0.03},
    {47, "5005", YS, 0, 0, 298, 40.0, 0.03},   {47, "5005", UTS, 0, 1, 298, 160.0, 0.03},
    {47, "5005", YS, 0, 1, 298, 150.0, 0.03},  {47, "5005", UTS, 0, 2, 298, 200.0, 0.03},
    {47, "5005", YS, 0, 2, 298, 195.0, 0.03},  {47, "5005", UTS, 0, 1, 533, 55.0, 0.05},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5050 density 2.69
// g/cm3, modulus 69 GPa, mean expansion 23.75e-6 1/K from 20 C to 100 C;
// at room temperature O 145 MPa tensile and 55 MPa yield, H34 190 and 165
// MPa, H38 220 and 200 MPa.
const Case ALLOY_5050[] = {
    {48, "5050", RHO, 0, -1, 293, 2.69, 0.01}, {48, "5050", MTE, 0, -1, 373, 23.75e-6, 0.01},
    {48, "5050", E, 0, -1, 293, 69.0, 0.03},   {48, "5050", UTS, 0, 0, 298, 145.0, 0.02},
    {48, "5050", YS, 0, 0, 298, 55.0, 0.02},   {48, "5050", UTS, 1, 0, 298, 190.0, 0.02},
    {48, "5050", YS, 1, 1, 298, 165.0, 0.02},  {48, "5050", UTS, 2, 1, 298, 220.0, 0.02},
    {48, "5050", YS, 2, 0, 298, 200.0, 0.02},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5052 density 2.68
// g/cm3, modulus 70.3 GPa, mean expansion 23.8e-6 1/K from 20 C to 100 C,
// thermal conductivity 138 W/m-K of the O temper at room temperature; after
// 10,000 h O 195 MPa tensile and 90 MPa yield, H32 230 and 193 MPa, H38 290
// and 255 MPa at room temperature, and the H tempers 115 and 60 MPa at
// 260 C.
const Case ALLOY_5052[] = {
    {49, "5052", RHO, 0, -1, 293, 2.68, 0.01}, {49, "5052", MTE, 0, -1, 373, 23.8e-6, 0.01},
    {49, "5052", E, 0, -1, 293, 70.3, 0.01},   {49, "5052", K, 0, 0, 300, 1.38, 0.02},
    {49, "5052", UTS, 0, 0, 298, 195.0, 0.02}, {49, "5052", YS, 0, 0, 298, 90.0, 0.02},
    {49, "5052", UTS, 1, 0, 298, 230.0, 0.02}, {49, "5052", YS, 1, 0, 298, 193.0, 0.02},
    {49, "5052", UTS, 3, 0, 298, 290.0, 0.02}, {49, "5052", YS, 3, 0, 298, 255.0, 0.02},
    {49, "5052", UTS, 3, 0, 533, 115.0, 0.05}, {49, "5052", YS, 1, 0, 533, 60.0, 0.05},
};

// ASM Handbook vol. 2: 5056 density 2.64 g/cm3, modulus 71 GPa, mean
// expansion 24.1e-6 1/K from 20 C to 100 C; at room temperature O 290 MPa
// tensile and 150 MPa yield, H38 415 and 345 MPa.
const Case ALLOY_5056[] = {
    {50, "5056", RHO, 0, -1, 293, 2.64, 0.01}, {50, "5056", MTE, 0, -1, 373, 24.1e-6, 0.01},
    {50, "5056", E, 0, -1, 293, 71.0, 0.01},   {50, "5056", UTS, 0, 0, 298, 290.0, 0.01},
    {50, "5056", YS, 0, 0, 298, 150.0, 0.01},  {50, "5056", UTS, 3, 0, 298, 415.0, 0.01},
    {50, "5056", YS, 3, 0, 298, 345.0, 0.01},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5083 density
// 2.66 g/cm3, modulus 71 GPa, mean expansion 23.8e-6 1/K from 20 C to
// 100 C, thermal conductivity 117 W/m-K of the O temper; after 10,000 h at
// room temperature O 290 MPa tensile and 145 MPa yield, H321 317 and 228
// MPa, and the O temper 115 MPa tensile at 260 C and 405 MPa at -196 C.
const Case ALLOY_5083[] = {
    {51, "5083", RHO, 0, -1, 293, 2.66, 0.01}, {51, "5083", MTE, 0, -1, 373, 23.8e-6, 0.01},
    {51, "5083", E, 0, -1, 293, 71.0, 0.01},   {51, "5083", K, 0, 0, 300, 1.17, 0.02},
    {51, "5083", UTS, 0, 2, 298, 290.0, 0.02}, {51, "5083", YS, 0, 2, 298, 145.0, 0.02},
    {51, "5083", UTS, 1, 2, 298, 317.0, 0.02}, {51, "5083", YS, 1, 2, 298, 228.0, 0.02},
    {51, "5083", UTS, 0, 2, 533, 115.0, 0.05}, {51, "5083", UTS, 0, 2, 77, 405.0, 0.02},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5086 density
// 2.66 g/cm3, modulus 71 GPa, shear modulus 26.4 GPa, mean expansion
// 23.8e-6 1/K from 20 C to 100 C, specific heat about 0.90 J/g-K at room
// temperature; at room temperature O 260 MPa tensile and 115 MPa yield,
// H32 290 and 205 MPa, H34 325 and 255 MPa; the O temper 380 MPa tensile
// at -196 C and 115 MPa at 260 C.
const Case ALLOY_5086[] = {
    {52, "5086", RHO, 0, -1, 293, 2.66, 0.01},        {52, "5086", MTE, 0, -1, 373, 23.8e-6, 0.01},
    {52, "5086", E, 0, -1, 293, 71.0, 0.01},          {52, "5086", G, 0, -1, 293, 26.4, 0.02},
    {52, "5086", CP, 0, -1, 293, 0.90 / 4.184, 0.01}, {52, "5086", UTS, 0, 0, 298, 260.0, 0.02},
    {52, "5086", YS, 0, 0, 298, 115.0, 0.02},         {52, "5086", UTS, 1, 1, 298, 290.0, 0.02},
    {52, "5086", YS, 1, 1, 298, 205.0, 0.02},         {52, "5086", UTS, 2, 1, 298, 325.0, 0.02},
    {52, "5086", YS, 2, 1, 298, 255.0, 0.02},         {52, "5086", UTS, 0, 0, 77, 380.0, 0.02},
    {52, "5086", UTS, 0, 0, 533, 115.0, 0.05},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5154 density
// 2.66 g/cm3, modulus 70.3 GPa, mean expansion 23.9e-6 1/K from 20 C to
// 100 C, thermal conductivity 127 W/m-K of the O temper at room
// temperature; at room temperature O 240 MPa tensile and 115 MPa yield,
// H32 270 and 205 MPa, H34 290 and 230 MPa, H38 330 and 270 MPa; the O
// temper 360 MPa tensile at -196 C and 115 MPa at 260 C.
const Case ALLOY_5154[] = {
    {53, "5154", RHO, 0, -1, 293, 2.66, 0.01}, {53, "5154", MTE, 0, -1, 373, 23.9e-6, 0.01},
    {53, "5154", E, 0, -1, 293, 70.3, 0.01},   {53, "5154", K, 0, 0, 293, 1.27, 0.02},
    {53, "5154", UTS, 0, 0, 298, 240.0, 0.02}, {53, "5154", YS, 0, 0, 298, 115.0, 0.02},
    {53, "5154", UTS, 1, 0, 298, 270.0, 0.02}, {53, "5154", YS, 1, 0, 298, 205.0, 0.02},
    {53, "5154", UTS, 2, 0, 298, 290.0, 0.02}, {53, "5154", YS, 2, 0, 298, 230.0, 0.02},
    {53, "5154", UTS, 3, 0, 298, 330.0, 0.02}, {53, "5154", YS, 3, 0, 298, 270.0, 0.02},
    {53, "5154", UTS, 0, 0, 77, 360.0, 0.02},  {53, "5154", UTS, 0, 0, 533, 115.0, 0.05},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5182 density
// 2.65 g/cm3, modulus 69.6 GPa, mean expansion 24.1e-6 1/K from 20 C to
// 100 C, thermal conductivity 123 W/m-K and specific heat 0.904 J/g-K at
// room temperature; 5252 density 2.67 g/cm3 and mean expansion 23.8e-6
// 1/K, 5254 2.66 g/cm3 and 23.9e-6 1/K, both modulus 70.3 GPa; 5356
// density 2.64 g/cm3, mean expansion 24.1e-6 1/K, modulus 71 GPa, the O
// temper after a long hold 285 MPa tensile and about 145 MPa yield at room
// temperature (the 4.5% magnesium alloys' 5083: 145 MPa), the H321 temper
// (5083's 317 and 228 MPa) 315 and 230 MPa, annealed by 260 C to the O
// temper's 112 MPa tensile and 75 MPa yield.
const Case ALLOYS_5182_TO_5356[] = {
    {54, "5182", RHO, 0, -1, 293, 2.65, 0.01},         {54, "5182", MTE, 0, -1, 373, 24.1e-6, 0.01},
    {54, "5182", E, 0, -1, 293, 69.6, 0.02},           {54, "5182", K, 0, -1, 293, 1.23, 0.02},
    {54, "5182", CP, 0, -1, 293, 0.904 / 4.184, 0.01}, {55, "5252", RHO, 0, -1, 293, 2.67, 0.01},
    {55, "5252", MTE, 0, -1, 373, 23.8e-6, 0.01},      {55, "5252", E, 0, -1, 293, 70.3, 0.03},
    {56, "5254", RHO, 0, -1, 293, 2.66, 0.01},         {56, "5254", MTE, 0, -1, 373, 23.9e-6, 0.01},
    {56, "5254", E, 0, -1, 293, 70.3, 0.01},           {57, "5356", RHO, 0, -1, 293, 2.64, 0.01},
    {57, "5356", MTE, 0, -1, 373, 24.1e-6, 0.01},      {57, "5356", E, 0, -1, 293, 71.0, 0.02},
    {57, "5356", UTS, 0, 0, 298, 285.0, 0.01},         {57, "5356", YS, 0, 0, 298, 145.0, 0.02},
    {57, "5356", UTS, 1, 0, 298, 315.0, 0.01},         {57, "5356", YS, 1, 0, 298, 230.0, 0.02},
    {57, "5356", UTS, 1, 0, 533, 112.0, 0.05},         {57, "5356", YS, 1, 0, 533, 75.0, 0.05},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5454 density
// 2.68 g/cm3, modulus 70.3 GPa, mean expansion 23.6e-6 1/K from 20 C to
// 100 C, specific heat 0.90 J/g-K at room temperature; at room temperature
// O 250 MPa tensile and 115 MPa yield, H32 275 and 205 MPa, H34 305 and
// 240 MPa; the H32 temper 405 MPa tensile at -196 C and the O temper
// 115 MPa at 260 C.
const Case ALLOY_5454[] = {
    {58, "5454", RHO, 0, -1, 293, 2.68, 0.01}, {58, "5454", MTE, 0, -1, 373, 23.6e-6, 0.01},
    {58, "5454", E, 0, -1, 293, 70.3, 0.01},   {58, "5454", CP, 0, -1, 293, 0.90 / 4.184, 0.01},
    {58, "5454", UTS, 0, 0, 298, 250.0, 0.02}, {58, "5454", YS, 0, 0, 298, 115.0, 0.02},
    {58, "5454", UTS, 1, 0, 298, 275.0, 0.02}, {58, "5454", YS, 1, 0, 298, 205.0, 0.02},
    {58, "5454", UTS, 2, 0, 298, 305.0, 0.02}, {58, "5454", YS, 2, 0, 298, 240.0, 0.02},
    {58, "5454", UTS, 1, 0, 77, 405.0, 0.02},  {58, "5454", UTS, 0, 0, 533, 115.0, 0.05},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5456 density
// 2.66 g/cm3, modulus 71 GPa, mean expansion 23.9e-6 1/K from 20 C to
// 100 C, thermal conductivity 117 W/m-K at room temperature; at room
// temperature O 310 MPa tensile and 160 MPa yield, H321 350 and 255 MPa;
// the O temper annealed to about 115 MPa tensile at 260 C.  The source's
// cryogenic expansion gives a mean coefficient of 23.1e-6 1/K from 20 C
// to 100 C, 3% below the handbook's; kept as given.
const Case ALLOY_5456[] = {
    {59, "5456", RHO, 0, -1, 293, 2.66, 0.01},
    {59, "5456", MTE, 0, -1, 373, 23.9e-6, 0.02, HandbookCheck::Source::FROM_QUOTED, DLL},
    {59, "5456", E, 0, -1, 293, 71.0, 0.02},
    {59, "5456", K, 0, 0, 300, 1.17, 0.02},
    {59, "5456", UTS, 0, 0, 298, 310.0, 0.01},
    {59, "5456", YS, 0, 0, 298, 160.0, 0.01},
    {59, "5456", UTS, 2, 0, 298, 350.0, 0.01},
    {59, "5456", YS, 2, 0, 298, 255.0, 0.01},
    {59, "5456", UTS, 0, 0, 533, 115.0, 0.05},
};

// ASM Handbook vol. 2: 5457 and 5657 density 2.69 g/cm3, modulus 68.9 GPa,
// 5652 2.68 g/cm3 and 70.3 GPa, all three a mean expansion of 23.8e-6 1/K
// from 20 C to 100 C.
const Case ALLOYS_5457_TO_5657[] = {
    {60, "5457", RHO, 0, -1, 293, 2.69, 0.01},    {60, "5457", MTE, 0, -1, 373, 23.8e-6, 0.01},
    {60, "5457", E, 0, -1, 293, 68.9, 0.01},      {61, "5652", RHO, 0, -1, 293, 2.68, 0.01},
    {61, "5652", MTE, 0, -1, 373, 23.8e-6, 0.01}, {61, "5652", E, 0, -1, 293, 70.3, 0.02},
    {62, "5657", RHO, 0, -1, 293, 2.69, 0.01},    {62, "5657", MTE, 0, -1, 373, 23.8e-6, 0.01},
    {62, "5657", E, 0, -1, 293, 68.9, 0.01},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5754 density
// 2.67 g/cm3, modulus 70.5 GPa (the family's shared modulus, 69.1 GPa,
// within 2%), mean expansion 23.9e-6 1/K from 20 C to 100 C and 25.9e-6
// 1/K from 20 C to 300 C; the O temper 220 MPa tensile at room temperature, which
// the as-received hot-extruded rod has.
const Case ALLOY_5754[] = {
    {63, "5754", RHO, 0, -1, 293, 2.67, 0.01}, {63, "5754", MTE, 0, -1, 373, 23.9e-6, 0.02},
    {63, "5754", E, 0, -1, 293, 70.5, 0.02},   {63, "5754", MTE, 0, -1, 573, 25.9e-6, 0.02},
    {63, "5754", UTS, 0, 0, 293, 220.0, 0.03},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6005 density
// 2.70 g/cm3, modulus 68.9 GPa, mean expansion 23.5e-6 1/K from 20 C to
// 100 C and, as the 6000 alloys' 6061, 25.2e-6 1/K from 20 C to 300 C, T5
// extrusions 305 MPa tensile and 270 MPa yield; 6010 density 2.70 g/cm3
// and mean expansion 23.2e-6 1/K.
const Case ALLOYS_6005_TO_6013[] = {
    {64, "6005", RHO, 0, -1, 293, 2.70, 0.01},    {64, "6005", MTE, 0, -1, 373, 23.5e-6, 0.01},
    {64, "6005", MTE, 0, -1, 573, 25.2e-6, 0.01}, {64, "6005", E, 0, -1, 293, 68.9, 0.01},
    {64, "6005", UTS, 0, 0, 298, 305.0, 0.01},    {64, "6005", YS, 0, 0, 298, 270.0, 0.01},
    {66, "6010", RHO, 0, -1, 293, 2.70, 0.01},    {66, "6010", MTE, 0, -1, 373, 23.2e-6, 0.01},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6016 density
// 2.70 g/cm3, 6053 2.69 g/cm3 with 6061's mean expansion of 23.6e-6 1/K
// from 20 C to 100 C; 6060 density 2.70 g/cm3, specific heat 0.898 J/g-K
// at room temperature, about 1.04 J/g-K at 600 K as aluminium's.
const Case ALLOYS_6016_TO_6060[] = {
    {10307, "6016", RHO, 0, -1, 293, 2.70, 0.01},      {68, "6053", RHO, 0, -1, 293, 2.69, 0.01},
    {68, "6053", MTE, 0, -1, 373, 23.6e-6, 0.02},      {69, "6060", RHO, 0, -1, 293, 2.70, 0.01},
    {69, "6060", CP, 0, -1, 293, 0.898 / 4.184, 0.02}, {69, "6060", CP, 0, -1, 600, 1.04 / 4.184, 0.02},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6061 density
// 2.70 g/cm3, modulus 68.9 GPa, mean expansion 23.6e-6 1/K from 20 C to
// 100 C, thermal conductivity 167 W/m-K of the T6 tempers and specific
// heat 0.896 J/g-K at room temperature, resistivity 3.99e-8 ohm-m (43%
// IACS) of the T6 temper; after 10,000 h the T6 tempers 310 MPa tensile
// and 276 MPa yield at room temperature, 290 and 262 MPa at 100 C and 131
// and 103 MPa at 205 C, T4 240 and 145 MPa, the O temper 125 and 55 MPa at
// room temperature.
const Case ALLOY_6061[] = {
    {70, "6061", RHO, 0, -1, 293, 2.70, 0.01},        {70, "6061", MTE, 0, -1, 373, 23.6e-6, 0.02},
    {70, "6061", E, 0, -1, 293, 68.9, 0.01},          {70, "6061", K, 0, 1, 298, 1.67, 0.02},
    {70, "6061", CP, 0, 0, 293, 0.896 / 4.184, 0.01}, {70, "6061", RES, 0, 0, 293, 3.99e-8, 0.04},
    {70, "6061", UTS, 3, 0, 298, 310.0, 0.01},        {70, "6061", YS, 3, 0, 298, 276.0, 0.01},
    {70, "6061", UTS, 3, 0, 373, 290.0, 0.01},        {70, "6061", YS, 3, 0, 373, 262.0, 0.01},
    {70, "6061", UTS, 3, 0, 478, 131.0, 0.03},        {70, "6061", YS, 3, 0, 478, 103.0, 0.05},
    {70, "6061", UTS, 1, 0, 298, 240.0, 0.01},        {70, "6061", YS, 1, 0, 298, 145.0, 0.01},
    {70, "6061", UTS, 0, 0, 298, 125.0, 0.01},        {70, "6061", YS, 0, 0, 298, 55.0, 0.01},
};

// One class a row: its handbook cases, the slack its rupture curves need
// (5050's H38 master curve is flat at its start) and how many isochronous
// curves it supplies.
struct ClassAudit {
  int part;
  void (*check)(const HandbookCheck::Family&);
  double ruptureSlack;
  int isochronousCurves;
};

const ClassAudit CLASSES[] = {
    {22, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5005); }, 0.0, 45},
    {23, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5050); }, 0.001, 26},
    {24, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5052); }, 0.0, 77},
    {25, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5056); }, 0.0, 24},
    {26, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5083); }, 0.0, 40},
    {27, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5086); }, 0.0, 47},
    {28, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5154); }, 0.0, 61},
    {29, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOYS_5182_TO_5356); }, 0.0, 6},
    {30, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5454); }, 0.0, 37},
    {31, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5456); }, 0.0, 37},
    {32, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOYS_5457_TO_5657); }, 0.0, 0},
    {33, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_5754); }, 0.0, 0},
    {34, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOYS_6005_TO_6013); }, 0.0, 0},
    {35, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOYS_6016_TO_6060); }, 0.0, 0},
    {36, [](const HandbookCheck::Family& f) { AlAlloysTest::expectHandbookCases(f, ALLOY_6061); }, 0.0, 183},
};

const HandbookCheck::Family& alloy(const ClassAudit& c) { return AlAlloysTest::handbookClass(c.part); }

}  // namespace

TEST(AlAlloysP22_P36Handbook, ValuesAgreeWithTheHandbook) {
  for (const ClassAudit& c : CLASSES) {
    SCOPED_TRACE(c.part);
    c.check(alloy(c));
  }
}

// Strength falls with temperature, rupture and creep strength and the S-N
// curves with time; the metal expands faster and grows less dense as it
// warms.  5052, whose data also hold its conductivity and stress-strain
// curves, conducts better annealed and keeps those curves positive, as
// 5086, 5154 and 5182 keep their stress-strain curves and diffusivity.
TEST(AlAlloysP22_P36Handbook, StrengthFallsExpansionRises) {
  for (const ClassAudit& c : CLASSES) {
    SCOPED_TRACE(c.part);
    AlAlloysTest::expectHeldCreepAndExpansionTrends(alloy(c), c.ruptureSlack);
  }
  const HandbookCheck::Family& alloy5052 = AlAlloysTest::handbookClass(24);
  alloy5052.expectTrend(K, 1, 0.001, 300);
  alloy5052.expectYieldBelowTensile();
  alloy5052.expectNonNegative({DefinePropNames::TRUE_STRESS_TRUE_STRAIN, K});
  for (int part : {27, 28, 29})
    AlAlloysTest::handbookClass(part).expectNonNegative({DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DIF});
  // 5754's batch: its specific heat rises as it warms; its flow curves,
  // elongations and diffusivity stay positive
  const HandbookCheck::Family& alloy5754 = AlAlloysTest::handbookClass(33);
  alloy5754.expectTrend(CP, 1, 0.0, 813.16);
  alloy5754.expectNonNegative({DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN,
                               DefinePropNames::PERCENT_ELONGATION, DIF, CP});
  // and the hot flow curves of 6005 and 6009 and 6013's T6 sheet
  AlAlloysTest::handbookClass(34).expectNonNegative(
      {DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN});
  // 6060's specific heat rises from 4 K as 6061's; the sheets' and the
  // tube's flow curves and the tube's fatigue curves stay positive
  const HandbookCheck::Family& alloys6016To6060 = AlAlloysTest::handbookClass(35);
  alloys6016To6060.expectTrend(CP, 1, 0.0, 811);
  alloys6016To6060.expectNonNegative({DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::FATIGUE_E_N_CURVE,
                                      DefinePropNames::FATIGUE_S_N_CURVE, CP, CTE, RHO});
  // 6061: the yield below the tensile strength in every temper, the
  // specific heat rising from 4 K, the conductivities, diffusivities, the
  // resistivity and the flow curves positive, the resistivity rising to
  // 293 K
  const HandbookCheck::Family& alloy6061 = AlAlloysTest::handbookClass(36);
  alloy6061.expectYieldBelowTensile();
  alloy6061.expectTrend(CP, 1, 0.0, 900.16);
  alloy6061.expectTrend(RES, 1, 0.0, 293);
  alloy6061.expectNonNegative({K, DIF, RES, CP, DefinePropNames::HEMI_TOTAL_EMISSIVITY,
                               DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN});
}

// The isochronous curves supplied stay positive and rise with strain.
TEST(AlAlloysP22_P36Handbook, SuppliedIsochronousCurvesRise) {
  for (const ClassAudit& c : CLASSES) {
    SCOPED_TRACE(c.part);
    AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(c), c.isochronousCurves);
  }
}
