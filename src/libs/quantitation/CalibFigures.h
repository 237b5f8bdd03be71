#pragma once

#include "libs/graph/TextTable.h"

struct CCalibSegment;
class CPhotometryRun;
struct SPhotSettings;

/// Where the figures go. They differ in some labels and number forms.
enum class FiguresFor
{
    Text,   ///< The clipboard, the exports and the data-system link.
    Report, ///< The printed report.
    Pane    ///< A pane that is printed by itself.
};

/// The figures of a run's calibration: those of its fitted curve, its typed-in coefficients, or its K factors.
struct SCalibFigures
{
    using Rows = std::vector<std::pair<QString, QString>>; ///< Labels, with their colon, and values.

    /// Empty for a run without results or without a curve.
    static SCalibFigures Of(const CPhotometryRun& run, FiguresFor iReader);

    bool bIsEmpty() const { return head.empty(); }
    int iLineCount() const;

    Rows head;
    STextTable segments; ///< Of a segmented curve.
    Rows limits;
};

/// The figures as tab-separated lines.
QString GetCalibrationData(const CPhotometryRun& run);

/// "Abs = f(Conc)" or its kin.
QString sCalibFormula(const SPhotSettings& settings);

/// A fitted coefficient of this power: with six significant digits, or with more where they keep the concentration,
/// over the standards' range, exact to a fifth of its last decimal. Zero is "0".
QString sCoeffText(const SPhotSettings& settings, const CCalibSegment& segment, int iPower);

/// R or R2 of a fit: six decimals, and never 1 for less than a perfect fit.
QString sCorrelationText(double dValue);
