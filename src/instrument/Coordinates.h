#pragma once

// Lists of points on the XY stage, in millimetres.

#include "libs/method/XYStageParam.h"

#include <optional>
#include <span>

class CField;
class CForm;

inline constexpr int kCoordinateDecimals = 1;

/// One side of a matrix of points.
struct SMatrixAxis
{
    double dStart = 0;
    double dEnd = 0;
    int iCount = 2;
};

/// Column by column. The steps are whole millimetres, so the last point may fall short of the end.
std::vector<CDoublePt> MatrixPoints(const SMatrixAxis& x, const SMatrixAxis& y);

/// One point on each line: x, a tab, y.
QByteArray CoordinateFileBytes(std::span<const CDoublePt> points);
/// Nothing if a line is no point within the holder, or if there are more points than a method can hold.
std::optional<std::vector<CDoublePt>> ParseCoordinateFile(const QByteArray& bytes, const SSamplefolder& holder);

/// Adds the list of sample holders to a form, and below it the ranges of the chosen one. Gives the list.
CField& AddHolderFields(CForm& form, int& iHolder);
