#include "libs/method/LegacyRun.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>

namespace
{

CRunConditions CommonConditions(const CLegacyFile& file, MeasMode iMeasMode)
{
    constexpr std::array kSuccessors{Model::Q4710, Model::Q6901, Model::Q8500, Model::Q9100};

    CRunConditions run;
    run.m_sOlderModel = file.GetModelText();
    run.m_sSerialNumber = file.m_sSerialNumber;
    run.m_sROMVersion = file.m_sROMVersion;
    run.m_instr = CUVInstrParameters(kSuccessors.at(static_cast<int>(file.m_line)));
    run.m_instr.m_iMeasMode = iMeasMode;
    run.m_instr.m_iDataMode = static_cast<YMode>(file.m_iDataMode);
    run.m_instr.m_dSlitWidth = file.m_dSlitWidth;
    run.m_instr.m_iSlit = iNearestChoice(run.m_instr.Info().aSlitWidths, file.m_dSlitWidth);
    run.m_instr.m_bAutoInterval = false;
    run.m_instr.m_bOlderFile = true;
    return run;
}

} // namespace

CRunConditions ToConditions(const CLegacyScanFile& file)
{
    const bool bTime = file.m_kind == LegacyKind::Time;
    const double dSpan = std::abs(file.m_x.back() - file.m_x.front());
    const double dInterval = dSpan / static_cast<double>(file.m_x.size() - 1);

    CRunConditions run = CommonConditions(file, bTime ? MeasMode::TimeScan : MeasMode::WavelengthScan);
    CUVInstrParameters& instr = run.m_instr;
    if (bTime)
    {
        // How long it ran, also when its clock did not start at 0.
        instr.m_dTimeWL = file.m_dWavelength;
        instr.m_iScanTime = iRoundHalfAway(dSpan);
        instr.m_dTimeInterval = dInterval;
    }
    else
    {
        // As the data run, which may be upwards. The list of the successor keeps the speed nearest to the recorded one.
        instr.m_dStartWL = file.m_x.front();
        instr.m_dEndWL = file.m_x.back();
        instr.m_dSampleInt = dInterval;
        instr.m_iScanSpeed = iNearestChoice(instr.Info().aScanSpeeds, file.m_dScanSpeed);
        instr.m_dOlderScanSpeed = file.m_dScanSpeed;
    }
    return run;
}

CRunConditions ToConditions(const CLegacyQuantFile& file)
{
    CRunConditions run = CommonConditions(file, MeasMode::Photometry);
    run.m_instr.m_bUseSampleTable = file.m_iReplicates > 1;
    return run;
}

CScanDataObj ToScanObj(const CLegacyScanFile& file)
{
    return {.m_sName = file.m_sName,
            .m_sComment = file.m_sComment,
            .m_sDateTime = file.m_sDateTime,
            .m_run = ToConditions(file).ToRunObj(),
            .m_iYMode = file.m_iDataMode,
            .m_x = file.m_x,
            .m_y = file.m_y};
}
