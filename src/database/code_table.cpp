/*
 * Holds the code list and looks it up both ways, by index and by code; both count from 1, one
 * above the array position, which leaves 0 free to mean no code.
 */
#include "database/code_table.h"

#include <array>

namespace tw {

namespace {

// The order carries meaning: a code's place gives its index, so inserting or swapping entries
// renumbers codes. Too many entries fail to compile, but too few would leave empty ones at the
// end, which CodeIndex would then match for an empty string.
constexpr std::array<std::string_view, kCodeCount> kCodes = {
    // 1 to 109: the default set table.
    "AEM", "AET", "AHM", "AHT", "BH", "BS", "BE", "BD", "BF", "BI", "C", "DEM", "DET", "DHM", "DHT",
    "ETE", "ETM", "ETH", "EUE", "EUM", "EUH", "EFE", "EFM", "EFH", "EAE", "EAM", "EAH", "FS", "FE",
    "FF", "FI", "GSE", "GSH", "GIE", "GIH", "GCE", "GCH", "GTE", "GTH", "HEV", "HEI", "HEC", "HHV",
    "HHI", "HHC", "HMV", "HMI", "HMC", "IEM", "IET", "IHM", "IHT", "JEV", "JEI", "JEC", "JHV",
    "JHI", "JHC", "JMV", "JMI", "JMC", "KIM", "KIT", "KRM", "KRT", "LI", "LR", "LM", "MEM", "MET",
    "MHM", "MHT", "NV", "NI", "NC", "OG", "ON", "OS", "PIM", "PIT", "PDM", "PDT", "PGM", "PGT",
    "QI", "QD", "QM", "RBM", "RBT", "RWM", "RWT", "RRM", "RRT", "SB", "SW", "SR", "SM", "T", "UP",
    "UO", "UC", "UE", "UD", "UM", "VI", "VM", "VC", "W", "X",
    // 110 to 212: valid codes that get a set number only when first recorded.
    "BC", "CEM", "CET", "CHM", "CHT", "DTE", "DTM", "DTH", "DUE", "DUM", "DUH", "DFE", "DFM", "DFH",
    "DAE", "DAM", "DAH", "ES", "EE", "EF", "EI", "FSE", "FSH", "FIE", "FIH", "FCE", "FCH", "FTE",
    "FTH", "GEV", "GEI", "GEC", "GHV", "GHI", "GHC", "GMV", "GMI", "GMC", "HEM", "HET", "HHM",
    "HHT", "HIM", "HIT", "HRM", "HRT", "IEV", "IEI", "IEC", "IHV", "IHI", "IHC", "IMV", "IMI",
    "IMC", "IDV", "IDI", "IDC", "IRV", "IRI", "IRC", "IBV", "IBI", "IBC", "JBM", "JBT", "JQM",
    "JQT", "KV", "KI", "KC", "KG", "KQ", "LIM", "LIT", "LDM", "LDT", "LGM", "LGT", "MI", "MD", "MM",
    "NBM", "NBT", "NWM", "NWT", "NRM", "NRT", "OB", "OW", "OR", "OM", "PP", "PO", "PC", "PG", "PD",
    "PV", "PI", "PM", "PB", "Q", "R",
};

}  // namespace

// CodeAt(1) is "AEM", from kCodes[0]; the range test runs before the array is touched, so 0 and
// 213 give "".
std::string_view CodeAt(int k) { return k >= 1 && k <= kCodeCount ? kCodes[k - 1] : ""; }

int CodeIndex(std::string_view code) {
  for (int k = 1; k <= kCodeCount; ++k)
    if (kCodes[k - 1] == code) return k;
  return 0;
}

}  // namespace tw
