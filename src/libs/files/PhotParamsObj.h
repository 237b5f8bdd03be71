#pragma once

#include "libs/files/PhotSeries.h"
#include "libs/files/RunObj.h"
#include "libs/utility/DoubleRange.h"

#include <optional>

/// How the calibration graph was shown when the run was saved.
struct SCalibGraphObj
{
    void vFields(CFields& f);
    bool operator==(const SCalibGraphObj&) const = default;

    bool m_bGrid = false;
    CDoubleRange m_x;
    CDoubleRange m_y;
};

/// A photometric run as it is stored: the readings, and everything that the results are computed from.
struct CPhotParamsObj
{
    void vFields(CFields& f);
    bool operator==(const CPhotParamsObj&) const = default;

    QString m_sName;
    QString m_sComment;
    QString m_sDateTime; ///< Of the first measurement.
    CRunObj m_run;
    bool m_bComplete = true; ///< False while its series is open, and after one that was cut short.

    QCborMap m_quant; ///< The method library's quantitation parameters.
    // The numbers of the quantitation library.
    int m_iResultType = 0;
    int m_iCalibDirection = 0;

    bool m_bConcRevision = false;
    QString m_sWeightUnit;
    QString m_sSolventUnit;

    std::vector<CDoublePt> m_coords; ///< The points on the XY stage; empty for any other run.
    int m_iStageStatistics = 0;

    SPhotSeries m_standards;
    SPhotSeries m_unknowns;
    std::optional<SCalibGraphObj> m_graph;
};
