#pragma once

#include "libs/utility/DoubleRange.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class CFields;

/// A sample holder of the XY stage. All lengths are millimetres of the stage.
struct SSamplefolder
{
    QString sName;
    CDoubleRange rangeX; ///< Where its sample can be measured.
    CDoubleRange rangeY;
    CDoublePt samplePosition; ///< Where the stage goes for the sample to be changed.
};

/// Over what the statistics of a run on the stage are taken.
enum class StageStatistics
{
    EachSample = 0,
    AllSamples = 1,
    None = 2,
};

/// The points that a method measures on the XY stage, and (static, for any thread) the stage's own settings.
struct CXYStageParam
{
    static constexpr int kMaxPoints = 121;

    /// Keeps the holder and the points for a method that the settings give without any.
    void vSaveCoordfile() const;
    static CXYStageParam LoadCoordfile();

    void vFields(CFields& f);
    bool operator==(const CXYStageParam&) const = default;

    int m_iSampleHolder = 0;
    std::vector<CDoublePt> m_coords;

    /// Whether the program looks for a stage, and whether it may also move it.
    static bool bCanUse();
    static bool bControllable();
    static StageStatistics iGetCalcSampunit();

    static int iGetSamplefolderNum();
    /// An index outside the list gives the first holder.
    static SSamplefolder GetSamplefolder(int iHolder);
    static CDoubleRange GetSampleRangeX(int iHolder) { return GetSamplefolder(iHolder).rangeX; }
    static CDoubleRange GetSampleRangeY(int iHolder) { return GetSamplefolder(iHolder).rangeY; }
    static QRect GetSamplefolderRect(int iHolder);
    /// Stores a holder's sample position.
    static void vSaveInifile(int iHolder, CDoublePt samplePosition);

    /// The stage is square, and can move over all of its extent.
    static CDoubleRange GetStageRange();
};
