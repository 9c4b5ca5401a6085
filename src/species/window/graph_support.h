#pragma once
// What the three graph windows share: the curve colours, the axis titles and
// read-out prefixes of each kind of sweep, the names of the curves and the
// number texts of the labels.

#include <QColor>
#include <QString>
#include <QStringList>

#include "species/model/speciation_sweep.h"

namespace veltrane::species {

//! One of the 16 standard curve colours (index taken modulo 16). None of them
//! is white, so every curve shows on the default white background.
QColor PaletteColour(int index);
//! Percentage graph: series numbered from 0 (the free curve); a series above 15
//! takes the colour of the series 15 numbers before it.
QColor PercentCurveColour(int series);
//! Lg graph: a white palette colour is drawn in aqua; a series above 16 takes
//! the colour of the series 16 numbers before it.
QColor LgCurveColour(int series);
//! Pie slices: the palette with white left out, repeating after 15.
QColor PieSliceColour(int slice);

//! Name of the basis reactant of the results.
QString BasisName(const SweepResults& results);
//! "pH", "p(" + varied reactant + ")" or basis name + " in mMol dm-3".
QString BottomAxisTitle(const SweepResults& results);
//! Prefix of the pointer's x read-out: "pH ", "pX " or "Total ".
QString ReadoutXPrefix(const SweepResults& results);
//! The species of the curve list: the basis reactant, the complexes, the solids.
QStringList SpeciesNames(const SweepResults& results);
//! What each species of SpeciesNames is made of, with the reactants' names:
//! "ABH-1 = copper(II) + EDTA − H" (the basis reactant: its name).
QStringList SpeciesCompositions(const SweepResults& results);
//! Number of complexes and solids of the results.
int ComplexAndSolidCount(const SweepResults& results);
//! Points at which the solver did not converge.
std::vector<int> UnconvergedPoints(const SweepResults& results);
//! The note under a graph about those points ("" when every point converged).
QString UnconvergedNote(const SweepResults& results);

//! Format("%<width>.<decimals>f") as a QString.
QString Fixed(double value, int width, int decimals);

} // namespace veltrane::species
