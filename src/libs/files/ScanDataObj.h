#pragma once

#include "libs/files/RunObj.h"

#include <QCborMap>
#include <QString>
#include <vector>

class CFields;

/// One spectrum or time course, as it is stored. Modes are the data library's numbers.
struct CScanDataObj
{
    void vFields(CFields& f);
    bool operator==(const CScanDataObj&) const = default;

    QString m_sName;
    QString m_sComment;
    QString m_sDateTime;
    QString m_sFileName; ///< Of the file that the scan was first saved in.
    CRunObj m_run;

    int m_iRepIndex = 0; ///< 1-based among the replicates of a run; 0 for a single scan.
    bool m_bAverageRep = false;
    int m_iCell = 0;         ///< 1-based in a cell-by-cell time scan, else 0.
    int m_iVial = 0;         ///< The autosampler's vial that the sample was drawn from, from 1; 0 for none.
    bool m_bComplete = true; ///< False for a scan that was cut short, or was still being measured.
    /// False for a scan of a run of several (replicates, points, cells) that did not reach its last, or had not yet.
    bool m_bRunComplete = true;

    int m_iYMode = 0;        ///< The mode that m_y is in.
    double m_dFirstX = 0;    ///< In nm or s.
    double m_dStepX = 1;     ///< Negative for a falling axis.
    std::vector<double> m_x; ///< Empty when the points are evenly spaced, else as long as m_y.
    std::vector<double> m_y;
    QCborMap m_corrections; ///< Those of the calculation modes that m_y holds.
};
